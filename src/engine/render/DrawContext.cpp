/*
 * Turns rectangles in an object's own units into corners in pixels. The matrix is kept as columns,
 * and a corner is summed from them before it is projected, so that tilted objects keep their
 * perspective.
 */
#include "engine/render/DrawContext.h"

#include "engine/render/Sprite.h"

namespace lf {
namespace {

Vec3 WithoutZ(const Vec4& column) { return {column.x, column.y, column.w}; }

}  // namespace

DrawContext::DrawContext(DrawList& list, const Mat4& worldToPixels, const Mat4& localToPixels)
    : list(list),
      worldToPixels(worldToPixels),
      xAxis(WithoutZ(localToPixels[0])),
      yAxis(WithoutZ(localToPixels[1])),
      zAxis(WithoutZ(localToPixels[2])),
      origin(WithoutZ(localToPixels[3])) {}

DrawContext DrawContext::Within(const Mat4& localToWorld) const {
  // worldToPixels is passed on unchanged, so a nested Within() also takes a matrix to the world,
  // not to this context.
  DrawContext inner(list, worldToPixels, worldToPixels * localToWorld);
  inner.paint = paint;
  inner.secondBlend = secondBlend;
  return inner;
}

Quad DrawContext::ToPixels(const Rect& local) const {
  const Vec3 corner = xAxis * local.min.x + yAxis * local.min.y + origin;
  const Vec3 across = xAxis * local.size.x;
  const Vec3 up = yAxis * local.size.y;
  return {Project(corner), Project(corner + up), Project(corner + up + across), Project(corner + across)};
}

float DrawContext::Scale() const {
  const Vec2 center = Project(origin);
  // How fast the projected origin moves along the axis, still to be divided by the depth; the
  // second term counts the change of depth.
  const auto stretch = [&](Vec3 axis) { return Length(Vec2(axis) - center * axis.z); };
  return std::max(stretch(xAxis), stretch(yAxis)) / std::max(origin.z, kNearest);
}

TextureRegion DrawContext::RegionOf(const Sprite& sprite, float pixelSize) const {
  return sprite.Region(Scale() * pixelSize);
}

}  // namespace lf
