// Sums effects that are not attached to anybody, for screens that show like effects as one stat.
#pragma once

#include <utility>
#include <vector>

#include "effects/EffectInfo.h"
#include "effects/EffectList.h"

namespace lf {

class EffectCalculator {
 public:
  using Groups = std::vector<std::vector<EffectInfo>>;
  // By kingdom key, in the order of first appearance.
  template <class T>
  using ByKingdom = std::vector<std::pair<EffectInfo, T>>;

  // The least and the greatest sum of the kind.
  static std::pair<float, float> GetLimit(EffectType kind);
  // Not clamped.
  static ByKingdom<float> GetEffectTypeKingdomValues(const Groups& groups);
  static ByKingdom<EffectList> GetEffectTypeKingdomValues_EffectList(const Groups& groups);
};

}  // namespace lf
