// Weighted draws, shuffles and random texts, all from the game's one generator.
#pragma once

#include <iterator>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Strings.h"

namespace lf {

namespace QVRandomExtensions {

// -1 when no weight is positive.
int RandomIndexByWeight(const std::vector<int>& itemWeightList);

// Draws without repetition, and leaves the weight of each drawn item at 0 in the caller's list. Gives fewer items than
// asked for once no weight is left.
template <class T>
std::vector<T> RandomItemByWeight(std::vector<std::pair<T, int>>& itemWeightList, int pickAmount) {
  std::vector<int> weights;
  for (const auto& [item, weight] : itemWeightList) weights.push_back(weight);

  std::vector<T> picks;
  for (int draw = 0; draw < pickAmount; ++draw) {
    const int index = RandomIndexByWeight(weights);
    if (index < 0) continue;
    picks.push_back(itemWeightList[index].first);
    itemWeightList[index].second = weights[index] = 0;
  }
  return picks;
}

}  // namespace QVRandomExtensions

namespace ArrayUtilitys {

template <class List>
void Shuffle(List& oriArray) {
  for (int i = static_cast<int>(std::size(oriArray)) - 1; i > 0; --i) {
    std::swap(oriArray[i], oriArray[Random::Range(0, i + 1)]);
  }
}

// The same key always gives the same order. It needs a 16-bit character for each item.
template <class List>
void ShuffleByString(List& oriArray, std::string_view key) {
  const std::u16string codes = Strings::ToUtf16(key);
  const size_t count = std::size(oriArray);
  if (codes.size() < count) {
    Log::Error("Key's length must more then oriArray's length");
    return;
  }
  for (size_t i = 0; i < count; ++i) std::swap(oriArray[i], oriArray[codes[i] % count]);
}

}  // namespace ArrayUtilitys

namespace StringUtilitys {

// Lowercase hexadecimal digits. They follow the game's seed, so they are no secret.
std::string GetRandomString(int length);
std::string Random(std::string_view chars, int length);

}  // namespace StringUtilitys
}  // namespace lf
