// The bar of tabs along the bottom of the home pages.
#pragma once

#include "view/elements/ViewElementLifeCycle.h"

namespace lf {

// TODO: the tabs, their locks and the page changes.
class UI_NavigationBar : public ViewElementLifeCycle, public IViewElementInjectable {
 public:
  // Whether a navigation started.
  bool GoToPage(int /*page*/) { return false; }
};

}  // namespace lf
