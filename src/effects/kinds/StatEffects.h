// The few stats that do more than add to their sum.
#pragma once

#include "effects/EffectBase.h"

namespace lf {

// The new hit points come filled, at every activation.
class Effect_Hp_Constant : public EffectBase {
  void OnActive(const EffectTriggerConditionInfo& trigger) override;
};

// Taken in mid-run, it also gives the hero hit points to go with the higher maximum.
class Effect_Hp_Ratio : public EffectBase {
  void OnStart() override;
  void OnActive(const EffectTriggerConditionInfo& trigger) override;
};

// Faster or slower flight, which only stage objects have.
class Effect_FlyingSpeed : public EffectBase {
  void OnStart() override;
};

}  // namespace lf
