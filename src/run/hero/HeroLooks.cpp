/*
 * Drives what the player sees of the hero: animator states, trails, and the scale, shake and
 * colours of the body. The short effects are routines that change a value frame by frame and put
 * it at rest when they end. Hit, invincibility and heal effects each keep their task, so a new one
 * disposes of the one still running. The flashes all write the material's black colour, whose
 * resting value is black, so flashes of different kinds that overlap overwrite each other.
 */
#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ShapeRenderers.h"
#include "engine/tween/Tween.h"
#include "foundation/easing/PerlinShaker.h"
#include "run/GamePlayController.h"
#include "run/hero/Hero.h"
#include "run/hero/HeroView.h"
#include "run/items/GoldDigger.h"
#include "run/visuals/FlyingObjectTrailLine.h"
#include "run/visuals/MeshGhostShadow.h"
#include "run/visuals/SpriteHPBar.h"

namespace lf {
namespace {

// Effect views go on playing while the hero is hidden, only far out of sight.
constexpr Vec3 kOutOfSight{0.f, -1000000.f, 0.f};
constexpr float kHitShakeMotion = 50.f;

}  // namespace

void Hero::SetViewEnable(bool isEnable) {
  bodyMeshRenderer->SetEnabled(isEnable);
  GamePlayController::Instance().goldDiggerInstance->SetVisible(isEnable);
  effectViewRoot->GetTransform().SetLocalPosition(isEnable ? Vec3(0.f) : kOutOfSight);
}

void Hero::SetHPBarAvailable(bool isAvailable, bool isShowDenominator) {
  spriteHPBar->isShowDenominator = isShowDenominator;
  spriteHPBar->SetIsShow(isAvailable);
}

void Hero::SetMaterialBlackColor(Color c) { bodyMeshRenderer->material.black = c; }

void Hero::SetMaterialTintColor(Color c) { bodyMeshRenderer->material.color = c; }

void Hero::SwitchGhostTrail(bool show) { heroView->ghostShadow->SetEnabled(show); }

void Hero::SwitchGhostTrailDelay(bool show, float delayTime) {
  // No handle is kept, so a call that is waiting cannot be cancelled from here: it overrides any
  // SwitchGhostTrail made during the delay.
  DelayedCall(delayTime, {this, [this, show] { SwitchGhostTrail(show); }});
}

void Hero::SwitchTrailObject(bool show) {
  trailScript->SetEnabled(show);
  trailRenderer->SetEnabled(show);
  // Cleared on showing as well as hiding, so that a trail shown again does not start with points
  // from where the hero was before.
  trailScript->ClearAllPoints();
}

void Hero::SetAnimatorSpeed(float speed) { viewAnimator->speed = speed; }
void Hero::ResetAnimationToIdle() { viewAnimator->Play("Fly"); }
void Hero::PlayFlyDownTransitionOut() { viewAnimator->Play("FlyDown_TransitionOut"); }
void Hero::PlayFlyUpTransitionIn() { viewAnimator->Play("FlyUp_TransitionIn"); }
void Hero::PlayFlyUpAnimation() { viewAnimator->Play("FlyUp"); }
void Hero::PlayFlyDownAnimation() { viewAnimator->Play("FlyDown"); }
void Hero::EndFallJump() { viewAnimator->SetBool("fall", true); }

void Hero::TriggerAttackAnimation() {
  viewAnimator->SetTrigger("attack");
  if (viewAnimator->CurrentState() == "Attack") viewAnimator->SetTrigger("immiIdle");
}

void Hero::PlayGetCoinViewEffect(Vec3 position) { getCoinPar->PlayAt(position); }

void Hero::OnHitReaction(float damage) {
  // Two reactions at once would both write the view's scale. The one disposed of never reaches its
  // closing reset, but the new one sets the scale from its first frame and does the reset itself.
  hitReactionTask.Dispose();
  hitReactionTask = RegistTask(HitReaction(damage));
}

Routine Hero::HitReaction(float damage) {
  Transform& view = viewTransform->GetTransform();
  // No pulse up to 1% of the maximum HP, and the full one from 1.5%.
  const float startScale = Lerp(1.f, getHitScale, (damage / std::max(GetHp(), 1.f) - 0.01f) * 200.f);
  // The shake runs apart from this routine, so one begun by a reaction that was cut short may
  // still be going. That is why its handle is a member and not a local.
  hitShake.Stop();
  hitShake = PerlinShaker::ShakePosition(view, getHitShakeMagnetude, getHitDuration, kHitShakeMotion, false, false);
  for (float progress = 0.f; progress < 1.f; progress += Time::Delta() / getHitDuration) {
    view.SetLocalScale(Lerp(startScale, 1.f, Eased(Ease::OutCubic, progress)));
    co_await NextFrame();
  }
  // The shake is stopped before the position is reset, or it could move the view off its origin
  // again.
  hitShake.Stop();
  view.SetLocalPosition(Vec3(0.f));
  view.SetLocalScale(1.f);
}

void Hero::PlayInvinvibleFlashAnimation(float duration) {
  invincibleTask.Dispose();
  invincibleTask = RegistTask(InvincibleFlash(duration));
}

Routine Hero::InvincibleFlash(float duration) {
  for (float timer = duration; timer > 0.f; timer -= Time::Delta()) {
    // Counts down in slices of flashDuration, and odd slices are high. With slices of 0.1 s, 0.25
    // s left is slice 3 and high, 0.15 s is slice 2 and low, and 0.05 s is slice 1 and high. The
    // last slice is thus high for any duration.
    SetMaterialBlackColor(CeilToInt(timer / flashDuration) % 2 == 1 ? getHitShineHigh : getHitShineLow);
    co_await NextFrame();
  }
  SetMaterialBlackColor(Color::Black());
}

void Hero::PlayHealFlashAnimation() {
  healTask.Dispose();
  healTask = RegistTask(ColorFlash(shineColor_heal, shineTime_heal));
}

// Hands the routine to the caller to run. Unlike the heal flash, no task is kept here, so a second
// coin flash does not end the first.
Routine Hero::CoinFlashAnimation() { return ColorFlash(coinShineColor, coinShineTime); }

Routine Hero::ColorFlash(Color color, float time) {
  for (float progress = 0.f; progress < 1.f; progress += Time::Delta() / time) {
    // OutQuad fades fast at first: halfway through the time, three quarters of the way to black is
    // done.
    SetMaterialBlackColor(Lerp(color, Color::Black(), Eased(Ease::OutQuad, progress)));
    co_await NextFrame();
  }
  SetMaterialBlackColor(Color::Black());
}

Routine Hero::FadeAnimation(float from, float target, float time) {
  // Switched on first, since a fade in may start from a hidden body.
  bodyMeshRenderer->SetEnabled(true);
  for (float elapsed = 0.f; elapsed < time; elapsed += Time::Delta()) {
    SetMaterialTintColor(Color::White().WithAlpha(Lerp(from, target, Eased(Ease::OutQuad, elapsed / time))));
    co_await NextFrame();
  }
  // Sets the exact end value, which the loop stops short of. With a time of zero the loop is
  // skipped and this line alone does the change.
  SetMaterialTintColor(Color::White().WithAlpha(target));
  // Comparing with exactly zero works because target is the caller's own value and not an
  // interpolated one. Any other target, however faint, leaves the body renderer on.
  const bool isVisible = target != 0.f;
  heroView->SwitchHideOnSpecialStageObjsActive(isVisible);
  bodyMeshRenderer->SetEnabled(isVisible);
}

}  // namespace lf
