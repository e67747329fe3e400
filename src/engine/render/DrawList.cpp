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
  covers.clear();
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
  AppendShown(region,
              {{{corners[0], {min.x, min.y, page}, painted.light, painted.dark},
                {corners[1], {min.x, max.y, page}, painted.light, painted.dark},
                {corners[2], {max.x, max.y, page}, painted.light, painted.dark},
                {corners[3], {max.x, min.y, page}, painted.light, painted.dark}}},
              {Vec2{0.f, 0.f}, Vec2{0.f, 1.f}, Vec2{1.f, 1.f}, Vec2{1.f, 0.f}});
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
  AppendShown(region, quad, {corners[0].uv, corners[1].uv, corners[2].uv, corners[3].uv});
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

// Within `slack` of upright; with none, upright to the bit.
bool IsUpright(const std::array<Vertex, 4>& quad, float slack = kSquareSlack) {
  const auto same = [slack](float a, float b) { return std::abs(a - b) <= slack; };
  return same(quad[0].position.x, quad[1].position.x) && same(quad[2].position.x, quad[3].position.x) &&
         same(quad[0].position.y, quad[3].position.y) && same(quad[1].position.y, quad[2].position.y);
}

Rect RectOf(const PixelRect& pixels) {
  return {{static_cast<float>(pixels.x), static_cast<float>(pixels.y)},
          {static_cast<float>(pixels.width), static_cast<float>(pixels.height)}};
}

// Upright in both, x follows the picture's u alone and y its v alone. An edge inside the quad is reckoned alike for the
// parts on both sides of it, so that no pixel is filled twice or left out.
float Along(float at, float from, float to, float fromValue, float toValue) {
  if (at == from) return fromValue;
  if (at == to) return toValue;
  return fromValue + (at - from) * (toValue - fromValue) / (to - from);
}

bool IsUprightPicture(const std::array<Vec2, 4>& fractions) {
  // The picture lies upright in the quad too, and is not squeezed to a line.
  return fractions[0].x == fractions[1].x && fractions[2].x == fractions[3].x && fractions[0].y == fractions[3].y &&
         fractions[1].y == fractions[2].y && fractions[0].x != fractions[3].x && fractions[0].y != fractions[1].y;
}

// A cover smaller than this many pixels saves less than its own draw costs.
constexpr float kLeastCoverArea = 20.f * 20.f;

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

void DrawList::AppendShown(const TextureRegion& region, const std::array<Vertex, 4>& quad,
                           const std::array<Vec2, 4>& fractions) {
  const Vec2 low = glm::min(glm::min(fractions[0], fractions[1]), glm::min(fractions[2], fractions[3]));
  const Vec2 high = glm::max(glm::max(fractions[0], fractions[1]), glm::max(fractions[2], fractions[3]));
  const int firstQuad = static_cast<int>(vertices.size() / 4);
  if (region.shownCells == ~uint64_t{0} || !CanLeaveCellsOut(quad, fractions)) {
    Append(region.texture, quad, region.IsOpaqueWithin(Rect::FromMinMax(low, high)));
    AddCover(region, quad, fractions, firstQuad);
    return;
  }
  constexpr int kRows = TextureRegion::kCellRows;
  // Where a line of the grid lies, in fractions of the region: the quad's own edges keep their exact values.
  const auto line = [](int index, float from, float to) {
    return index == kRows ? to : from + (to - from) * static_cast<float>(index) / static_cast<float>(kRows);
  };
  const auto appendPart = [&](Vec2 partLow, Vec2 partHigh) {
    std::array<Vertex, 4> part = quad;
    const Vec2 corners[4] = {partLow, {partLow.x, partHigh.y}, partHigh, {partHigh.x, partLow.y}};
    for (int i = 0; i < 4; ++i) {
      const Vec2 at = corners[i];
      const Vec2 uv = region.UvAt(at);
      part[i].position = {Along(at.x, fractions[0].x, fractions[3].x, quad[0].position.x, quad[3].position.x),
                          Along(at.y, fractions[0].y, fractions[1].y, quad[0].position.y, quad[1].position.y)};
      part[i].uv = {Along(at.x, fractions[0].x, fractions[3].x, quad[0].uv.x, quad[3].uv.x),
                    Along(at.y, fractions[0].y, fractions[1].y, quad[0].uv.y, quad[1].uv.y), quad[0].uv.z};
      if (at.x != fractions[0].x && at.x != fractions[3].x) part[i].uv.x = uv.x;
      if (at.y != fractions[0].y && at.y != fractions[1].y) part[i].uv.y = uv.y;
    }
    Append(region.texture, part, region.IsOpaqueWithin(Rect::FromMinMax(partLow, partHigh)));
  };
  const uint64_t cells = region.CellsWithin(Rect::FromMinMax(low, high));
  const auto columnsOf = [cells](int row) { return static_cast<uint32_t>(cells >> (row * kRows) & 0xffu); };
  // Rows that show the same columns are drawn as one.
  for (int row = 0, rowEnd = 1; row < kRows; row = rowEnd++) {
    while (rowEnd < kRows && columnsOf(rowEnd) == columnsOf(row)) ++rowEnd;
    const uint32_t columns = columnsOf(row);
    for (int column = 0, columnEnd = 0; column < kRows; column = columnEnd) {
      columnEnd = column + 1;
      if ((columns >> column & 1u) == 0) continue;
      while (columnEnd < kRows && (columns >> columnEnd & 1u) != 0) ++columnEnd;
      appendPart({line(column, low.x, high.x), line(row, low.y, high.y)},
                 {line(columnEnd, low.x, high.x), line(rowEnd, low.y, high.y)});
    }
  }
  AddCover(region, quad, fractions, firstQuad);
}

