// The battle pass page: the tokens held, the time left, and a row for each step.
#pragma once

#include <vector>

#include "view/elements/ViewElementPools.h"

namespace lf {

class Button;
class LocalizeParams;
class Text;
class UI_BattlePassRow;

class UI_BattlePassWindow : public Component, public IViewElementLifeCycle, public IViewElementInjectable {
 public:
  static void Describe(Type<UI_BattlePassWindow>& t);

  void RefreshView();
  // Opens the purchase of the special pass.
  void ShowBuyWindow();

  void OnStartShow() override { RefreshView(); }

 private:
  void OnCreated() override;
  void SetupRow(int progress);

  Ref<Button> passBuyBtn;
  Ref<SceneObject> passOwnedMark;
  Ref<Button> infoBtn;
  Ref<ViewElement> row;
  Ref<ViewElement> rowBig;  // for every fifth step
  Ref<SceneObject> root;
  Ref<Text> amountText;
  Ref<LocalizeParams> timeParams;

  ViewElementRequestedPool rowPool;
  ViewElementRequestedPool bigRwoPool;
  std::vector<Ref<UI_BattlePassRow>> cachedRow;
};

// Tells how long the season still runs, on other pages.
class UI_ShowBattlePassLeftTime : public ViewElementLifeCycle {
 public:
  static void Describe(Type<UI_ShowBattlePassLeftTime>& t);
  void OnStartShow() override;

 private:
  Ref<Text> text;
};

}  // namespace lf
