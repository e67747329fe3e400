// Shows how to steer at the start of the first two chapters, until the player does.
#pragma once

#include "view/elements/ViewElementLifeCycle.h"

namespace lf {

class CanvasGroup;

class UI_PlayControlMoveTutorial : public ViewElementLifeCycle {
 public:
  Ref<CanvasGroup> canvasGroup;

  static void Describe(Type<UI_PlayControlMoveTutorial>& t);

  void OnStartShow() override;
  void OnStartLeave() override { Hide(); }

 private:
  void Hide();
  Routine DisplayView();

  RoutineHandle routine;
};

}  // namespace lf
