/*
 * Turns a glyph at a shown size into a picture in the shared atlas. Size and outline are first
 * rounded to steps and the rounded values form the key, so near sizes share one bitmap. A glyph is
 * rasterized only when the atlas does not hold the entry on record.
 */
#include "engine/text/GlyphCache.h"

#include <algorithm>
#include <array>

#include "engine/core/PerGame.h"
#include "engine/render/Graphics.h"
#include "engine/text/Font.h"

namespace lf {
namespace {

// Must stay ascending for the binary search in BitmapSizeFor.
constexpr std::array kBitmapSizes{12, 15, 18, 22, 27, 33, 40, 48, 58, 70, 84, 102, 128, 160, 200, 256};
// Glyphs fall between pixels, where a bitmap of exactly the shown size would be blurred.
constexpr float kOversampling = 1.3f;
constexpr int kOutlineStepsPerEm = 200;

int BitmapSizeFor(float pixelSize) {
  const auto size = std::lower_bound(kBitmapSizes.begin(), kBitmapSizes.end(), pixelSize * kOversampling);
  // A shown size of 20 asks for 26 and gets 27; anything beyond the list gets 256.
  return size == kBitmapSizes.end() ? kBitmapSizes.back() : *size;
}

// The blank border lets the outermost pixels fade out instead of being cut by the edge of the quad.
GlyphPicture AddToAtlas(const GlyphBitmap& bitmap, int bitmapSize, Atlas& atlas) {
  const int width = bitmap.width + 2;
  const int height = bitmap.height + 2;
  // Starts as zeros, so copying each row one pixel in leaves the border blank.
  std::vector<std::uint8_t> bordered(width * height);
  for (int y = 0; y < bitmap.height; ++y) {
    std::copy_n(bitmap.coverage.begin() + y * bitmap.width, bitmap.width, bordered.begin() + (y + 1) * width + 1);
  }
  const float emsPerPixel = 1.f / bitmapSize;
  return {atlas.AddCoverage(width, height, width, bordered.data()),
          {Vec2(bitmap.left - 1, bitmap.top + 1 - height) * emsPerPixel, Vec2(width, height) * emsPerPixel}};
}

}  // namespace

GlyphCache& GlyphCache::Get() { return PerGame<GlyphCache>(); }

GlyphPicture GlyphCache::Picture(Font& font, int glyphIndex, float pixelSize, float outline) {
  const int bitmapSize = BitmapSizeFor(pixelSize);
  const int outlineSteps = Clamp(RoundToInt(outline * kOutlineStepsPerEm), 0, kOutlineStepsPerEm);
  std::uint64_t key = 0;
  // Sixteen bits a part: a larger or negative one would spill over its neighbours and mix up
  // glyphs.
  for (const int part : {font.Id(), glyphIndex, bitmapSize, outlineSteps}) key = key << 16 | part;

  Atlas& atlas = Graphics::Get().GetAtlas();
  GlyphPicture& picture = pictures[key];
  if (!atlas.Holds(picture.entry)) {
    // Taken from the rounded steps, so that the bitmap matches its key: 10 steps at size 40 give 2
    // pixels.
    const float outlinePixels = static_cast<float>(outlineSteps * bitmapSize) / kOutlineStepsPerEm;
    picture = AddToAtlas(font.Rasterize(glyphIndex, bitmapSize, outlinePixels), bitmapSize, atlas);
  }
  return picture;
}

}  // namespace lf
