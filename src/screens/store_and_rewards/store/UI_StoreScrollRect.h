// The list of all items on the store page.
#pragma once

#include "view/elements/ViewElementLifeCycle.h"

namespace lf {

// TODO: build the groups from the store's layout.
class UI_StoreScrollRect : public ViewElementLifeCycle, public IViewElementInjectable {
 public:
  void Init() {}
};

}  // namespace lf
