// A picture with a size, a pivot and nine-slice borders, held as std::shared_ptr<Sprite>. In content it is the address
// of an SVG under art/ without the ending ("ui/panel"); docs/drawing.md lists the attributes that the file may carry.
// It is rasterised when first drawn, about as finely as it is shown.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Atlas.h"

namespace lf {

class ContentNode;
class RasterJob;

// In the sprite's own pixels.
struct SpriteBorder {
  float left = 0.f, bottom = 0.f, right = 0.f, top = 0.f;
  bool operator==(const SpriteBorder&) const = default;
};

// One rectangle of a sliced or tiled sprite.
struct SpritePatch {
  Rect rect;
  Rect uv;  // fractions of the sprite
};

class Sprite {
 public:
  static constexpr float kDefaultPixelsPerUnit = 166.f;

  // Each address is loaded once a game. A missing or malformed file raises a ContentError.
  static std::shared_ptr<Sprite> Load(std::string_view address);
  static std::shared_ptr<Sprite> ReadShared(const ContentNode& node);

  // Throws std::runtime_error if the root element lacks a size or has a malformed attribute.
  Sprite(std::string name, std::string svg);
  explicit Sprite(std::shared_ptr<Texture> texture);

  const std::string& Name() const { return name; }
  Vec2 Size() const { return size; }    // the sprite's own pixels: the SVG's units
  Vec2 Pivot() const { return pivot; }  // fractions of the size, from the lower left
  const SpriteBorder& Border() const { return border; }
  bool HasBorder() const { return border != SpriteBorder{}; }
  float PixelsPerUnit() const { return pixelsPerUnit; }
  Vec2 WorldSize() const { return size / pixelsPerUnit; }

  // What to draw with in this frame; do not keep it. `scale` is screen pixels to one pixel of the sprite.
  TextureRegion Region(float scale) const;
  Bitmap Rasterise(float scale = 1.f) const;

  // Both append the patches that fill `rect`. `pixelSize` is the size of one sprite pixel in the units of `rect`.
  // Borders shrink when the rectangle is too small for them.
  void Slice(const Rect& rect, float pixelSize, std::vector<SpritePatch>& patches) const;
  void Tile(const Rect& rect, float pixelSize, std::vector<SpritePatch>& patches) const;

 private:
  static constexpr int kLevelCount = 6;  // each half as fine as the one before

  std::string SizedSvg(float scale) const;
  // Readies a level's picture for the atlas, with what of it is opaque; on any thread.
  static PreparedPicture Prepare(const Bitmap& picture, const SpriteBorder& border, Vec2 size);
  const TextureRegion& Keep(int level, const PreparedPicture& picture) const;
  // The level wanted is on its way: what to show meanwhile.
  TextureRegion RegionWhileRasterising(int level, float levelScale) const;

  std::string name;
  std::string svg;
  std::shared_ptr<Texture> texture;
  Vec2 size{0.f, 0.f};
  Vec2 pivot{0.5f, 0.5f};
  SpriteBorder border;
  float pixelsPerUnit = kDefaultPixelsPerUnit;
  mutable std::array<AtlasEntry, kLevelCount> levels;
  mutable std::array<std::shared_ptr<RasterJob>, kLevelCount> rasterising;
};

}  // namespace lf
