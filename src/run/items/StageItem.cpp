/*
 * Turns closeness to the hero into a death, and the death into a pick. OnGamePlayUpdate measures
 * the distance and calls OnDied; DyingPerformance then runs the animation, the delayed pick and
 * the particle side by side. Pick raises the condition that the item's effects answer to.
 */
#include "run/items/StageItem.h"

#include "app/audio/AudioController.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/Type.h"
#include "run/GamePlayController.h"
#include "run/hero/Hero.h"
#include "run/visuals/ParticleManager.h"

namespace lf {
namespace {
const RegisterTypes<StageItem> registered;
}

void StageItem::Describe(Type<StageItem>& t) {
  t.Base<StageObject>()
      .Field("pickRange", &StageItem::pickRange)
      .Field("pickDelayTime", &StageItem::pickDelayTime)
      .Field("pickParticle", &StageItem::pickParticle)
      .Field("pickParticleDelayTime", &StageItem::pickParticleDelayTime)
      .Field("dyingPerformanceType", &StageItem::dyingPerformanceType)
      .Field("playSoundOn", &StageItem::playSoundOn)
      .Field("pickSoundEvent", &StageItem::pickSoundEvent);
}

void StageItem::Init() {
  StageObject::Init();
  hpCurrent = 1.f;
  // Picking goes by distance in OnGamePlayUpdate, so the item needs no contacts.
  Coll().SetEnabled(false);
  isPicked = false;
}

void StageItem::OnGamePlayUpdate(float deltaTime) {
  StageObject::OnGamePlayUpdate(deltaTime);
  const Hero* hero = GamePlayController::Instance().hero.Get();
  if (hero && IsHeroInPickRange(hero->GetTransform().Position())) OnDied();
}

bool StageItem::IsHeroInPickRange(Vec3 heroPosition) const {
  return Distance(GetTransform().Position(), heroPosition) < pickRange;
}

void StageItem::Pick() {
  // Set before the condition is raised, so whatever reacts to it already reads IsPicked() as true.
  isPicked = true;
  RaiseCondition(ActiveCondition::OnOwnerBePicked, GamePlayController::Instance().HeroEffectableObject());
  PlaySFX(PlaySoundOn::Pick);
}

// Callers name the moment they stand for, and only the one chosen in playSoundOn is heard. An item
// set to Particle without a pickParticle stays silent, because PlayPickParticle returns before it
// gets here.
void StageItem::PlaySFX(PlaySoundOn emitFrom) {
  if (emitFrom == playSoundOn && !pickSoundEvent.empty()) AudioController::Instance().PlayOneShot(pickSoundEvent);
}

// Both delays start together instead of adding up: with pickDelayTime 0.5 and
// pickParticleDelayTime 0.2, the particle shows 0.3 s before the pick.
Routine StageItem::DyingPerformance() {
  TaskExecutor sideBySide;
  sideBySide.Add(AnimatePick());
  sideBySide.Add(PickAfterDelay());
  sideBySide.Add(PlayPickParticle());
  co_await sideBySide.RunToEnd();
}

Routine StageItem::AnimatePick() {
  if (dyingPerformanceType == DyingPerformanceType::ImmediatelyDestroy) {
    co_await NextFrame();
    co_return;
  }
  const Ref<Animator> animator = ViewAnimator();
  animator->SetTrigger("died");
  while (animator->NormalizedTime() >= 1.f) co_await NextFrame();
}

Routine StageItem::PickAfterDelay() {
  co_await Seconds(pickDelayTime);
  Pick();
  // Raised after Pick, so listeners find the item picked and its condition raised.
  TriggerStageObjectListener(IStageObjectListenerTriggersType::OnAfterPick);
}

Routine StageItem::PlayPickParticle() {
  if (pickParticle == ParticleType::None) co_return;
  co_await Seconds(pickParticleDelayTime);
  ParticleManager::Instance().PlayOneShot(pickParticle, GetTransform().Position());
  PlaySFX(PlaySoundOn::Particle);
}

}  // namespace lf
