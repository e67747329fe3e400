// The shapes of one graphic, in the space of its rectangle. Graphics build it, mesh effects rewrite it, and it is kept
// until one of them changes.
#pragma once

#include <array>
#include <vector>

#include "engine/render/DrawList.h"

namespace lf {

class Sprite;

struct UiQuad {
  // Lower left, upper left, upper right, lower right. A triangle repeats its last corner.
  std::array<ShapePoint, 4> corners;
  // The picture: a sprite that the graphic keeps alive, else the region, else plain white.
  const Sprite* sprite = nullptr;
  TextureRegion region;
  // Units of the rectangle to one pixel of the sprite, which decides how finely it is rasterised.
  float pixelSize = 1.f;
};

struct UiMesh {
  static constexpr Rect kWholePicture{{0.f, 0.f}, {1.f, 1.f}};

  std::vector<UiQuad> quads;

  // The caller gives the new quad its picture.
  UiQuad& AddRect(const Rect& rect, Color color, const Rect& uv = kWholePicture);
  // Shows the same picture as `like`.
  void AddTriangle(UiQuad like, const ShapePoint& a, const ShapePoint& b, const ShapePoint& c);
  Rect Bounds() const;

  template <class Visit>
  void ForEachVertex(Visit visit) {
    for (UiQuad& quad : quads) {
      for (ShapePoint& corner : quad.corners) visit(corner);
    }
  }
};

}  // namespace lf
