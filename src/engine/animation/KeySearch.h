// Finds where a moment falls in a sorted list of keys.
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

namespace lf {

// Where key `index` of `count` stands when they are spread over 0..1.
inline float EvenShare(size_t index, size_t count) {
  return count > 1 ? static_cast<float>(index) / static_cast<float>(count - 1) : 0.f;
}

template <class Key>
struct KeyStretch {
  const Key& from;
  const Key& to;
  float progress;
};

// Outside the keys both ends are the nearest key; NaN counts as after the last. `keys` is not empty.
template <class Key>
KeyStretch<Key> FindStretch(const std::vector<Key>& keys, float Key::*place, float at) {
  const auto next =
      std::upper_bound(keys.begin(), keys.end(), at, [place](float x, const Key& key) { return x < key.*place; });
  if (next == keys.begin()) return {keys.front(), keys.front(), 0.f};
  if (next == keys.end()) return {keys.back(), keys.back(), 0.f};
  const Key& from = *(next - 1);
  return {from, *next, (at - from.*place) / ((*next).*place - from.*place)};
}

// The same for a search made again at every frame, at a time close to that of the last: it begins at `next`, the
// first key after the last time, and leaves there the first key after `at`.
template <class Key, class Index>
KeyStretch<Key> FindStretchFrom(const Key* keys, size_t count, float Key::*place, float at, Index& next) {
  size_t after = std::min<size_t>(next, count);
  while (after < count && !(at < keys[after].*place)) ++after;
  while (after > 0 && at < keys[after - 1].*place) --after;
  next = static_cast<Index>(after);
  if (after == 0) return {keys[0], keys[0], 0.f};
  if (after == count) return {keys[count - 1], keys[count - 1], 0.f};
  const Key& from = keys[after - 1];
  return {from, keys[after], (at - from.*place) / (keys[after].*place - from.*place)};
}

}  // namespace lf
