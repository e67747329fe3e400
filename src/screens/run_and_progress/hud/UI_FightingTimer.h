// The time that is left in a node with a limit.
#pragma once

#include "view/elements/ViewElementLifeCycle.h"

namespace lf {

// TODO: the text.
class UI_FightingTimer : public ViewElementLifeCycle, public IViewElementInjectable {
 public:
  enum class TimerType { Normal, Warning };

  void SetType(TimerType /*type*/) {}
  void SetTime(float /*t*/) {}
  void HideTimer() {}
};

}  // namespace lf
