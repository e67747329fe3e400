// A character's proactive skill. The three kinds differ only in whose show they play.
#pragma once

#include "effects/EffectBase.h"

namespace lf {

class Effect_Trigger_Proactive : public EffectTriggerBase {
  // TODO: pause the run, play the character's show and hit every monster.
  void OnTrigger(const EffectTriggerConditionInfo&) override {}
};

}  // namespace lf
