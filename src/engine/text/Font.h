// The game's typeface: measures characters and turns them into bitmaps. Measures are in ems and do not depend on the
// size at which a text is drawn, so a layout is the same on every screen and without one.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/text/Language.h"

struct FT_FaceRec_;
struct FT_LibraryRec_;

namespace lf {

struct Glyph {
  std::uint32_t index = 0;  // 0 when the font lacks the character
  float advance = 0.f;      // ems
};

struct GlyphBitmap {
  int width = 0;
  int height = 0;
  int left = 0;                        // pixels from the pen to the left edge
  int top = 0;                         // pixels from the baseline up to the top edge
  std::vector<std::uint8_t> coverage;  // rows from the top
};

struct FontFile {
  std::string path;
  int faceIndex = 0;
};

class Font {
 public:
  // A line's room above and below the baseline, in ems. Capitals and ideographs both sit in the middle of it.
  static constexpr float kAscent = 1.f;
  static constexpr float kDescent = 0.25f;

  // Opens the face on first use. Throws when the typeface is not installed.
  static Font& Of(Language language, bool isBold);
  static const FontFile& FileOf(Language language, bool isBold);

  Font(FT_LibraryRec_* library, const FontFile& file, int id);
  ~Font();
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

  int Id() const { return id; }
  Glyph Find(char32_t character);
  // With an outline, gives the glyph grown by that many pixels on every side, to be drawn behind the plain one.
  GlyphBitmap Rasterize(std::uint32_t glyphIndex, int pixelSize, float outlinePixels);

 private:
  FT_LibraryRec_* library;
  FT_FaceRec_* face = nullptr;
  int id;
  std::unordered_map<char32_t, Glyph> glyphs;
};

// The characters of a text that the language's font cannot draw, as UTF-8; empty when it has them all.
std::string MissingGlyphs(std::string_view text, Language language);

}  // namespace lf
