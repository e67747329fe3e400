// Offers one more chest after a run, for an advertisement or for free.
#pragma once

#include "economy/chests/ChestSetting.h"
#include "view/elements/ViewElementLifeCycle.h"

namespace lf {

class Button;
class Buyable;
class Figure;
class Localize;

class UI_RedeemChest : public Component, public IViewElementLifeCycle, public IViewElementInjectable {
 public:
  Ref<Localize> title;
  Ref<Localize> btnText;
  Ref<Button> confirmBtn;
  Ref<Button> leaveBtn;
  Ref<Figure> chestFigure;
  // The store item that makes every such chest free, and its manual-only element.
  Ref<ViewElement> buyableViewElement;
  Ref<Buyable> buyable;

  static void Describe(Type<UI_RedeemChest>& t);

  // Before showing the overlay. `onFinish` hears once whether the chest was taken.
  void SetRedeem(AdType adType, const ChestSetting::ChestSettingDetail& offered, Callback<bool> onFinish);
  void RefreshView();
  void ClosePage();

  void OnBeforeShow() override;
  void OnBeforeLeave() override;
  void OnStartShow() override { RefreshView(); }

 protected:
  void OnCreated() override;

 private:
  void OnClick();
  void AdResult(RewardResult result);
  void OnBuyResult(bool bought);
  void Finish(bool isRedeemed);

  Callback<bool> OnFinish;
  AdType redeemAdType = AdType::None;
  ChestSetting::ChestSettingDetail chest;
  bool hasResult = false;  // the one try at confirming is used up
  bool isFinished = false;
};

}  // namespace lf
