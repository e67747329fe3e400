#include "engine/render/DrawList.h"

#include <algorithm>
#include <cmath>

namespace lf {
namespace {

// The whole pixel nearest to `value` within [min, max]; NaN gives `min`.
int SnapWithin(float value, int min, int max) {
  return value > min ? (value < max ? static_cast<int>(std::lround(value)) : max) : min;
}

}  // namespace

void DrawList::Begin(int width, int height, float newTime) {
  vertices.clear();
  batches.clear();
  clips.assign(1, {0, 0, width, height});
  paint = {};
  time = newTime;
}

void DrawList::SetPaint(const Paint& newPaint) { paint = newPaint; }

void DrawList::PushClip(const Rect& pixels) {
  const PixelRect outer = clips.back();
  const Vec2 max = pixels.min + pixels.size;
  const int left = SnapWithin(pixels.min.x, outer.x, outer.x + outer.width);
  const int bottom = SnapWithin(pixels.min.y, outer.y, outer.y + outer.height);
  const int right = SnapWithin(max.x, left, outer.x + outer.width);
  const int top = SnapWithin(max.y, bottom, outer.y + outer.height);
  clips.push_back({left, bottom, right - left, top - bottom});
}

void DrawList::PopClip() {
  if (clips.size() > 1) clips.pop_back();
}

void DrawList::AddQuad(const TextureRegion& region, const Quad& corners, const Color& color) {
  if (color.a * paint.color.a <= 0.f || IsClippedAway(corners)) return;
  const Vertex painted = Painted(color);
  const float page = static_cast<float>(region.page);
  const Vec2 min = region.uvMin;
  const Vec2 max = region.uvMax;
  Append(region.texture, {{{corners[0], {min.x, min.y, page}, painted.light, painted.dark},
                           {corners[1], {min.x, max.y, page}, painted.light, painted.dark},
                           {corners[2], {max.x, max.y, page}, painted.light, painted.dark},
                           {corners[3], {max.x, min.y, page}, painted.light, painted.dark}}});
}

void DrawList::AddQuad(const TextureRegion& region, std::span<const ShapePoint, 4> corners) {
  const auto isSeen = [this](const ShapePoint& point) { return point.color.a * paint.color.a > 0.f; };
  if (std::none_of(corners.begin(), corners.end(), isSeen)) return;
  if (IsClippedAway({corners[0].position, corners[1].position, corners[2].position, corners[3].position})) return;
  std::array<Vertex, 4> quad;
  for (size_t i = 0; i < quad.size(); ++i) {
    quad[i] = Painted(corners[i].color);
    quad[i].position = corners[i].position;
    quad[i].uv = Vec3(region.UvAt(corners[i].uv), region.page);
  }
  Append(region.texture, quad);
}

void DrawList::AddTriangle(const TextureRegion& region, const ShapePoint& a, const ShapePoint& b, const ShapePoint& c) {
  const std::array<ShapePoint, 4> corners{a, b, c, c};
  AddQuad(region, corners);
}

bool DrawList::IsClippedAway(const Quad& corners) const {
  const PixelRect& clip = clips.back();
  const Vec2 min = glm::min(glm::min(corners[0], corners[1]), glm::min(corners[2], corners[3]));
  const Vec2 max = glm::max(glm::max(corners[0], corners[1]), glm::max(corners[2], corners[3]));
  const bool overlaps = max.x > clip.x && max.y > clip.y && min.x < clip.x + clip.width && min.y < clip.y + clip.height;
  return !overlaps || clip.width == 0 || clip.height == 0;
}

Vertex DrawList::Painted(const Color& color) const {
  const float alpha = std::min(color.a * paint.color.a, 1.f);
  Vertex vertex{};
  vertex.light = Color32::From({color.r * paint.color.r * alpha, color.g * paint.color.g * alpha,
                                color.b * paint.color.b * alpha, alpha * (1.f - paint.additive)});
  vertex.dark = Color32::From({paint.black.r * alpha, paint.black.g * alpha, paint.black.b * alpha, paint.saturation});
  return vertex;
}

void DrawList::Append(TextureId texture, const std::array<Vertex, 4>& quad) {
  const bool continuesBatch = !batches.empty() && batches.back().texture == texture &&
                              batches.back().clip == clips.back() && batches.back().effects == paint.effects;
  if (!continuesBatch)
    batches.push_back({texture, clips.back(), paint.effects, static_cast<int>(vertices.size() / 4), 0});
  ++batches.back().quadCount;
  for (const Vertex& vertex : quad) batches.back().usesDark |= vertex.dark != Color32{0, 0, 0, 255};
  vertices.insert(vertices.end(), quad.begin(), quad.end());
}

}  // namespace lf
