// How a stage object flashes and flinches.
#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "engine/render/WorldRenderer.h"
#include "engine/tween/Tweens.h"
#include "run/objects/StageObject.h"

namespace lf {
namespace {

constexpr float kFlinchSeconds = 0.2f;

}  // namespace

// Looks the animator up anew on each call, so a view swapped under viewTransform is picked up at
// once. Null when there is no view, the view has no child, or its first child has no Animator;
// callers must test it.
Animator* StageObject::ViewAnimator() const {
  return viewTransform && viewTransform->ChildCount() > 0 ? viewTransform->Child(0)->GetComponent<Animator>() : nullptr;
}

// Searches the view while no live renderer is cached and keeps what it finds, so later colour
// changes skip the search. Inactive children count too, so a hidden body can still be coloured.
WorldRenderer* StageObject::BodyRenderer() const {
  if (!bodyMeshRenderer && viewTransform) {
    bodyMeshRenderer = viewTransform->GetComponentInChildren<WorldRenderer>(Search::IncludeInactive);
  }
  return bodyMeshRenderer.Get();
}

void StageObject::SetAnimatorSpeedRatio(float ratio) {
  animatorSpeedRatio = ratio;
  RefreshAnimatorSpeed();
}

void StageObject::RefreshAnimatorSpeed() {
  if (Animator* animator = ViewAnimator()) animator->speed = pauseSpeedRatio * animatorSpeedRatio;
}

void StageObject::SetMaterialBlackColor(Color color) {
  if (WorldRenderer* body = BodyRenderer()) body->material.black = color;
}

void StageObject::SetMaterialColor(Color color) {
  if (WorldRenderer* body = BodyRenderer()) body->material.color = color;
}

void StageObject::SetShine(float strength) { SetMaterialBlackColor(Lerp(Color::Black(), shineColor, strength)); }

void StageObject::SetHealShine(float strength) {
  SetMaterialBlackColor(Lerp(Color::Black(), healShineColor, strength));
}

// Stops the running flash first; otherwise two routines would write the same colour in each frame.
void StageObject::PlayGetHitFlashAnimation() {
  getHitTask.Dispose();
  getHitTask = RegistTask(GetHitFlash());
}

Routine StageObject::GetHitFlash() {
  for (float progress = 0.f; progress < 1.f;) {
    progress += Time::Delta() / shineTime;
    SetShine(Eased(Ease::OutQuad, progress));
    co_await NextFrame();
  }
  SetShine(0.f);
}

void StageObject::PlayHealFlashAnimation() {
  healTask.Dispose();
  healTask = RegistTask(HealFlash());
}

// Each way takes twice shineTime, since progress grows by 0.5 / shineTime a second: with shineTime
// at 0.1 the glow rises for 0.2 s and fades for 0.2 s.
Routine StageObject::HealFlash() {
  const float rate = 0.5f / shineTime;
  float progress = 0.f;
  while (progress < 1.f) {
    progress += Time::Delta() * rate;
    SetHealShine(Eased(Ease::OutQuad, progress));
    co_await NextFrame();
  }
  while (progress > 0.f) {
    progress -= Time::Delta() * rate;
    SetHealShine(Eased(Ease::InQuad, progress));
    co_await NextFrame();
  }
  SetHealShine(0.f);
}

void StageObject::OnHitReaction(float /*damage*/) {
  if (Animator* animator = ViewAnimator()) {
    animator->SetTrigger("getHit");
    if (animator->CurrentState() == "GetHit") animator->SetTrigger("immiIdle");
  }
  Transform& view = viewTransform->GetTransform();
  // Ends an earlier flinch before starting the next, so that quick hits don't leave two tweens
  // pulling at one view. Both new tweens end at rest, at local position 0 and scale 1.
  CompleteTweens(&view);
  TweenLocalMove(view, Vec3(0.f), kFlinchSeconds).From(Vec3(0.f, hitBackOffset, 0.f)).SetEase(Ease::OutCubic);
  TweenScale(view, 1.f, kFlinchSeconds).From(hitScale).SetEase(Ease::OutSine);
}

}  // namespace lf
