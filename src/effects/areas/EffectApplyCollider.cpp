/*
 * Runs one use of an effect area, from its activation to its return to the pool. After the pool's
 * Init and the caller's OnActive, each contact is filtered by owner, kind of object and retrigger
 * interval before the effects go to EffectManager. The update moves the area and ends it on a
 * timeout or a hit, as its flags say. OnDeactive then switches the colliders off and starts a
 * delayed task that hands the area back to ColliderTriggerManager.
 */
#include "effects/areas/EffectApplyCollider.h"

#include "app/audio/AudioController.h"
#include "effects/EffectManager.h"
#include "effects/areas/ColliderTriggerManager.h"
#include "effects/views/EffectViewBase.h"
#include "engine/core/Time.h"
#include "engine/reflect/Type.h"
#include "run/GamePlayController.h"
#include "run/hero/Hero.h"
#include "run/movement/StageObjectMovement.h"
#include "run/objects/MonsterBase.h"

namespace lf {
namespace {

const RegisterTypes<EffectApplyCollider> registered;

template <class Flags>
bool Has(Flags flags, Flags flag) {
  return (flags & flag) != Flags::None;
}

}  // namespace

void EffectApplyCollider::AudioInfo::Describe(Type<AudioInfo>& t) {
  t.Field("triggerTarget", &AudioInfo::triggerTarget).Field("audioName", &AudioInfo::audioName);
}

void EffectApplyCollider::Describe(Type<EffectApplyCollider>& t) {
  t.Field("applyTargetType", &EffectApplyCollider::applyTargetType)
      .Field("deactiveTrigger", &EffectApplyCollider::deactiveTrigger)
      .Field("colls", &EffectApplyCollider::colls)
      .Field("effectViews", &EffectApplyCollider::effectViews)
      .Field("onApplyAudio", &EffectApplyCollider::onApplyAudio)
      .Field("disableColliderDelay", &EffectApplyCollider::disableColliderDelay)
      .Field("destroyAfterDisableDelay", &EffectApplyCollider::destroyAfterDisableDelay)
      .Field("retriggerInterval", &EffectApplyCollider::retriggerInterval);
}

// This only reports the flag. The update below acts on the other two, so ending the area for this
// one is up to whoever asks.
bool EffectApplyCollider::IsReceiveEffectDeactiveTrigger() const {
  return Has(deactiveTrigger, DeactiveTrigger::OnEffectTrigger);
}

const std::vector<Ref<Collider>>& EffectApplyCollider::GetColls() {
  // The fallback is stored, so the component is looked up once and later calls find the list
  // filled.
  if (colls.empty()) colls.push_back(&Object().RequireComponent<Collider>());
  return colls;
}

// Called by the pool at each request. It leaves useNumber alone, which must keep counting across
// uses for old end tasks to recognise that they are late.
void EffectApplyCollider::Init() {
  ignoreList.clear();
  isActive = false;
  timeCounter = -1.f;
  stageObjectMovement = GetComponent<StageObjectMovement>();
}

void EffectApplyCollider::OnActive() {
  ignoreList.clear();
  for (const auto& view : effectViews) view->OnStart();
  for (const auto& view : effectViews) view->OnActive();
  for (const auto& collider : GetColls()) collider->SetEnabled(true);
  isActive = true;
  isHit = false;
  timeCounter = disableColliderDelay;
}

void EffectApplyCollider::OnDeactive() {
  // The exchange lets only the first call through. A timeout and a hit in the same update both
  // lead here, and a second pass would start a second end task.
  if (!std::exchange(isActive, false)) return;
  Object().SetParent(ColliderTriggerManager::Instance().activeTransform.Get());
  for (const auto& collider : GetColls()) collider->SetEnabled(false);
  for (const auto& view : effectViews) view->OnDeactive();
  OnEnd();
}

void EffectApplyCollider::OnEnd() {
  // Not one of this object's own tasks: it must go on when the area hangs below an owner that is switched off.
  GamePlayController::Instance().AddToUpdateExecuter(EndTask(useNumber));
}

Routine EffectApplyCollider::EndTask(int use) {
  co_await Seconds(destroyAfterDisableDelay);
  // The area may have been recovered, and even handed out again, during the wait. A task started
  // at use 3 finds 4 then and leaves the new use alone.
  if (use != useNumber) co_return;
  for (const auto& view : effectViews) view->OnEnd();
  ColliderTriggerManager::Instance().RecoveryObject(*this);
}

void EffectApplyCollider::OnGamePlayUpdate(float deltaTime) {
  if (stageObjectMovement) stageObjectMovement->OnMove(deltaTime);
  if (isActive && Has(deactiveTrigger, DeactiveTrigger::OnTimeout)) {
    // With a delay of 0.5 and updates of 0.2 seconds the counter goes 0.3, 0.1, -0.1, so the third
    // update ends the area.
    timeCounter -= deltaTime;
    if (timeCounter <= 0.f) OnDeactive();
  }
  // A contact only sets isHit and the area ends here, so several objects touched before this
  // update are all affected.
  if (isHit && Has(deactiveTrigger, DeactiveTrigger::OnTriggerHit)) OnDeactive();
}

void EffectApplyCollider::OnTriggerEnter(Collider& other) {
  if (!owner || !owner->IsAlive()) {
    Log::Info("Owner({}) 已死，{}無法產生效果", owner ? Owner(owner).DebugName() : "null", Object().name);
    return;
  }
  const Ref<Hero>& hero = GamePlayController::Instance().hero;
  const bool isHero = hero && hero->coll.Get() == &other;
  if (!isHero && other.Object().tag != "StageObject") return;
  // The gate comes before the check of the target type, so contacts with objects that this area
  // does not affect are recorded too.
  if (!PassesRetriggerGate(other.Object())) {
    Log::Info("CD中: {}", other.Object().name);
    return;
  }

  if (isHero && Has(applyTargetType, ApplyTargetType::Hero)) {
    ApplyTo(*hero, ApplyTargetType::Hero);
  } else if (auto* monster = other.GetComponent<MonsterBase>();
             monster && Has(applyTargetType, ApplyTargetType::Monster)) {
    ApplyTo(*monster, ApplyTargetType::Monster);
  }
}

// The first contact passes and stores -1, so the second passes as well and stores its time. With
// an interval of 1, contacts at 5.0, 5.1, 5.6 and 6.2 give pass, pass, refused, pass. A refused
// contact does not move the stored time.
bool EffectApplyCollider::PassesRetriggerGate(SceneObject& object) {
  const auto [entry, isFirstContact] = ignoreList.try_emplace(&object, -1.f);
  if (isFirstContact) return true;
  float& lastTime = entry->second;
  if (lastTime >= 0.f && Time::Now() - lastTime < retriggerInterval) return false;
  lastTime = Time::Now();
  return true;
}

void EffectApplyCollider::ApplyTo(IEffectableObject& target, ApplyTargetType targetType) {
  EffectManager& manager = EffectManager::Instance();
  if (owner == &target && !Has(applyTargetType, ApplyTargetType::Owner)) {
    // The owner is spared, but the added bit picks another sound. For a hero 4 becomes 5, and
    // since the sounds are compared for equality, an entry for Hero alone stays silent.
    targetType |= ApplyTargetType::Owner;
  } else if (target.IsAlive() && manager.GetEffectSum(target, EffectType::Invincible) <= 0.f) {
    isHit = true;
    // A copy: a lethal hit may send this area back to the pool, which empties its list.
    manager.AddRequestedEffects(target, std::vector(effects));
  }
  for (const AudioInfo& sound : onApplyAudio) {
    if (sound.triggerTarget == targetType) AudioController::Instance().PlayOneShot(sound.audioName);
  }
}

}  // namespace lf
