/*
 * Turns a proactive skill trigger into a paused performance and, at its blow, into effects on the
 * monsters on stage. OnTrigger packs the damage ratio and sub-infos into a callback and queues a
 * routine. That routine pauses the run and then hands the callback to ProactiveSkillController,
 * which decides when it fires and ends the pause.
 */
#include "effects/skill/Effect_Trigger_Proactive.h"

#include "effects/EffectManager.h"
#include "effects/skill/ProactiveSkillController.h"
#include "run/GamePlayController.h"
#include "run/hero/Hero.h"
#include "run/objects/Monster.h"
#include "run/objects/MonsterBoss.h"
#include "run/states/StatableMonster.h"
#include "services/native/QV_APIController.h"

namespace lf {
namespace {

// Kinds other than C01 and C02 fall back to "C00".
std::string CharacterKeyOf(EffectType kind) {
  if (kind == EffectType::Trigger_Proactive_C01) return "C01";
  return kind == EffectType::Trigger_Proactive_C02 ? "C02" : "C00";
}

void HitAllMonsters(float damageRatio, std::vector<EffectInfo> effects) {
  // The hero's damage is read when the blow lands, not when the skill is triggered. A ratio of 2.5
  // and a damage of 101 give 252.5, rounded up to 253.
  const int damage = CeilToInt(damageRatio * GamePlayController::Instance().hero->GetDamage());
  QV_APIController::VibrationAsPeek();
  // The damage travels as the level of an effect with which each monster hits itself. It is put in
  // front of the extras, so it comes first in the request.
  effects.insert(effects.begin(), {.type = EffectType::Trigger_HitSelf_Constant,
                                   .level = damage,
                                   .deactiveCondition = DeactiveCondition::AfterActive,
                                   .flag = EffectInfo::EffectInfoFlag::OnlyActiveOnce});
  std::vector<StageObject*> monsters;
  StageObject::TryGetStageObjectListOfType(
      monsters, {typeid(Monster), typeid(MonsterBase), typeid(MonsterBoss), typeid(StatableMonster)});
  for (StageObject* monster : monsters) EffectManager::Instance().AddRequestedEffects(*monster, effects);
}

// The arguments are taken by value so that they live in the routine's own frame while it waits.
Routine PauseAndPerform(std::string characterKey, Callback<> hit) {
  GamePlayController::Instance().OnEnterPause();
  co_await ProactiveSkillController::Instance().ProactiveSkillPerformance(characterKey, hit);
}

}  // namespace

void Effect_Trigger_Proactive::OnTrigger(const EffectTriggerConditionInfo&) {
  GamePlayController& run = GamePlayController::Instance();
  // Copies, as the effect may have ended by the time that the blow lands.
  const auto hit = [ratio = GetOriginValue(), extras = info.subInfos] { HitAllMonsters(ratio, extras); };
  run.AddToUnpauseUpdateExecuter(PauseAndPerform(CharacterKeyOf(info.type), {run.hero, hit}));
}

}  // namespace lf
