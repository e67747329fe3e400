/*
 * Finds installed typefaces through fontconfig and uses FreeType to turn characters into measures
 * and coverage bitmaps. Font::Of goes to a per-game table that opens a face on first request, from
 * the path that FileOf looks up in a list of installed faces. Find caches the glyph index and
 * advance of each character, while Rasterize takes such an index and draws anew at each call. All
 * faces of a table hang on one FreeType library handle, which must outlive them.
 */
#include "engine/text/Font.h"

#include <fontconfig/fontconfig.h>
#include <freetype/freetype.h>
#include <freetype/ftadvanc.h>
#include <freetype/ftglyph.h>
#include <freetype/ftstroke.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <stdexcept>

#include "engine/core/PerGame.h"
#include "engine/text/Utf8.h"

namespace lf {
namespace {

using FaceName = std::pair<std::string, bool>;  // family, bold

// The strings that fontconfig hands out belong to the configuration, so they are copied into the
// map before it is freed on return.
std::map<FaceName, FontFile> ListInstalledFaces() {
  const std::unique_ptr<FcConfig, decltype(&FcConfigDestroy)> config(FcInitLoadConfigAndFonts(), FcConfigDestroy);
  const FcFontSet* installed = config ? FcConfigGetFonts(config.get(), FcSetSystem) : nullptr;
  std::map<FaceName, FontFile> faces;
  for (int i = 0; installed && i < installed->nfont; ++i) {
    const FcPattern* pattern = installed->fonts[i];
    FcChar8* family = nullptr;
    FcChar8* path = nullptr;
    int weight = 0;
    int faceIndex = 0;
    FcPatternGetString(pattern, FC_FAMILY, 0, &family);
    FcPatternGetString(pattern, FC_FILE, 0, &path);
    FcPatternGetInteger(pattern, FC_WEIGHT, 0, &weight);
    FcPatternGetInteger(pattern, FC_INDEX, 0, &faceIndex);
    // Only the exact regular and bold weights pass. A failed read leaves a null pointer or weight
    // 0, so such a pattern is skipped too.
    if (!family || !path || (weight != FC_WEIGHT_REGULAR && weight != FC_WEIGHT_BOLD)) continue;
    // The first pattern listed for a family and weight wins, and later ones are ignored.
    faces.try_emplace({reinterpret_cast<const char*>(family), weight == FC_WEIGHT_BOLD},
                      FontFile{reinterpret_cast<const char*>(path), faceIndex});
  }
  return faces;
}

class OpenFonts {
 public:
  OpenFonts() {
    if (FT_Init_FreeType(&library) != 0) throw std::runtime_error("FreeType could not be started");
  }
  ~OpenFonts() {
    // Closing the library also frees the faces still open in it, so each Font must close its own
    // face before that.
    fonts = {};
    FT_Done_FreeType(library);
  }

  Font& Get(Language language, bool isBold) {
    // The id is also the array slot: a language with the value 3 gets 6 for regular and 7 for
    // bold.
    const int id = static_cast<int>(language) * 2 + isBold;
    if (!fonts[id]) fonts[id] = std::make_unique<Font>(library, Font::FileOf(language, isBold), id);
    return *fonts[id];
  }

