/*
 * Carries out what a scripted monster does on entering a state, at once or spread over time. The
 * stay states share one OnEnter, which puts the monster in place, deals out positions and queues
 * an Action for each setting; OnUpdate then drives the queue, and the state can be left once it is
 * finished. Adding effects and playing particles happen wholly in OnEnter, so those states let go
 * immediately. The boss's death starts a performance that is advanced in OnUpdate and holds the
 * state until it ends.
 */
#include "run/states/ActionStates.h"

#include "effects/EffectManager.h"
#include "effects/areas/ColliderTriggerManager.h"
#include "effects/areas/EffectApplyCollider.h"
#include "engine/core/TypeName.h"
#include "engine/reflect/Type.h"
#include "foundation/helpers/RandomHelpers.h"
#include "run/GamePlayController.h"
#include "run/movement/MovementVariants.h"
#include "run/objects/EmitLineWarning.h"
#include "run/states/StatableMonster.h"
#include "run/visuals/ParticleManager.h"

namespace lf {
namespace {
// StageObjectStayState is absent because it is abstract; its fields reach the shoot and spawn
// states through their Base call.
const RegisterTypes<StageObjectState_StayShoot, StageObjectState_StaySpawnStageObject, StageObjectState_AddEffect,
                    StageObjectState_PlayParticleByManager, StageObjectState_BasicBossDyingPerformance>
    registered;
}

void StageObjectStayState::Describe(Type<StageObjectStayState>& t) {
  using Self = StageObjectStayState;
  t.Base<StageObjectStateBase>()
      .Field("stateDuration", &Self::stateDuration)
      .Field("stayPos", &Self::stayPos)
      .Field("positions", &Self::positions);
}

void StageObjectStayState::OnEnter() {
  controller->GetTransform().SetPosition(stayPos);
  controller->GetTransform().SetRotation(FromEuler(Vec3(0.f)));
  // The state may be entered again, so tasks left from an earlier visit must go before new ones
  // are queued.
  executor.Clear();
  // Has to come before the loop below, which would never end if there were no positions to append.
  if (positions.empty()) Throw("{} 填入的座標數為空", TypeName(typeid(*this)));

  // Works on a copy, so the shuffle leaves the configured order alone. Whole sets are appended
  // until there are enough: 3 positions for 5 actions make 6 places, of which a random one stays
  // unused.
  std::vector<Vec3> places = positions;
  while (places.size() < ActionCount()) places.insert(places.end(), positions.begin(), positions.end());
  ArrayUtilitys::Shuffle(places);
  for (size_t i = 0; i < ActionCount(); ++i) executor.Add(Action(i, places[i]));
  // Linger is one more task in the queue, so it sets the shortest stay: with the last action at 2
  // s and a stateDuration of 3, the state is done at 3 s.
  executor.Add(Linger());
}

Routine StageObjectStayState::Linger() { co_await Seconds(stateDuration); }

void StageObjectState_StayShoot::SpawnSetting::Describe(Type<SpawnSetting>& t) {
  t.Field("colliderTriggerId", &SpawnSetting::colliderTriggerId)
      .Field("attackRatio", &SpawnSetting::attackRatio)
      .Field("angle", &SpawnSetting::angle)
      .Field("shootDelay", &SpawnSetting::shootDelay)
      .Field("effects", &SpawnSetting::effects);
}

void StageObjectState_StayShoot::Describe(Type<StageObjectState_StayShoot>& t) {
  using Self = StageObjectState_StayShoot;
  t.Base<StageObjectStayState>()
      .Field("onShootEndStateId", &Self::onShootEndStateId)
      .Field("shootSettings", &Self::shootSettings);
}

Routine StageObjectState_StayShoot::Action(size_t index, Vec3 position) {
  // This reference is held across the wait, so shootSettings must not be resized while the state
  // runs. The index is in range because ActionCount is the size of the same list.
  const SpawnSetting& shot = shootSettings[index];
  co_await Seconds(shot.shootDelay);

  EffectApplyCollider& bullet = ColliderTriggerManager::Instance().RequestObject(shot.colliderTriggerId, *controller);
  bullet.owner = controller;
  bullet.GetTransform().SetPosition(position);
  // Both components are optional. Where a bullet has both, they get the same angle, so the warning
  // line points along the flight.
  if (auto* flight = bullet.GetComponent<XAngleMovement>()) flight->angle = shot.angle;
  if (auto* warning = bullet.GetComponent<EmitLineWarning>()) warning->StartEmitLineWaring(position, shot.angle);

  // A copy, because the damage is added for this shot alone; adding it to the setting would pile
  // up one more entry at each shot.
  std::vector<EffectInfo> effects = shot.effects;
  // The damage is rounded down and travels as the effect's level: a ratio of 0.5 with an attack of
  // 25 gives 12. A result of 0 adds no damage effect, so the bullet carries only the configured
  // ones.
  if (const int damage = FloorToInt(shot.attackRatio * static_cast<float>(controller->GetAtk())); damage > 0) {
    effects.push_back({.type = EffectType::Trigger_HitSelf_Constant,
                       .level = damage,
                       .deactiveCondition = DeactiveCondition::AfterActive});
  }
  bullet.SetEffects(std::move(effects));
  // Comes last, when the owner, the place and the effects have been set.
  bullet.OnActive();
}

void StageObjectState_StaySpawnStageObject::SpawnSetting::Describe(Type<SpawnSetting>& t) {
  t.Field("stageObjectType", &SpawnSetting::stageObjectType)
      .Field("spawnAmount", &SpawnSetting::spawnAmount)
      .Field("spawnDelay", &SpawnSetting::spawnDelay);
}

void StageObjectState_StaySpawnStageObject::Describe(Type<StageObjectState_StaySpawnStageObject>& t) {
  using Self = StageObjectState_StaySpawnStageObject;
  t.Base<StageObjectStayState>()
      .Field("onSpawnEndStateId", &Self::onSpawnEndStateId)
      .Field("stageObjectLevel", &Self::stageObjectLevel)
      .Field("bounceBackDistanceRange", &Self::bounceBackDistanceRange)
      .Field("stageObjectGivePowerRatio", &Self::stageObjectGivePowerRatio)
      .Field("spawnSetting", &Self::spawnSetting);
}

Routine StageObjectState_StaySpawnStageObject::Action(size_t index, Vec3 position) {
  const SpawnSetting& group = spawnSetting[index];
  co_await Seconds(group.spawnDelay);
  // The whole group appears at one point in the same frame; the random throw and the sideways ease
  // then spread it out. An amount of 0 spawns nothing, but its delay still counts towards the end
  // of the state.
  for (int i = 0; i < group.spawnAmount; ++i) {
    StageObject& minion = *GamePlayController::Instance().SpawnStageObject(group.stageObjectType, position);
    minion.BounceBack_Reset_Random(bounceBackDistanceRange.x, bounceBackDistanceRange.y);
    // The ease is timed by the minion's own reset distance, not by the distance just drawn from
    // the range.
    minion.EaseXRandomDodgePlayer(minion.GetBounceDuration_Reset(1.f));
    minion.SetLevel(stageObjectLevel);
    minion.SetOverrideSkillPowerAmount(stageObjectGivePowerRatio);
  }
}

void StageObjectState_AddEffect::Describe(Type<StageObjectState_AddEffect>& t) {
  using Self = StageObjectState_AddEffect;
  t.Base<StageObjectStateBase>()
      .Field("nextStateId", &Self::nextStateId)
      .Field("effects", &Self::effects)
      .Field("onStateEnter", &Self::onStateEnter);
}

void StageObjectState_AddEffect::OnEnter() {
  EffectManager::Instance().AddEffects(*controller, effects, {"StageObjectState"});
  PlayAudios(onStateEnter);
}

void StageObjectState_PlayParticleByManager::ParticleSetting::Describe(Type<ParticleSetting>& t) {
  t.Field("particleType", &ParticleSetting::particleType).Field("particleScale", &ParticleSetting::particleScale);
}

void StageObjectState_PlayParticleByManager::Describe(Type<StageObjectState_PlayParticleByManager>& t) {
  using Self = StageObjectState_PlayParticleByManager;
  t.Base<StageObjectStateBase>()
      .Field("onEndStateId", &Self::onEndStateId)
      .Field("particleSettings", &Self::particleSettings);
}

// Uses the monster's position at the moment of entry and one scale for all three axes. The state
// doesn't wait for the particles to finish.
void StageObjectState_PlayParticleByManager::OnEnter() {
  for (const auto& [type, scale] : particleSettings) {
    ParticleManager::Instance().PlayOneShot(type, controller->GetTransform().Position(), Vec3(scale));
  }
}

void StageObjectState_BasicBossDyingPerformance::Describe(Type<StageObjectState_BasicBossDyingPerformance>& t) {
  using Self = StageObjectState_BasicBossDyingPerformance;
  t.Base<StageObjectStateBase>()
      .Field("onPerformanceEndStateId", &Self::onPerformanceEndStateId)
      .Field("killAllMonsterOnDied", &Self::killAllMonsterOnDied)
      .Field("dieShakeCurve", &Self::dieShakeCurve);
}

// Play hands back a task that OnUpdate must keep resuming; its end releases the state. OnClear
// aborts the show, which covers a state that is cleared before then.
void StageObjectState_BasicBossDyingPerformance::OnEnter() {
  performance = show.Play(controller, dieShakeCurve, killAllMonsterOnDied);
}

}  // namespace lf
