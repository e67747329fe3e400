// The effects of one kind on one owner, and their sum. Stats are read far more often than they change, so the sum is
// kept until an effect comes, goes or switches.
#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "effects/EffectType.h"

namespace lf {

class EffectBase;

class EffectList {
 public:
  float sumLimitMin;
  float sumLimitMax;

  explicit EffectList(EffectType kind);

  // In the order of attachment. Walk a copy when the walk may add or remove one.
  const std::vector<std::shared_ptr<EffectBase>>& Effects() const { return effects; }
  int Count() const { return static_cast<int>(effects.size()); }
  void Add(std::shared_ptr<EffectBase> effect);
  bool Remove(const EffectBase& effect);
  void SetDirty(bool dirty) { isDirty = dirty; }

  float GetSum() const { return std::clamp(GetSumWithoutLimit(), sumLimitMin, sumLimitMax); }
  float GetSumWithoutLimit() const;
  // The kind is full: one more effect would change nothing.
  bool IsSumOutOfLimit() const { return GetSumWithoutLimit() >= sumLimitMax || GetSumWithoutLimit() < sumLimitMin; }

 private:
  std::vector<std::shared_ptr<EffectBase>> effects;
  mutable bool isDirty = false;
  mutable float sumValueCache = 0.f;
};

}  // namespace lf
