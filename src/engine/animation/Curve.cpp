/*
 * Turns keys and points written in content into shapes that can be read at any moment. Keys are
 * sorted once, at construction, because each Evaluate relies on FindStretch, whose binary search
 * needs them in order. A Path does its costly work up front too: it walks the spline once and
 * keeps points with their running distance, so PointAt is only a search and a blend.
 */
#include "engine/animation/Curve.h"

#include <algorithm>

#include "engine/animation/KeySearch.h"
#include "engine/reflect/ValueType.h"

namespace lf {
namespace {

constexpr int kSamplesPerStretch = 24;

template <class Key>
std::vector<Key> SortedByTime(std::vector<Key> keys) {
  // Stable, so keys at the same time keep their written order and make a jump: with (1, 5) before
  // (1, 9), the stretch before time 1 arrives at 5, and at 1 the value is 9.
  std::stable_sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
  return keys;
}

// Calls `read` with each key's time and what follows the time.
template <class ReadKey>
void ReadKeys(const ContentNode& node, size_t mostParts, ReadKey read) {
  const std::vector<ContentNode> items = node.IsList() ? node.Items() : std::vector{node};
  for (size_t i = 0; i < items.size(); ++i) {
    if (!items[i].IsList()) {
      // Plain values 4, 6, 8 stand at 0, 0.5 and 1; a lone value stands at 0.
      read(EvenShare(i, items.size()), std::vector{items[i]});
      continue;
    }
    const std::vector<ContentNode> parts = items[i].Items();
    // `mostParts` counts the time too. At least two parts are needed, as the readers use parts[0]
    // unchecked.
    if (parts.size() < 2 || parts.size() > mostParts) items[i].Fail("a key is written [time, value]");
    read(parts[0].AsFloat(), std::vector(parts.begin() + 1, parts.end()));
  }
}

// The Catmull-Rom spline between `from` and `to`.
Vec3 SplinePoint(Vec3 before, Vec3 from, Vec3 to, Vec3 after, float t) {
  const Vec3 square = 2.f * before - 5.f * from + 4.f * to - after;
  const Vec3 cube = 3.f * (from - to) + after - before;
  return from + 0.5f * t * (to - before + t * (square + t * cube));
}

}  // namespace

Curve::Curve(std::vector<Key> keys) : keys(SortedByTime(std::move(keys))) {}

Curve Curve::Read(const ContentNode& node) {
  if (node.IsString()) return Between(0.f, 1.f, ReadAs<Ease>(node));
  std::vector<Key> keys;
  ReadKeys(node, 3, [&](float time, const std::vector<ContentNode>& parts) {
    keys.push_back({time, parts[0].AsFloat(), parts.size() > 1 ? ReadAs<Ease>(parts[1]) : Ease::Linear});
  });
  return Curve(std::move(keys));
}

float Curve::Evaluate(float time) const {
  if (keys.empty()) return 0.f;
  const auto [from, to, progress] = FindStretch(keys, &Key::time, time);
  return Eased(to.ease, from.value, to.value, progress);
}

Gradient::Gradient(std::vector<Key> keys) : keys(SortedByTime(std::move(keys))) {}

Gradient Gradient::Read(const ContentNode& node) {
  std::vector<Key> keys;
  ReadKeys(node, 2, [&](float time, const std::vector<ContentNode>& parts) {
    keys.push_back({time, parts[0].AsColor()});
  });
  return Gradient(std::move(keys));
}

Color Gradient::Evaluate(float time) const {
  if (keys.empty()) return Color::White();
  const auto [from, to, progress] = FindStretch(keys, &Key::time, time);
  return Lerp(from.color, to.color, progress);
}

Path::Path(const std::vector<Vec3>& points) {
  if (points.empty()) return;
  samples.push_back({0.f, points.front()});
  const size_t last = points.size() - 1;
  for (size_t i = 0; i < last; ++i) {
    // An end point stands in for the neighbour that it lacks.
    const Vec3 before = points[i == 0 ? 0 : i - 1];
    const Vec3 after = points[std::min(i + 2, last)];
    for (int step = 1; step <= kSamplesPerStretch; ++step) {
      const float t = static_cast<float>(step) / kSamplesPerStretch;
      const Vec3 point = SplinePoint(before, points[i], points[i + 1], after, t);
      // Length() is still that of the samples so far, which makes `distance` a running total of
      // straight steps.
      samples.push_back({Length() + Distance(samples.back().point, point), point});
    }
  }
}

Path Path::Read(const ContentNode& node) { return Path(ReadAs<std::vector<Vec3>>(node)); }

Vec3 Path::PointAt(float share) const {
  if (samples.empty()) return Vec3(0.f);
  const auto [from, to, progress] = FindStretch(samples, &Sample::distance, share * Length());
  return Lerp(from.point, to.point, progress);
}

}  // namespace lf
