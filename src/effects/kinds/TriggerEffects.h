// The effects that act when their event comes. docs/effects.md lists what each does and who may own it.
#pragma once

#include "effects/EffectBase.h"

namespace lf {

class EffectApplyCollider;

class Effect_Trigger_Heal_Constant : public EffectTriggerBase {
  void OnTrigger(const EffectTriggerConditionInfo& trigger) override;
};

class Effect_Trigger_Heal_Ratio : public EffectTriggerBase {
  void OnTrigger(const EffectTriggerConditionInfo& trigger) override;
};

class Effect_Trigger_Heal_Recovery : public EffectTriggerBase {
  void OnTrigger(const EffectTriggerConditionInfo& trigger) override;
};

class Effect_Trigger_HitSelf_Constant : public EffectTriggerBase {
  void OnTrigger(const EffectTriggerConditionInfo& trigger) override;
};

class Effect_Trigger_HitSelf_Ratio : public EffectTriggerBase {
  void OnTrigger(const EffectTriggerConditionInfo& trigger) override;
};

class Effect_Trigger_KillSelf : public EffectTriggerBase {
  void OnTrigger(const EffectTriggerConditionInfo& trigger) override;
};

class Effect_Trigger_BounceBack : public EffectTriggerBase {
  void OnTrigger(const EffectTriggerConditionInfo& trigger) override;
};

class Effect_Trigger_GiveMoney : public EffectTriggerBase {
  void OnTrigger(const EffectTriggerConditionInfo& trigger) override;
};

class Effect_Trigger_GainSkillPower : public EffectTriggerBase {
  void OnTrigger(const EffectTriggerConditionInfo& trigger) override;
};

class Effect_Trigger_Attach : public EffectTriggerBase {
  void OnTrigger(const EffectTriggerConditionInfo& trigger) override;
};

class Effect_Trigger_Attach_P1_OwnerAtk : public EffectTriggerBase {
  void OnTrigger(const EffectTriggerConditionInfo& trigger) override;
};

class Effect_Trigger_Attach_Once_P1_Poison : public EffectTriggerBase {
  void OnTrigger(const EffectTriggerConditionInfo& trigger) override;
};

// Spawns an area at each activation. Only the last one follows the effect's deactivation and end.
class Effect_Trigger_ColliderTrigger : public EffectTriggerBase {
  std::string GetEditorInfo() const override;
  void OnTrigger(const EffectTriggerConditionInfo& trigger) override;
  void OnDeactive(const EffectTriggerConditionInfo& trigger) override;
  void OnEnd() override;

  virtual SceneObject* AreaParent() const { return nullptr; }
  // Null once it has gone back to the pool, where another effect may have taken it.
  EffectApplyCollider* OwnArea() const;

  Ref<EffectApplyCollider> effectApplyCollider;
  int areaUse = 0;
};

// Its areas travel with the owner.
class Effect_Trigger_ColliderTrigger_Side : public Effect_Trigger_ColliderTrigger {
  SceneObject* AreaParent() const override { return owner->GetEffectViewParent(""); }
};

}  // namespace lf
