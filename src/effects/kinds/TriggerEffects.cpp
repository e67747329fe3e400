#include "effects/kinds/TriggerEffects.h"
#include "effects/kinds/StatEffects.h"
#include "run/HitModel.h"
namespace lf {
void Effect_Hp_Constant::OnActive(const EffectTriggerConditionInfo& trigger) {
  EffectBase::OnActive(trigger);
  if (auto* health = dynamic_cast<IHp*>(owner.Get())) {
    health->SetCurrentHp(health->CurrentHp() + GetValue());
    health->OnHpChange();
  }
}
// TODO: the actions that need the hero and the stage objects.
void Effect_Hp_Ratio::OnStart() {}
void Effect_Hp_Ratio::OnActive(const EffectTriggerConditionInfo& trigger) { EffectBase::OnActive(trigger); }
void Effect_FlyingSpeed::OnStart() {}
void Effect_Trigger_ColliderTrigger::OnEnd() {}
void Effect_Trigger_ColliderTrigger::OnDeactive(const EffectTriggerConditionInfo& trigger) {
  EffectBase::OnDeactive(trigger);
}
void Effect_Trigger_Heal_Constant::OnTrigger(const EffectTriggerConditionInfo&) {}
void Effect_Trigger_Heal_Ratio::OnTrigger(const EffectTriggerConditionInfo&) {}
void Effect_Trigger_Heal_Recovery::OnTrigger(const EffectTriggerConditionInfo&) {}
void Effect_Trigger_HitSelf_Constant::OnTrigger(const EffectTriggerConditionInfo&) {}
void Effect_Trigger_HitSelf_Ratio::OnTrigger(const EffectTriggerConditionInfo&) {}
void Effect_Trigger_KillSelf::OnTrigger(const EffectTriggerConditionInfo&) {}
void Effect_Trigger_BounceBack::OnTrigger(const EffectTriggerConditionInfo&) {}
void Effect_Trigger_GiveMoney::OnTrigger(const EffectTriggerConditionInfo&) {}
void Effect_Trigger_GainSkillPower::OnTrigger(const EffectTriggerConditionInfo&) {}
void Effect_Trigger_Attach::OnTrigger(const EffectTriggerConditionInfo&) {}
void Effect_Trigger_Attach_P1_OwnerAtk::OnTrigger(const EffectTriggerConditionInfo&) {}
void Effect_Trigger_Attach_Once_P1_Poison::OnTrigger(const EffectTriggerConditionInfo&) {}
void Effect_Trigger_ColliderTrigger::OnTrigger(const EffectTriggerConditionInfo&) {}
}  // namespace lf
