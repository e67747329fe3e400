// Offers a fallen hero one more life.
#pragma once

#include "view/elements/ViewElementLifeCycle.h"

namespace lf {

// TODO: the offer.
class UI_ContinueDialog : public ViewElementLifeCycle, public IViewElementInjectable {
 public:
  static void Show(Callback<bool> callback) { callback(false); }
};

}  // namespace lf
