/*
 * Sorts effect descriptions by kingdom key into lists and reads each list's sum. The effects are
 * made without an owner and nothing here starts them.
 */
#include "effects/EffectCalculator.h"

#include "effects/EffectManager.h"
#include "effects/kinds/EffectKind.h"

namespace lf {

// The least sum is 0 for every kind; only the greatest depends on the kind.
std::pair<float, float> EffectCalculator::GetLimit(EffectType kind) { return {0.f, EffectKind::Of(kind).sumLimit}; }

EffectCalculator::ByKingdom<float> EffectCalculator::GetEffectTypeKingdomValues(const Groups& groups) {
  ByKingdom<float> values;
  for (const auto& [key, list] : GetEffectTypeKingdomValues_EffectList(groups)) {
    values.emplace_back(key, list.GetSumWithoutLimit());
  }
  return values;
}

EffectCalculator::ByKingdom<EffectList> EffectCalculator::GetEffectTypeKingdomValues_EffectList(const Groups& groups) {
  ByKingdom<EffectList> lists;
  for (const std::vector<EffectInfo>& group : groups) {
    for (const EffectInfo& info : group) {
      const EffectInfo key = info.GetTypeKingdom();
      // A linear search keeps the order of first appearance: groups {A, B} and {A} give A with two
      // effects, then B.
      auto entry = std::find_if(lists.begin(), lists.end(), [&](const auto& listed) { return listed.first == key; });
      if (entry == lists.end()) entry = lists.emplace(lists.end(), key, EffectList(info.type));
      entry->second.Add(EffectManager::CreateEffect(info));
    }
  }
  return lists;
}

}  // namespace lf
