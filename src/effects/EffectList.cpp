/*
 * Holds one kind's effects and adds up their values lazily: a change only marks the sum, and the
 * next read recomputes it.
 */
#include "effects/EffectList.h"

#include <tuple>

#include "effects/EffectBase.h"
#include "effects/EffectCalculator.h"

namespace lf {

EffectList::EffectList(EffectType kind) { std::tie(sumLimitMin, sumLimitMax) = EffectCalculator::GetLimit(kind); }

void EffectList::Add(std::shared_ptr<EffectBase> effect) {
  effects.push_back(std::move(effect));
  isDirty = true;
}

bool EffectList::Remove(const EffectBase& effect) {
  isDirty = true;
  return std::erase_if(effects, [&](const auto& listed) { return listed.get() == &effect; }) > 0;
}

// Whoever changes an effect's value must call SetDirty, or the old sum is returned.
float EffectList::GetSumWithoutLimit() const {
  if (isDirty) {
    sumValueCache = 0.f;
    for (const auto& effect : effects) sumValueCache += effect->GetValue();
    isDirty = false;
  }
  return sumValueCache;
}

}  // namespace lf
