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
  Append(region.texture,
         {{{corners[0], {min.x, min.y, page}, painted.light, painted.dark},
           {corners[1], {min.x, max.y, page}, painted.light, painted.dark},
           {corners[2], {max.x, max.y, page}, painted.light, painted.dark},
           {corners[3], {max.x, min.y, page}, painted.light, painted.dark}}},
         region.IsOpaqueWithin({{0.f, 0.f}, {1.f, 1.f}}));
}

void DrawList::AddQuad(const TextureRegion& region, std::span<const ShapePoint, 4> corners) {
  const auto isSeen = [this](const ShapePoint& point) { return point.color.a * paint.color.a > 0.f; };
  if (std::none_of(corners.begin(), corners.end(), isSeen)) return;
  if (IsClippedAway({corners[0].position, corners[1].position, corners[2].position, corners[3].position})) return;
  std::array<Vertex, 4> quad;
  Vec2 uvLow = corners[0].uv, uvHigh = uvLow;
  for (size_t i = 0; i < quad.size(); ++i) {
    quad[i] = Painted(corners[i].color);
    quad[i].position = corners[i].position;
    quad[i].uv = Vec3(region.UvAt(corners[i].uv), region.page);
    uvLow = glm::min(uvLow, corners[i].uv);
    uvHigh = glm::max(uvHigh, corners[i].uv);
  }
  Append(region.texture, quad, region.IsOpaqueWithin(Rect::FromMinMax(uvLow, uvHigh)));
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

namespace {

// Quads smaller than this many pixels hide too little to be worth the search.
constexpr float kLeastHidingArea = 64.f * 64.f;
constexpr float kSquareSlack = 0.01f;

Rect BoundsOf(std::span<const Vertex> quad) {
  Vec2 low = quad[0].position, high = low;
  for (const Vertex& corner : quad.subspan(1)) {
    low = glm::min(low, corner.position);
    high = glm::max(high, corner.position);
  }
  return Rect::FromMinMax(low, high);
}

bool IsUpright(const std::array<Vertex, 4>& quad) {
  const auto same = [](float a, float b) { return std::abs(a - b) <= kSquareSlack; };
  return same(quad[0].position.x, quad[1].position.x) && same(quad[2].position.x, quad[3].position.x) &&
         same(quad[0].position.y, quad[3].position.y) && same(quad[1].position.y, quad[2].position.y);
}

Rect RectOf(const PixelRect& pixels) {
  return {{static_cast<float>(pixels.x), static_cast<float>(pixels.y)},
          {static_cast<float>(pixels.width), static_cast<float>(pixels.height)}};
}

bool Holds(const Rect& outer, const Rect& inner) {
  return inner.min.x >= outer.min.x && inner.min.y >= outer.min.y && inner.Max().x <= outer.Max().x &&
         inner.Max().y <= outer.Max().y;
}

}  // namespace

void DrawList::HideWhatIsBehind(const std::array<Vertex, 4>& quad) {
  if (!paint.effects.IsPlain() || !IsUpright(quad)) return;
  if (std::ranges::any_of(quad, [](const Vertex& corner) { return corner.light.a != 255; })) return;
  const Rect clip = RectOf(clips.back());
  const Rect bounds = BoundsOf(quad);
  // A pixel in from each edge inside the clip, where the picture may be mixed with its transparent surround.
  const auto inward = [](float edge, float limit, float step) {
    return (edge - limit) * step <= 0.f ? limit : edge + step;
  };
  const Rect hiding =
      Rect::FromMinMax({inward(bounds.min.x, clip.min.x, 1.f), inward(bounds.min.y, clip.min.y, 1.f)},
                       {inward(bounds.Max().x, clip.Max().x, -1.f), inward(bounds.Max().y, clip.Max().y, -1.f)});
  if (hiding.IsEmpty() || hiding.size.x * hiding.size.y < kLeastHidingArea) return;
  for (const Batch& batch : batches) {
    const Rect batchClip = RectOf(batch.clip);
    for (int quadIndex = batch.firstQuad; quadIndex < batch.firstQuad + batch.quadCount; ++quadIndex) {
      const std::span<Vertex> hidden(vertices.data() + static_cast<size_t>(quadIndex) * 4, 4);
      const Rect seen = BoundsOf(hidden).Intersection(batchClip);
      // Folded to a point, it still belongs to its draw call but covers no pixel.
      if (Holds(hiding, seen)) {
        for (Vertex& corner : hidden) corner.position = hidden[0].position;
      }
    }
  }
}

void DrawList::Append(TextureId texture, const std::array<Vertex, 4>& quad, bool isOpaque) {
  if (isOpaque) HideWhatIsBehind(quad);
  const bool continuesBatch = !batches.empty() && batches.back().texture == texture &&
                              batches.back().clip == clips.back() && batches.back().effects == paint.effects;
  if (!continuesBatch)
    batches.push_back({texture, clips.back(), paint.effects, static_cast<int>(vertices.size() / 4), 0});
  ++batches.back().quadCount;
  for (const Vertex& vertex : quad) batches.back().usesDark |= vertex.dark != Color32{0, 0, 0, 255};
  vertices.insert(vertices.end(), quad.begin(), quad.end());
}

}  // namespace lf
