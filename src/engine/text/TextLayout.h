// Breaks a text into lines and places its glyphs in a box. It keeps its memory from one text to the next, so a
// counter that changes every frame does not allocate.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/text/Language.h"
#include "engine/text/RichText.h"

namespace lf {

class Font;

struct TextFormat {
  float fontSize = 40.f;
  bool isBold = false;
  bool isRich = true;
  bool wraps = true;
  float minScale = 1.f;     // how far a text that does not fit may shrink; 1 for not at all
  float lineSpacing = 1.f;  // a multiple of the normal distance between lines
  // In ems: the rim drawn around each glyph. It eats into the gap between words from both sides, so each space is
  // widened by as much, or "En jeu" would read as one word; widened by both rims, the gap would read as two spaces.
  float outline = 0.f;
  Language language = Language::English;
};

struct PlacedGlyph {
  Font* font = nullptr;  // none for an inline picture
  int index = 0;         // of the glyph in the font, or of the inline picture
  Vec2 pen{};            // on the baseline
  float size = 0.f;
  std::optional<Color> color;

  // Where an inline picture is drawn.
  Rect PictureRect() const;
};

class TextLayout {
 public:
  // Of the characters that the rich text reads as.
  struct Line {
    std::size_t begin = 0;
    std::size_t end = 0;
    float width = 0.f;     // without the spaces at its end
    float baseline = 0.f;  // down from the top of the text
  };

  void SetText(std::string_view text, const TextFormat& format);

  // The room that the text takes at full size: without wrapping, and wrapped at a width.
  float PreferredWidth();
  float PreferredHeight(float width);

  // `alignment` is (0, 0) for the lower left and (1, 1) for the upper right. A side of length 0 sets no limit.
  void Arrange(const Rect& box, Vec2 alignment);

  // The results of Arrange.
  std::span<const PlacedGlyph> Glyphs() const { return glyphs; }
  const Rect& Bounds() const { return bounds; }
  float Scale() const { return scale; }
  int LineCount() const { return lineCount; }
  Vec2 EndPen() const { return endPen; }  // where one more character would stand
  bool Overflows() const { return overflows; }

  // What a check of the typesetting reads.
  const TextFormat& Format() const { return format; }
  std::span<const RichCharacter> Characters() const { return characters; }
  std::span<const Line> Lines() const { return lines; }
  bool MayBreakBefore(std::size_t character) const { return cells[character].mayBreakBefore; }
  float Advance(std::size_t character) const { return cells[character].advance; }

 private:
  struct Cell {
    Font* font = nullptr;  // none for what draws no glyph
    std::uint32_t glyphIndex = 0;
    float advance = 0.f;
    float inset = 0.f;            // centres the glyph in a cell of fixed width
    bool mayBreakBefore = false;  // between words, or in Japanese and Chinese between phrases
    bool maySplitBefore = false;  // where the line breaker allows it: a word too long for its line is split there
    bool mayStartLine = true;     // and failing that, anywhere that this holds
  };
  struct Extent {
    Vec2 size{};
    bool splitsWord = false;
  };

  Cell Measure(const RichCharacter& character) const;
  void FindBreaks();
  Line NextLine(std::size_t begin, float maxWidth, bool& splitsWord) const;
  // Lines are filled one by one; `evensLines` then evens out the lines of each paragraph, as many as there were.
  Extent BreakLines(float maxWidth, bool evensLines = false);
  Extent BreakLinesFor(Vec2 room, float atScale, bool evensLines = false);
  void EvenParagraph(std::size_t first, std::size_t end, float limit);
  bool IsShortLastLine(std::size_t begin, std::size_t end) const;
  bool Fits(const Extent& extent, Vec2 room, float atScale) const;
  float LargestScaleFor(Vec2 room);
  void PlaceLine(const Line& line, Vec2 start);

  TextFormat format;
  std::vector<RichCharacter> characters;
  std::vector<Cell> cells;  // one for each character
  std::vector<Line> lines;
  std::vector<PlacedGlyph> glyphs;
  Rect bounds{};
  Vec2 endPen{};
  float scale = 1.f;
  int lineCount = 0;
  bool overflows = false;
};

}  // namespace lf
