// Makes tabs of the toggles below its object, numbered in their order there. Each show opens the default tab.
#pragma once

#include <vector>

#include "view/elements/ViewElementLifeCycle.h"

namespace lf {

class Toggle;

class UI_TabControl : public Component, public IViewElementLifeCycle {
 public:
  int defaultSelectToggle = 0;
  int currentSelectedToggleIndex = 0;
  Event<> OnTabChange;

  // The number of tabs.
  int MaxToggleIndex() const { return static_cast<int>(toggles.size()); }
  // To the next tab, and from the last to the first.
  void SwitchTab();
  void ChangeTo(int index);

  void OnStartShow() override;
  static void Describe(Type<UI_TabControl>& t);

 protected:
  void OnCreated() override;

 private:
  std::vector<Ref<Toggle>> toggles;
};

}  // namespace lf
