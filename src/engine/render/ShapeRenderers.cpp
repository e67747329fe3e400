/*
 * Turns lists of points into quads and triangles on the draw list, at the moment of drawing. A
 * line makes one pair of corners per usable point and joins it to the pair before. A trail is the
 * same line with its points renewed in each late frame: the newest stands in front on the object,
 * and the oldest drop off the back. A polygon is a fan of triangles around its first point.
 */
#include "engine/render/ShapeRenderers.h"

#include "engine/core/Time.h"
#include "engine/reflect/Type.h"
#include "engine/render/Graphics.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Transform.h"

namespace lf {
namespace {

const RegisterTypes<LineRenderer, TrailRenderer, PolygonRenderer> registered;

float LengthOf(const std::vector<Vec3>& points) {
  float length = 0.f;
  for (size_t i = 1; i < points.size(); ++i) length += Distance(points[i - 1], points[i]);
  return length;
}

// The line's left-hand side at a point, halfway between that of the stretches that meet there. Zero if it has none.
Vec3 SideAt(const std::vector<Vec3>& points, size_t index) {
  // At either end the missing stretch is a point minus itself, so the heading comes from the
  // stretch that exists.
  const Vec2 before = Normalized(Vec2(points[index] - points[index == 0 ? 0 : index - 1]));
  const Vec2 after = Normalized(Vec2(points[std::min(index + 1, points.size() - 1)] - points[index]));
  const Vec2 heading = Normalized(before + after);
  return {-heading.y, heading.x, 0.f};
}

}  // namespace

void LineRenderer::Describe(Type<LineRenderer>& t) {
  t.Base<WorldRenderer>()
      .Field("points", &LineRenderer::points)
      .Field("worldSpace", &LineRenderer::worldSpace)
      .Field("sprite", &LineRenderer::sprite)
      .Field("width", &LineRenderer::width)
      .Field("color", &LineRenderer::color)
      .Field("widthAlong", &LineRenderer::widthAlong)
      .Field("colorAlong", &LineRenderer::colorAlong);
}

void LineRenderer::Draw(const DrawContext& own) {
  const float length = LengthOf(points);
  // Written as a negation so that a length that is not a number stops here too, before the
  // division by it.
  if (!(length > 0.f)) return;
  const DrawContext context = worldSpace ? own.Within(Mat4(1.f)) : own;
  const TextureRegion region =
      sprite ? context.RegionOf(*sprite, width / sprite->Size().y) : Graphics::Get().GetAtlas().White();

  std::array<ShapePoint, 4> corners;
  bool hasStart = false;
  float distance = 0.f;
  for (size_t i = 0; i < points.size(); ++i) {
    if (i > 0) distance += Distance(points[i - 1], points[i]);
    const Vec3 side = SideAt(points, i);
    // A skipped point still counts in `distance`, so the shares of the points after it stay right.
    if (side == Vec3()) continue;
    const float share = distance / length;
    const Vec3 reach = side * (width * widthAlong.Evaluate(share) * 0.5f);
    const Color tint = color * colorAlong.Evaluate(share);
    // The previous pair moves to the front in swapped order, right then left, so that the four
    // corners run around the quad instead of crossing it.
    corners = {corners[3], corners[2], ShapePoint{context.ToPixels(points[i] + reach), {share, 1.f}, tint},
               ShapePoint{context.ToPixels(points[i] - reach), {share, 0.f}, tint}};
    if (hasStart) context.list.AddQuad(region, corners);
    hasStart = true;
  }
}

void TrailRenderer::Describe(Type<TrailRenderer>& t) {
  t.Base<LineRenderer>()
      .Field("time", &TrailRenderer::time)
      .Field("minDistance", &TrailRenderer::minDistance)
      .Field("emitting", &TrailRenderer::emitting);
}

void TrailRenderer::Clear() {
  points.clear();
  birthTimes.clear();
}

void TrailRenderer::OnLateFrame() {
  const float now = Time::Now();
  // `points` is public and may have been filled from elsewhere; points without a birth time count
  // as born now.
  birthTimes.resize(points.size(), now);
  while (!points.empty() && now - birthTimes.back() > time) {
    points.pop_back();
    birthTimes.pop_back();
  }
  if (!emitting) return;

  // The first point rides on the object until it is far enough from the second to be left behind.
  if (points.size() < 2 || Distance(points[0], points[1]) >= minDistance) {
    points.emplace(points.begin());
    birthTimes.emplace(birthTimes.begin());
  }
  // The point that rode here until now keeps its place and birth time at index 1 if one was just
  // inserted. The front one is renewed in each emitting frame and so does not age.
  points[0] = GetTransform().Position();
  birthTimes[0] = now;
}

void TrailRenderer::OnDisabled() {
  LineRenderer::OnDisabled();
  Clear();
}

void PolygonRenderer::Describe(Type<PolygonRenderer>& t) {
  t.Base<WorldRenderer>().Field("points", &PolygonRenderer::points).Field("color", &PolygonRenderer::color);
}

void PolygonRenderer::Draw(const DrawContext& context) {
  const TextureRegion& white = Graphics::Get().GetAtlas().White();
  const auto corner = [&](size_t index) { return ShapePoint{context.ToPixels(points[index]), {}, color}; };
  // Five points give the triangles 0 1 2, 0 2 3 and 0 3 4; fewer than three points draw nothing.
  for (size_t i = 2; i < points.size(); ++i) context.list.AddTriangle(white, corner(0), corner(i - 1), corner(i));
}

}  // namespace lf
