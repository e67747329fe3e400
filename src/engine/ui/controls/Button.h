// A control that is tapped.
#pragma once

#include "engine/ui/controls/Selectable.h"

namespace lf {

class Button : public Selectable, public IClickHandler {
 public:
  Event<> onClick;

  // As a tap on it would: nothing happens unless it is active and interactable.
  void Click();

  void OnPointerClick(const PointerEvent& event) override;
  static void Describe(Type<Button>& t);
};

}  // namespace lf
