/*
 * Ties visual objects to outside signals: clip events, the passing of time, animator states and
 * the hero's position. The components don't depend on each other. The event receiver needs its
 * actions registered before a clip sends their names, while the others run from their own
 * lifecycle hooks.
 */
#include "run/listeners/SceneBehaviours.h"

#include "engine/animation/Animator.h"
#include "engine/reflect/Type.h"
#include "engine/render/ParticleSystem.h"
#include "run/GamePlayController.h"
#include "run/hero/Hero.h"

namespace lf {
namespace {

const RegisterTypes<AnimationEventReceiver, SelfDestruct, AutoDestroySelf_BehaviourState, Effect_InvisibleWall>
    registered;

// The exchange stands first so that the state is stored on every call, also when nothing plays.
// Touches of no, yes, yes, no, yes flash on the second and the fifth call only.
void PlayOnFirstTouch(ParticleSystem& flash, bool& wasTouching, bool isTouching) {
  if (!std::exchange(wasTouching, isTouching) && isTouching) flash.Play();
}

}  // namespace

void AnimationEventReceiver::Describe(Type<AnimationEventReceiver>& t) {
  t.Method("SendEvent", &AnimationEventReceiver::SendEvent);
}

void AnimationEventReceiver::RegAction(const std::string& name, Callback<> action) {
  // emplace keeps the existing entry when the name is taken. An object that registers its actions
  // again has to call Init first.
  if (!actionQuery.emplace(name, std::move(action)).second) Throw("The action {} is registered already", name);
}

void AnimationEventReceiver::SendEvent(const std::string& name) {
  const auto action = actionQuery.find(name);
  // A name without an action is logged and skipped, so a clip may carry an event that nobody
  // handles.
  if (action == actionQuery.end()) return Log::Error("沒有名為 [{}] 的註冊動作。", name);
  action->second();
}

void SelfDestruct::Describe(Type<SelfDestruct>& t) { t.Field("selfdestruct_in", &SelfDestruct::selfdestruct_in); }

void AutoDestroySelf_BehaviourState::Describe(Type<AutoDestroySelf_BehaviourState>& t) {
  using Self = AutoDestroySelf_BehaviourState;
  t.Field("state", &Self::state);
}

void AutoDestroySelf_BehaviourState::OnCreated() {
  Object().RequireComponent<Animator>().stateExited.Add(this, [this](const std::string& left) {
    // The name must match exactly. With state left empty or misspelt, the object stays.
    if (left == state) Destroy(&Object());
  });
}

void Effect_InvisibleWall::Describe(Type<Effect_InvisibleWall>& t) {
  using Self = Effect_InvisibleWall;
  t.Field("effectWallLeft", &Self::effectWallLeft).Field("effectWallRight", &Self::effectWallRight);
}

void Effect_InvisibleWall::OnFrame() {
  const Hero* hero = GamePlayController::Instance().hero.Get();
  // Without a hero the touch flags keep their last values.
  if (!hero) return;
  const float x = hero->GetTransform().Position().x;
  const float edge = GamePlayController::GameSize().x;
  // The field is centred on x = 0. Equality counts as a touch, so a hero held exactly on the edge
  // still sets off the flash.
  PlayOnFirstTouch(*effectWallLeft, isTouchLeft, x <= -edge);
  PlayOnFirstTouch(*effectWallRight, isTouchRight, x >= edge);
}

}  // namespace lf
