// What a world renderer draws with: the list, the way from its own space to pixels, and the paint that it inherits.
#pragma once

#include "engine/render/DrawList.h"

namespace lf {

class Sprite;

class DrawContext {
 public:
  // `worldToPixels` may be a perspective: x and y are divided by w.
  DrawContext(DrawList& list, const Mat4& worldToPixels) : DrawContext(list, worldToPixels, worldToPixels) {}

  DrawList& list;
  Paint paint;
  float secondBlend = 0.f;

  // The same view and paint for another space.
  DrawContext Within(const Mat4& localToWorld) const;

  Vec2 ToPixels(Vec3 local) const { return Project(ToHomogeneous(local)); }
  Vec2 ToPixels(Vec2 local) const { return Project(xAxis * local.x + yAxis * local.y + origin); }
  Quad ToPixels(const Rect& local) const;
  // Screen pixels to one local unit, at the origin, along the axis that is stretched more.
  float Scale() const;
  bool IsBehindCamera() const { return origin.z < kNearest; }

  // The sprite, rasterised finely enough for pixels that are `pixelSize` local units across.
  TextureRegion RegionOf(const Sprite& sprite, float pixelSize) const;

 private:
  static constexpr float kNearest = 0.05f;

  DrawContext(DrawList& list, const Mat4& worldToPixels, const Mat4& localToPixels);

  Vec3 ToHomogeneous(Vec3 local) const { return xAxis * local.x + yAxis * local.y + zAxis * local.z + origin; }
  static Vec2 Project(Vec3 point) { return Vec2(point) / std::max(point.z, kNearest); }

  Mat4 worldToPixels;
  // The local axes as pixels times depth, with the depth in z.
  Vec3 xAxis, yAxis, zAxis, origin;
};

}  // namespace lf
