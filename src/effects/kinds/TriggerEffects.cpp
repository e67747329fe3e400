/*
 * Carries out what trigger effects do once their event arrives: heal, hurt, kill or push the
 * owner, pay the run, hand sub-infos to a target, or spawn an area. The owner's abilities are
 * found by casting it to interfaces such as IHp or IHitable, and an unsuitable owner leads to an
 * exception or a log line, depending on the effect. Attached sub-infos go through EffectManager as
 * requested effects. The area effect is the one that keeps state between calls, namely a reference
 * to its latest area and that area's use number.
 */
#include "effects/kinds/TriggerEffects.h"

#include <cmath>

#include "effects/EffectManager.h"
#include "effects/areas/ColliderTriggerManager.h"
#include "effects/areas/EffectApplyCollider.h"
#include "engine/core/Strings.h"
#include "run/GamePlayController.h"
#include "run/hero/Hero.h"
#include "run/states/StatableMonster.h"

namespace lf {
namespace {

// Gives null both for an empty reference and for an object that is not a T, so callers need one
// check for the two cases.
template <class T>
T* As(const Ref<IEffectableObject>& object) {
  return dynamic_cast<T*>(object.Get());
}

// Looks at the owner named by the trigger, not at the effect's own owner member. Callers can use
// the returned hero without a further check, since anything else throws.
Hero& RequireHero(const EffectTriggerConditionInfo& trigger, const std::string& action) {
  Hero* hero = As<Hero>(trigger.owner);
  if (!hero) Throw("尚未實作Hero以外的{}", action);
  return *hero;
}

IEffectableObject& RequireTarget(const EffectTriggerConditionInfo& trigger, const EffectBase& effect) {
  if (!trigger.target) Throw("{}附加對象為null", effect.DebugName());
  return *trigger.target;
}

}  // namespace

void Effect_Trigger_Heal_Constant::OnTrigger(const EffectTriggerConditionInfo&) {
  if (IHp* health = As<IHp>(owner)) health->Heal(GetOriginValue());
  Log::Info("HEAL: {}", GetOriginValue());
}

void Effect_Trigger_Heal_Ratio::OnTrigger(const EffectTriggerConditionInfo&) {
  IHp* health = As<IHp>(owner);
  if (!health) {
    Log::Info("HEAL: Owner is not IHp object.");
    return;
  }
  // The value is a fraction of GetHp(): 200 points and a value of 0.05 heal 10, logged as "10
  // (5%)".
  const float amount = health->GetHp() * GetOriginValue();
  health->Heal(amount);
  Log::Info("HEAL: {:g} ({:g}%)", amount, GetOriginValue() * 100.f);
}

void Effect_Trigger_Heal_Recovery::OnTrigger(const EffectTriggerConditionInfo& trigger) {
  Hero& hero = RequireHero(trigger, "Heal");
  // Here the level is a percentage of the hero's recovery, and GetOriginValue plays no part. A
  // recovery of 50 at level 20 heals 50 * 20 * 0.01 = 10.
  const float amount = static_cast<float>(hero.GetRecover()) * static_cast<float>(Level()) * 0.01f;
  hero.Heal(amount);
  Log::Info("HEAL: {:g}", amount);
}

void Effect_Trigger_HitSelf_Constant::OnTrigger(const EffectTriggerConditionInfo&) {
  IHitable* victim = As<IHitable>(owner);
  if (!victim) Throw("{} 附加對象並非IHitable: {}", DebugName(), NameOf(owner));
  victim->GetHit(GetOriginValue(), DamageTypeFlag::Attack);
}

void Effect_Trigger_HitSelf_Ratio::OnTrigger(const EffectTriggerConditionInfo&) {
  IHitable* victim = As<IHitable>(owner);
  IHp* health = As<IHp>(owner);
  // Both interfaces are needed: IHp gives the amount that the ratio applies to, and IHitable takes
  // the resulting hit.
  if (!victim || !health) Throw("{} 附加對象並非IHitable或IHp: {}", DebugName(), NameOf(owner));
  victim->GetHit(health->GetHp() * GetOriginValue(), DamageTypeFlag::Attack);
}

void Effect_Trigger_KillSelf::OnTrigger(const EffectTriggerConditionInfo&) {
  StageObject* object = As<StageObject>(owner);
  if (!object) Throw("{}附加對象並非StageObject: {}", DebugName(), NameOf(owner));
  object->OnDied();
}

void Effect_Trigger_BounceBack::OnTrigger(const EffectTriggerConditionInfo&) {
  StageObject* object = As<StageObject>(owner);
  // A StatableMonster is left in place even though it may be a StageObject. That case is logged
  // and does not throw, so the trigger counts as handled.
  if (object && !As<StatableMonster>(owner)) {
    object->BounceBack(GetOriginValue(), StageObject::BounceBackType::None);
  } else {
    Log::Info("{} does not move {}", DebugName(), NameOf(owner));
  }
}

void Effect_Trigger_GiveMoney::OnTrigger(const EffectTriggerConditionInfo&) {
  // The level itself is the number of coins, without going through the value of a level.
  GamePlayController::Instance().AddCoin(Level());
  Log::Info("Coin + {}", Level());
}

void Effect_Trigger_GainSkillPower::OnTrigger(const EffectTriggerConditionInfo&) {
  GamePlayController::Instance().GainSkillPower(GetOriginValue());
}

void Effect_Trigger_Attach::OnTrigger(const EffectTriggerConditionInfo& trigger) {
  // The sub-infos go to the trigger's target, not to this effect's owner. A missing target throws
  // before anything is requested.
  EffectManager::Instance().AddRequestedEffects(RequireTarget(trigger, *this), info.subInfos);
  std::vector<std::string> kinds;
  for (const EffectInfo& subInfo : info.subInfos) kinds.push_back(EnumName(subInfo.type));
  Log::Info("Attach info:{}", Strings::Join(kinds, "\n"));
}

void Effect_Trigger_Attach_P1_OwnerAtk::OnTrigger(const EffectTriggerConditionInfo& trigger) {
  const int64_t attack = RequireHero(trigger, DebugName()).GetAtk();
  IEffectableObject& target = RequireTarget(trigger, *this);
  // The level is a percentage of the hero's attack, rounded up. An attack of 150 at level 25 gives
  // 37.5 and so level 38, and a small positive product still gives at least 1.
  const int level = static_cast<int>(std::ceil(0.01f * static_cast<float>(attack * Level())));
  // Works on a copy, because the levels are overwritten below. The effect's own sub-infos stay as
  // configured, and the next trigger computes a fresh level from the attack of that moment.
  std::vector<EffectInfo> scaled = info.subInfos;
  std::vector<std::string> texts;
  for (EffectInfo& subInfo : scaled) {
    subInfo.level = level;
    texts.push_back(subInfo.ToString());
  }
  EffectManager::Instance().AddRequestedEffects(target, scaled);
  Log::Info("Attach_P1_OwnerAtk: {} info:{}", level, Strings::Join(texts, "\n"));
}

void Effect_Trigger_Attach_Once_P1_Poison::OnTrigger(const EffectTriggerConditionInfo& trigger) {
  Hero& hero = RequireHero(trigger, DebugName());
  IEffectableObject& target = RequireTarget(trigger, *this);
  // A hero without poison damage attaches nothing. This return comes before the check of the
  // target's type, so an unsuitable target throws only once the hero has poison damage.
  if (hero.GetPoisonDamage() <= 0.f) return;
  if (!As<StageObject>(trigger.target)) Throw("{}附加對象並非StageObject: {}", DebugName(), NameOf(trigger.target));
  EffectManager::Instance().AddRequestedEffects(target, info.subInfos);
}

std::string Effect_Trigger_ColliderTrigger::GetEditorInfo() const { return ColliderTriggerManager::GetInfo(info); }

void Effect_Trigger_ColliderTrigger::OnTrigger(const EffectTriggerConditionInfo& trigger) {
  if (info.parameters.empty()) Throw("{}: {}", DebugName(), GetEditorInfo());
  ColliderTriggerManager& areas = ColliderTriggerManager::Instance();
  // The first parameter selects the kind of area, which is why an empty parameter list throws
  // above.
  const auto id = static_cast<ColliderTriggerId>(info.parameters.front());
  EffectApplyCollider& area = areas.RequestObject(id, areas.GetSpawnTarget(trigger, info), AreaParent());
  effectApplyCollider = &area;
  // Areas are reused, so the reference alone does not tell whose area it is. The use number taken
  // now is what OwnArea compares later.
  areaUse = area.UseNumber();
  // Owner and effects must be in place before OnActive starts the area, as a reused one may still
  // hold those of its previous use.
  area.owner = owner;
  area.SetEffects(info.subInfos);
  area.OnActive();
}

void Effect_Trigger_ColliderTrigger::OnDeactive(const EffectTriggerConditionInfo& trigger) {
  EffectBase::OnDeactive(trigger);
  // The area hears of the deactivation only if it asks for it. Otherwise it keeps running until
  // its own end or until OnEnd.
  if (EffectApplyCollider* area = OwnArea(); area && area->IsReceiveEffectDeactiveTrigger()) area->OnDeactive();
}

void Effect_Trigger_ColliderTrigger::OnEnd() {
  if (EffectApplyCollider* area = OwnArea()) area->OnEnd();
  effectApplyCollider = nullptr;
}

EffectApplyCollider* Effect_Trigger_ColliderTrigger::OwnArea() const {
  // If the area was taken with use number 7 and now reports 8, it serves someone else, and null
  // keeps this effect from stopping it.
  return effectApplyCollider && effectApplyCollider->UseNumber() == areaUse ? effectApplyCollider.Get() : nullptr;
}

}  // namespace lf
