// The list of all items on the store page.
#pragma once

#include "view/elements/ViewElementLifeCycle.h"

namespace lf {

class UI_TabControl;

// TODO: build the groups from the store's layout.
class UI_StoreScrollRect : public ViewElementLifeCycle, public IViewElementInjectable {
 public:
  void Init() {}
  std::vector<std::string> GetAllBuyableIdInTab(int /*tab*/) const { return {}; }
  void ScrollToDiamond() {}

  Ref<UI_TabControl> tabControl;
};

}  // namespace lf
