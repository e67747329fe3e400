// Keeps the glyphs in use in the atlas, each in a few sizes close to those at which it is shown.
#pragma once

#include <cstdint>
#include <unordered_map>

#include "engine/render/Atlas.h"

namespace lf {

class Font;

struct GlyphPicture {
  AtlasEntry entry;
  Rect ems{};  // from the pen
};

class GlyphCache {
 public:
  static GlyphCache& Get();

  // `pixelSize` is the em as it appears on screen. With an outline (in ems), gives the shape behind the glyph.
  GlyphPicture Picture(Font& font, int glyphIndex, float pixelSize, float outline);

 private:
  std::unordered_map<std::uint64_t, GlyphPicture> pictures;
};

}  // namespace lf
