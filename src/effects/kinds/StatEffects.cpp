/*
 * Adjusts current hit points around effects that change an owner's hit points, and reports flight
 * speed effects placed on the wrong kind of owner. The two hit point effects reach their owner
 * through IHp and finish each activation with OnHpChange. The ratio effect additionally tops up
 * the run's hero once, at its start.
 */
#include "effects/kinds/StatEffects.h"

#include "effects/EffectManager.h"
#include "run/GamePlayController.h"
#include "run/hero/Hero.h"
#include "run/objects/StageObject.h"

namespace lf {

void Effect_Hp_Constant::OnActive(const EffectTriggerConditionInfo& trigger) {
  EffectBase::OnActive(trigger);
  if (auto* health = dynamic_cast<IHp*>(owner.Get())) {
    // The points are added before OnHpChange, so that call already finds the new amount.
    health->SetCurrentHp(health->CurrentHp() + GetOriginValue());
    health->OnHpChange();
  }
}

void Effect_Hp_Ratio::OnStart() {
  const GamePlayController& run = GamePlayController::Instance();
  if (!run.isGaming || !run.hero) return;
  Hero& hero = *run.hero;
  const EffectManager& effects = EffectManager::Instance();
  const float value = GetOriginValue();
  // Takes this effect's own share back out of the ratio sum. With a ratio sum of 0.5, a value of
  // 0.3 and a constant sum of 120, the divisor is 1.2 and the hero gains 0.3 * 120 / 1.2 = 30.
  const float divisor = 1.f + effects.GetEffectSum(hero, EffectType::Hp_Ratio) - value;
  // The sum lacks the value while this effect is inactive, or when it is not the hero's.
  if (divisor <= 0.f) return;
  hero.SetCurrentHp(hero.CurrentHp() + value * effects.GetEffectSum(hero, EffectType::Hp_Constant) / divisor);
}

void Effect_Hp_Ratio::OnActive(const EffectTriggerConditionInfo& trigger) {
  EffectBase::OnActive(trigger);
  if (auto* health = dynamic_cast<IHp*>(owner.Get())) health->OnHpChange();
}

void Effect_FlyingSpeed::OnStart() {
  if (dynamic_cast<StageObject*>(owner.Get())) return;
  const bool isFast = info.type == EffectType::FlyingSpeedFast_Ratio;
  Log::Error("Effect_Flying{}_Ratio 目前只對StageObject有效", isFast ? "Fast" : "Slow");
}

}  // namespace lf
