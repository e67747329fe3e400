/*
 * Tells a hold from a tap. A press starts a clock that OnFrame reads, feeding the share of
 * LongPressDuration that has passed to HapticProgress and calling DoHaptic once it is full.
 * DoHaptic sets `handled`, which keeps the release and the click of that same press from the base
 * button.
 */
#include "view/kit/buttons/HapticButton.h"

#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "engine/reflect/Type.h"
#include "services/native/QV_APIController.h"

namespace lf {
namespace {

const RegisterTypes<HapticButton> registered;

constexpr float kGrowth = 0.25f;

}  // namespace

void HapticButton::Describe(Type<HapticButton>& t) {
  t.Base<Button>()
      .Field("onHaptic", &HapticButton::onHaptic)
      .Field("hapticTarget", &HapticButton::hapticTarget)
      .Field("LongPressDuration", &HapticButton::LongPressDuration)
      .Field("itemScale", &HapticButton::itemScale)
      .Field("hapticTransition", &HapticButton::hapticTransition)
      .Field("AnimatorHapticState", &HapticButton::AnimatorHapticState)
      .Field("AnimatorNormalState", &HapticButton::AnimatorNormalState);
}

void HapticButton::OnPointerDown(const PointerEvent& event) {
  Button::OnPointerDown(event);
  pressed = true;
  handled = false;
  pressedTime = Time::UnscaledNow();
}

void HapticButton::OnPointerUp(const PointerEvent& event) {
  if (!handled) Button::OnPointerUp(event);
  ResetValue();
}

void HapticButton::OnPointerExit(const PointerEvent& event) {
  Button::OnPointerExit(event);
  // This ends the hold, and coming back does not resume it, since only a new press sets the flag.
  pressed = false;
}

void HapticButton::OnPointerClick(const PointerEvent& event) {
  // ResetValue leaves `handled` alone, so a click that follows the release is still blocked. The
  // next press clears it.
  if (!handled) Button::OnPointerClick(event);
}

// A button that is hidden under the finger never hears the release.
void HapticButton::OnDisabled() {
  Button::OnDisabled();
  if (pressed) ResetValue();
}

void HapticButton::OnFrame() {
  if (!pressed || !IsInteractable()) return;
  const auto held = static_cast<float>(Time::UnscaledNow() - pressedTime);
  // With the default 0.3 seconds, 0.15 held gives 0.5, and the target stands at 1.125 times
  // itemScale.
  HapticProgress(InverseLerp(0.f, LongPressDuration, held));
  if (held >= LongPressDuration) DoHaptic();
}

void HapticButton::HapticProgress(float progress) {
  progress = Clamp01(progress);
  if (hapticTransition == HapicTransitionType::scale) {
    if (!hapticTarget) return Log::Error("No haptic target is set!");
    // Scales from the resting size and not from the current one, or the growth would compound each
    // frame.
    return hapticTarget->SetLocalScale(itemScale * (1.f + kGrowth * progress));
  }
  Animator* animator = GetComponent<Animator>();
  if (!animator) return Log::Error("{} has no animator", DebugName());
  if (AnimatorHapticState.empty()) return Log::Error("No AnimatorState is set!");
  // The animator is stopped and posed by hand at `progress`. ResetValue lets it run again.
  animator->speed = 0.f;
  animator->PlayAt(AnimatorHapticState, progress);
}

void HapticButton::DoHaptic() {
  ClearState();
  // Clears `pressed`, so OnFrame does not raise the event again while the finger stays down.
  ResetValue();
  handled = true;
  onHaptic.Invoke();
  QV_APIController::VibrationAsPeek();
}

void HapticButton::ResetValue() {
  pressed = false;
  if (hapticTarget) hapticTarget->SetLocalScale(itemScale);
  Animator* animator = GetComponent<Animator>();
  if (!animator) return;
  if (hapticTransition == HapicTransitionType::animator) animator->speed = 1.f;
  if (!AnimatorNormalState.empty()) animator->PlayAt(AnimatorNormalState, 0.f);
}

}  // namespace lf
