#include "foundation/helpers/RandomHelpers.h"

#include <numeric>

namespace lf {

int QVRandomExtensions::RandomIndexByWeight(const std::vector<int>& itemWeightList) {
  const int total = std::accumulate(itemWeightList.begin(), itemWeightList.end(), 0);
  int draw = Random::Range(0, std::max(total, 0)) + 1;
  for (size_t index = 0; index < itemWeightList.size(); ++index) {
    draw -= itemWeightList[index];
    if (draw < 1) return static_cast<int>(index);
  }
  return -1;
}

std::string StringUtilitys::GetRandomString(int length) { return Random("0123456789abcdef", length); }

std::string StringUtilitys::Random(std::string_view chars, int length) {
  const std::u32string choices = Strings::ToUtf32(chars);
  std::u32string text;
  for (int i = 0; i < length; ++i) text += choices.at(lf::Random::Range(0, static_cast<int>(choices.size())));
  return Strings::ToUtf8(text);
}

}  // namespace lf
