// A part of the run's HUD that lies where the power-up station's cards rise through the screen. It fades while they
// pass, so that it hides none of their words, and lets taps through to them meanwhile.
#pragma once

#include "engine/scene/Component.h"

namespace lf {

class CanvasGroup;

class UI_StepAsideForBlessingCards : public Component {
 public:
  Ref<CanvasGroup> group;

  static void Describe(Type<UI_StepAsideForBlessingCards>& t);

 private:
  void OnFrame() override;

  bool isAside = false;
};

}  // namespace lf
