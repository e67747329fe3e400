// A button that can also be held: it grows under the finger, then raises its own event and buzzes in place of a click.
#pragma once

#include <string>

#include "engine/ui/controls/Button.h"

namespace lf {

class HapticButton : public Button {
 public:
  LF_NESTED_ENUM(HapicTransitionType, scale, animator);

  Event<> onHaptic;
  Ref<Transform> hapticTarget;
  float LongPressDuration = 0.3f;  // real seconds
  Vec3 itemScale{1.f};             // the target's scale at rest
  HapicTransitionType hapticTransition = HapicTransitionType::scale;
  std::string AnimatorHapticState;
  std::string AnimatorNormalState;

  // Shows how far the hold has come, from 0 to 1.
  void HapticProgress(float progress);
  void DoHaptic();
  void ResetValue();

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnPointerExit(const PointerEvent& event) override;
  void OnPointerClick(const PointerEvent& event) override;

  static void Describe(Type<HapticButton>& t);

 protected:
  void OnDisabled() override;

 private:
  void OnFrame() override;

  bool pressed = false;
  bool handled = false;  // this press has been a hold, so it is no click
  double pressedTime = 0.0;
};

}  // namespace lf