 private:
  FT_Library library = nullptr;
  std::array<std::unique_ptr<Font>, kLanguages.size() * 2> fonts;
};

void Grow(FT_Library library, FT_Glyph& glyph, float pixels) {
  constexpr float kFixedPointOne = 64.f;
  FT_Stroker stroker = nullptr;
  if (FT_Stroker_New(library, &stroker) != 0) return;
  // FreeType takes the radius in 64ths of a pixel, so 1.5 pixels become 96.
  FT_Stroker_Set(stroker, std::lround(pixels * kFixedPointOne), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
  // Replaces the glyph with its outer border and frees the old one. If no stroker could be made,
  // the glyph stays plain.
  FT_Glyph_StrokeBorder(&glyph, stroker, /*inside=*/false, /*destroy=*/true);
  FT_Stroker_Done(stroker);
}

GlyphBitmap CopyBitmap(const FT_BitmapGlyphRec& glyph) {
  const FT_Bitmap& source = glyph.bitmap;
  GlyphBitmap bitmap{static_cast<int>(source.width), static_cast<int>(source.rows), glyph.left, glyph.top, {}};
  bitmap.coverage.reserve(source.width * source.rows);
  for (int y = 0; y < bitmap.height; ++y) {
    // The pitch is the distance in bytes between rows and may exceed the width, so rows are copied
    // one by one without their padding.
    const unsigned char* row = source.buffer + y * source.pitch;
    bitmap.coverage.insert(bitmap.coverage.end(), row, row + bitmap.width);
  }
  return bitmap;
}

}  // namespace

Font& Font::Of(Language language, bool isBold) { return PerGame<OpenFonts>().Get(language, isBold); }

const FontFile& Font::FileOf(Language language, bool isBold) {
  // Scanned once per process, so a font installed while the game runs is not found until the next
  // start.
  static const std::map<FaceName, FontFile> kInstalled = ListInstalledFaces();
  const std::string family(InfoOf(language).fontFamily);
  const auto found = kInstalled.find({family, isBold});
  if (found == kInstalled.end()) {
    throw std::runtime_error("The font \"" + family + "\" is not installed (package fonts-noto-cjk)");
  }
  return found->second;
}

Font::Font(FT_Library library, const FontFile& file, int id) : library(library), id(id) {
  if (FT_New_Face(library, file.path.c_str(), file.faceIndex, &face) != 0) {
    throw std::runtime_error("The font file " + file.path + " cannot be read");
  }
}

Font::~Font() { FT_Done_Face(face); }

Glyph Font::Find(char32_t character) {
  // A character that the font lacks is cached as well, with index 0 and that glyph's advance.
  const auto [entry, isNew] = glyphs.try_emplace(character);
  Glyph& glyph = entry->second;
  if (isNew) {
    FT_Fixed advance = 0;
    glyph.index = FT_Get_Char_Index(face, character);
    FT_Get_Advance(face, glyph.index, FT_LOAD_NO_SCALE, &advance);
    // Unscaled advances are in font units: 500 in a face with 1000 units per em gives 0.5.
    glyph.advance = static_cast<float>(advance) / face->units_per_EM;
  }
  return glyph;
}

GlyphBitmap Font::Rasterize(std::uint32_t glyphIndex, int pixelSize, float outlinePixels) {
  FT_Glyph glyph = nullptr;
  // Embedded bitmaps are passed over because Grow needs an outline to stroke. A failure at any of
  // these steps gives an empty bitmap.
  if (FT_Set_Pixel_Sizes(face, 0, pixelSize) != 0 ||
      FT_Load_Glyph(face, glyphIndex, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0 ||
      FT_Get_Glyph(face->glyph, &glyph) != 0) {
    return {};
  }
  if (outlinePixels > 0.f) Grow(library, glyph, outlinePixels);
  GlyphBitmap bitmap;
  // On success `glyph` points to the new bitmap glyph and the outline is freed. On failure it is
  // unchanged, so the one release below fits both cases.
  if (FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, /*destroy=*/true) == 0) {
    bitmap = CopyBitmap(*reinterpret_cast<FT_BitmapGlyph>(glyph));
  }
  FT_Done_Glyph(glyph);
  return bitmap;
}

std::string MissingGlyphs(std::string_view text, Language language) {
  Font& font = Font::Of(language, false);
  std::string missing;
  // NextCharacter moves the offset on, so a character of three bytes at offset 4 is cut out as
  // substr(4, 3). A missing character that occurs twice is listed twice.
  for (std::size_t offset = 0; offset < text.size();) {
    const std::size_t start = offset;
    const char32_t character = NextCharacter(text, offset);
    if (!IsInvisible(character) && font.Find(character).index == 0) missing += text.substr(start, offset - start);
  }
  return missing;
}

}  // namespace lf
