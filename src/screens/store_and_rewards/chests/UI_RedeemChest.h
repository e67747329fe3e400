// Offers one more chest after a run.
#pragma once

#include "economy/chests/ChestSetting.h"
#include "view/elements/ViewElementLifeCycle.h"

namespace lf {

// TODO: the offer.
class UI_RedeemChest : public Component, public IViewElementLifeCycle, public IViewElementInjectable {
 public:
  // `onFinish` hears whether the chest was taken.
  void SetRedeem(AdType /*adType*/, const ChestSetting::ChestSettingDetail& /*chest*/, Callback<bool> onFinish) {
    onFinish(false);
  }
};

}  // namespace lf
