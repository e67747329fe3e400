// The boxes that ask before a purchase. Each is the element "PurchaseConfirmBox" of an overlay, closes itself when the
// purchase has succeeded, and stays open when it fails.
#pragma once

#include <string>
#include <vector>

#include "view/elements/ViewElementPools.h"

namespace lf {

class Button;
class Buyable;
class LimitTimePackCountDownText;
class Localize;
class Text;

class UI_PurchaseConfirmBoxGeneric : public Component, public IViewElementLifeCycle {
 public:
  Ref<Localize> btnText;  // shows the price
  Ref<Button> buyBtn;
  Ref<Button> leaveBtn;
  Ref<LimitTimePackCountDownText> limitTimePackText;  // optional

  static void Describe(Type<UI_PurchaseConfirmBoxGeneric>& t);
  // From just before a box shows until it has left.
  static bool IsBuyableConfirmWorking();

  // `OnCancel` runs when the leave button has closed the box.
  virtual void SetData(const std::string& page, SceneObject& itemBtn, Callback<> OnBuy, Callback<> OnCancel);
  // Refused, with false, while an overlay is coming or going.
  bool Close();

  void OnBeforeShow() override;
  void OnStartLeave() override;

 protected:
  Ref<Buyable> buyable;

 private:
  Routine CloseWhenStill();

  std::string viewPage;
  RoutineHandle closing;
};

// Shows a copy of the item, and lists its prizes.
class UI_PurchaseConfirmBox : public UI_PurchaseConfirmBoxGeneric {
 public:
  Ref<SceneObject> itemRoot;
  Ref<Localize> desText;

  static void Describe(Type<UI_PurchaseConfirmBox>& t);
  void SetData(const std::string& page, SceneObject& itemBtn, Callback<> OnBuy, Callback<> OnCancel) override;

 private:
  void ShowCopy();

  Ref<SceneObject> itemCopy;
};

// Shows a pack's discount and a tile for each thing in it. A free pack cannot be turned down.
class UI_PurchaseConfirmBoxGiftPack : public UI_PurchaseConfirmBoxGeneric {
 public:
  Ref<SceneObject> packItemTemplate;
  Ref<SceneObject> packItemTemplateChest;
  Ref<SceneObject> root;
  Ref<Localize> title;
  Ref<Text> discountTip;
  Ref<Text> deletePrice;

  static void Describe(Type<UI_PurchaseConfirmBoxGiftPack>& t);
  // What stands before a colon becomes a smaller first line.
  static std::string SplitTitle(const std::string& text);
  void SetData(const std::string& page, SceneObject& itemBtn, Callback<> OnBuy, Callback<> OnCancel) override;

 private:
  std::vector<Ref<SceneObject>> items;
};

// Shows a reward box for each currency that comes with a feature.
class UI_PurchaseConfirmBoxRewardBox : public UI_PurchaseConfirmBoxGeneric {
 public:
  Ref<ViewElement> rewardBox;
  Ref<SceneObject> rewardBoxRoot;
  Ref<SceneObject> rewardBoxGroup;

  static void Describe(Type<UI_PurchaseConfirmBoxRewardBox>& t);
  void SetData(const std::string& page, SceneObject& itemBtn, Callback<> OnBuy, Callback<> OnCancel) override;

 private:
  ViewElementRequestedPool rewardBoxPool;
};

// Names the price in its question.
class UI_PurchaseConfirmBoxSimple : public UI_PurchaseConfirmBoxGeneric {
 public:
  Ref<Localize> titleParameter;

  static void Describe(Type<UI_PurchaseConfirmBoxSimple>& t);
  void SetData(const std::string& page, SceneObject& itemBtn, Callback<> OnBuy, Callback<> OnCancel) override;
};

// An overlay with a few store items of its own, titled by their terms.
class UI_PurchaseDailyPackBox : public Component, public IViewElementLifeCycle {
 public:
  std::vector<Ref<Buyable>> buyables;
  std::string viewPage;

  static void Describe(Type<UI_PurchaseDailyPackBox>& t);
  void OnStartShow() override;
  void Close();
};

}  // namespace lf
