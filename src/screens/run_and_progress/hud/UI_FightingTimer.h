// The clock of a stage that must be won in time. It is hidden until it is given a time.
#pragma once

#include <string>

#include "view/elements/ViewElementLifeCycle.h"

namespace lf {

class Text;

class UI_FightingTimer : public ViewElementLifeCycle, public IViewElementInjectable {
 public:
  enum class TimerType { Normal, Warning };

  Ref<Text> text;

  static void Describe(Type<UI_FightingTimer>& t);

  bool IsShow() const;
  void SetType(TimerType type);
  // In seconds.
  void SetTime(float t);
  void SetTimeText(const std::string& time);
  void ShowTimer();
  void HideTimer();
};

}  // namespace lf