bool DrawList::CanLeaveCellsOut(const std::array<Vertex, 4>& quad, const std::array<Vec2, 4>& fractions) const {
  if (!paint.effects.IsPlain() || !IsUpright(quad) || !IsUprightPicture(fractions)) return false;
  // Colours that differ from corner to corner would blend otherwise over smaller parts.
  for (const Vertex& corner : quad) {
    if (corner.light != quad[0].light || corner.dark != quad[0].dark) return false;
  }
  const Rect bounds = BoundsOf(quad);
  return bounds.size.x * bounds.size.y >= kLeastHidingArea;
}

void DrawList::AddCover(const TextureRegion& region, const std::array<Vertex, 4>& quad,
                        const std::array<Vec2, 4>& fractions, int firstQuad) {
  const int lastQuad = static_cast<int>(vertices.size() / 4) - 1;
  // Upright to the bit: a cover's edges are its quad's, and a quad a hair askew fills a column only in part.
  const bool isUpright = IsUpright(quad, 0.f);
  if (lastQuad < firstQuad || !paint.effects.IsPlain() || !isUpright || !IsUprightPicture(fractions)) return;
  const Color32 light = quad[0].light, dark = quad[0].dark;
  if (light.a != 255) return;
  for (const Vertex& corner : quad) {
    if (corner.light != light || corner.dark != dark) return;
  }
  // A painted cover must give the very bytes that the quad's shader would: it does where one of the picture and the
  // tint is white, as the other then passes through unchanged.
  constexpr Color32 kWhite{255, 255, 255, 255};
  const bool canPaint =
      !region.solid.IsEmpty() && dark == Color32{0, 0, 0, 255} && (light == kWhite || region.solidColour == kWhite);
  // What the quad shows of the picture may be only a part of it, as a slice is. Where a part reaches an edge of what
  // the quad shows, it takes that edge's very value, so that it covers no pixel beyond the quad.
  const Vec2 low = glm::min(glm::min(fractions[0], fractions[1]), glm::min(fractions[2], fractions[3]));
  const Vec2 high = glm::max(glm::max(fractions[0], fractions[1]), glm::max(fractions[2], fractions[3]));
  const auto within = [&](const Rect& rect) { return std::pair{glm::max(rect.min, low), glm::min(rect.Max(), high)}; };
  const auto areaOf = [](const std::pair<Vec2, Vec2>& part) {
    const Vec2 size = part.second - part.first;
    return size.x > 0.f && size.y > 0.f ? size.x * size.y : 0.f;
  };
  const auto solid = within(region.solid), opaque = within(region.opaque);
  const bool paints = canPaint && areaOf(solid) > 0.f && areaOf(solid) * 2.f >= areaOf(opaque);
  const auto [partMin, partMax] = paints || areaOf(solid) >= areaOf(opaque) ? solid : opaque;
  if (!(areaOf({partMin, partMax}) > 0.f)) return;

  const auto x = [&](float at) {
    return Along(at, fractions[0].x, fractions[3].x, quad[0].position.x, quad[3].position.x);
  };
  const auto y = [&](float at) {
    return Along(at, fractions[0].y, fractions[1].y, quad[0].position.y, quad[1].position.y);
  };
  const PixelRect& clip = clips.back();
  const Vec2 min =
      glm::max(glm::min(Vec2(x(partMin.x), y(partMin.y)), Vec2(x(partMax.x), y(partMax.y))), Vec2(clip.x, clip.y));
  const Vec2 max = glm::min(glm::max(Vec2(x(partMin.x), y(partMin.y)), Vec2(x(partMax.x), y(partMax.y))),
                            Vec2(clip.x + clip.width, clip.y + clip.height));
  // A corner that is not a number fails this too.
  if (!((max.x - min.x) * (max.y - min.y) >= kLeastCoverArea) || max.x <= min.x) return;
  covers.push_back({min, max, paints ? 2 + 2 * lastQuad : 1 + 2 * firstQuad, region.texture,
                    region.solidColour == kWhite ? light : region.solidColour, paints});
}

void DrawList::Append(TextureId texture, const std::array<Vertex, 4>& quad, bool isOpaque) {
  if (isOpaque) HideWhatIsBehind(quad);
  const bool continuesBatch = !batches.empty() && batches.back().texture == texture &&
                              batches.back().clip == clips.back() && batches.back().effects == paint.effects;
  if (!continuesBatch)
    batches.push_back({texture, clips.back(), paint.effects, static_cast<int>(vertices.size() / 4), 0});
  ++batches.back().quadCount;
  for (const Vertex& vertex : quad) {
    batches.back().usesDark |= vertex.dark != Color32{0, 0, 0, 255};
    batches.back().usesLight |= vertex.light != Color32{255, 255, 255, 255};
  }
  vertices.insert(vertices.end(), quad.begin(), quad.end());
}

}  // namespace lf
