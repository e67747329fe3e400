// Finds where a moment falls in a sorted list of keys.
#pragma once

#include <algorithm>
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

}  // namespace lf
