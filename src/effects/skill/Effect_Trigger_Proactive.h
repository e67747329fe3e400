// A character's proactive skill: the run stands still for a show, in which every monster is hit and gets the
// effect's sub-infos. The three kinds differ only in whose show they play.
#pragma once

#include "effects/EffectBase.h"

namespace lf {

class Effect_Trigger_Proactive : public EffectTriggerBase {
  void OnTrigger(const EffectTriggerConditionInfo& trigger) override;
};

}  // namespace lf
