/*
 * Lets stage objects react in a fight to the triggers their owner raises. HpStepListener turns
 * falling hit points into whole steps and passes the count to a subclass, which throws out
 * children or switches the collider off. The other two wait for one trigger each: one throws out
 * children, the other starts the entry dive. Children from both spawners go through ThrowOutChild.
 */
#include "run/listeners/StageObjectListeners.h"

#include "engine/physics/Collider.h"
#include "engine/reflect/Type.h"
#include "run/GamePlayController.h"
#include "run/hero/Hero.h"
#include "run/objects/MonsterBase.h"

namespace lf {
namespace {

using Trigger = IStageObjectListenerTriggersType;

// HpStepListener is absent because it is abstract; only its subclasses can be put on an object.
const RegisterTypes<SpawnStageObjectOnGetAttack, DisableColliderOnGetDamaged, SpawnStageObjectOnTrigger, EnterAttack>
    registered;

// Spawns at the parent's position, then bounces the child away by a random reset distance and
// eases it sideways, so that children don't stay stacked on one spot.
StageObject& ThrowOutChild(StageObjectEnum kind, Vec3 position) {
  StageObject& child = *GamePlayController::Instance().SpawnStageObject(kind, position);
  child.BounceBack_Reset_Random(StageObject::spawn_Reset_Distance_Min, StageObject::spawn_Reset_Distance_Max);
  child.EaseXRandomDodgePlayer(child.GetBounceDuration_Reset(1.f));
  return child;
}

}  // namespace

void HpStepListener::Describe(Type<HpStepListener>& t) {
  t.Field("triggerRatioInterval", &HpStepListener::triggerRatioInterval);
}

void HpStepListener::On_StageObjectListenerTrigger(Trigger triggerType, std::optional<float> value) {
  // A new life starts from full hit points; a share kept from the last one would delay the first
  // step.
  if (triggerType == Trigger::OnAfterInit) lastHPIndex = 1.f;
  // Attacks that did no damage, or carry no value, can't take a step.
  if (triggerType != Trigger::OnAfterGetAttack || value.value_or(0.f) <= 0.f) return;
  const float hpRatio = GetStageObject().GetHpRatio();
  // With an interval of 0.1, a fall from 1 to 0.75 is 2.5 intervals and counts as 2 steps. The
  // interval must be above zero.
  const int steps = FloorToInt((lastHPIndex - hpRatio) / triggerRatioInterval);
  // Healing gives a negative count and leaves lastHPIndex alone, so regained points have to be
  // lost again before the next step.
  if (steps <= 0) return;
  OnStepsLost(steps);
  // Measures on from the actual share, not from the last full step: after acting at 0.75 the next
  // step comes at about 0.65, and the spare half interval is dropped.
  lastHPIndex = hpRatio;
}

void SpawnStageObjectOnGetAttack::Describe(Type<SpawnStageObjectOnGetAttack>& t) {
  using Self = SpawnStageObjectOnGetAttack;
  t.Base<HpStepListener>()
      .Field("stageObjectTypes", &Self::stageObjectTypes)
      .Field("spawnStageObjectLevel", &Self::spawnStageObjectLevel);
}

void SpawnStageObjectOnGetAttack::On_StageObjectListenerTrigger(Trigger triggerType, std::optional<float> value) {
  // Stricter than the base, which would quietly ignore an attack without a value.
  if (triggerType == Trigger::OnAfterGetAttack && !value) Throw("Damage Value Shouldn't be Null");
  HpStepListener::On_StageObjectListenerTrigger(triggerType, value);
}

void SpawnStageObjectOnGetAttack::OnStepsLost(int steps) {
  // Each step throws out the whole list: two steps with three types make six children.
  for (int i = 0; i < steps; ++i) SpawnChildMonster(spawnStageObjectLevel);
}

void SpawnStageObjectOnGetAttack::SpawnChildMonster(int level) {
  for (StageObjectEnum kind : stageObjectTypes) ThrowOutChild(kind, GetTransform().Position()).SetLevel(level);
}

// One lost step or several have the same result, so the count is ignored.
void DisableColliderOnGetDamaged::OnStepsLost(int) { GetStageObject().Coll().SetEnabled(false); }

void SpawnStageObjectOnTrigger::Describe(Type<SpawnStageObjectOnTrigger>& t) {
  using Self = SpawnStageObjectOnTrigger;
  t.Field("triggerType", &Self::triggerType).Field("stageObjectTypes", &Self::stageObjectTypes);
}

void SpawnStageObjectOnTrigger::On_StageObjectListenerTrigger(Trigger raised, std::optional<float>) {
  if (raised != triggerType) return;
  for (StageObjectEnum kind : stageObjectTypes) ThrowOutChild(kind, GetTransform().Position());
}

void EnterAttack::On_StageObjectListenerTrigger(Trigger triggerType, std::optional<float>) {
  if (triggerType != Trigger::OnAfterInit) return;
  const Vec3 at = GetTransform().Position();
  const Vec3 heroAt = GamePlayController::Instance().hero->GetTransform().Position();
  // Both points keep the monster's own x, which makes the dive vertical; only the end point takes
  // the hero's height and depth. It needs a living hero and a MonsterBase on the same object.
  Object().RequireComponent<MonsterBase>().StartAttackProccess(Vec3(at.x, moveY, at.z), Vec3(at.x, heroAt.y, heroAt.z));
}

}  // namespace lf
