// The small components of the store page and of the offers elsewhere.
#pragma once

#include "view/elements/ViewElementLifeCycle.h"

namespace lf {

class Button;
class Buyable;
class HorizontalLayout;
class IBuyableTimeFormatable;
class JuicyText;
class LayoutElement;
class LocalizeParams;
class Text;

// A row of items, which grows to make room for their discount bars.
class UI_StoreColumn : public Component {
 public:
  Ref<LayoutElement> layoutElement;
  Ref<HorizontalLayout> horizontalLayoutGroup;
  float originLayoutElementHight = 450.f;
  float originHorizontalLayoutGroupTop = 24.f;
  float hightFix_highLightColorBar = 50.f;

  static void Describe(Type<UI_StoreColumn>& t);
  void heightFix();
  void ResetHeightFix() { SetExtraHeight(0.f); }

 private:
  void SetExtraHeight(float extra);
};

// Counts down an offer. Without one it switches its object off.
class LimitTimePackCountDownText : public Component {
 public:
  Ref<Text> text;
  bool isSimpleFormat = false;  // only the largest unit

  static void Describe(Type<LimitTimePackCountDownText>& t);
  void SetBuyableTimeFormatable(IBuyableTimeFormatable* source);

 private:
  void OnFrame() override { Refresh(); }
  void Refresh();

  Ref<IBuyableTimeFormatable> buyableTimeFormatable;
};

// Lets the store page point to a free item that is scrolled out of view.
class UI_VisableDetactTagret : public Component {
 public:
  Buyable& GetBuyable() const;

 private:
  void OnCreated() override;
};

// A button that spends gems, after asking.
class UI_BtnIAP : public Component {
 public:
  int consume = 100;

  static void Describe(Type<UI_BtnIAP>& t);
  void SetConsumeAmount(int amount);
  // `onClick` hears whether the gems were spent. It replaces the button's listeners.
  void RegisrateEvent(Callback<bool> onClick);
  bool IsInteractable() const;
  void SetInteractable(bool interactable);

 private:
  Button& GetButton() const;
  void Ask(Callback<bool> onClick);
};

// Shows the player's gems, and opens the gem packs when it is pressed.
class UI_DiamondBar : public Component {
 public:
  Ref<JuicyText> currencyIAPText;
  Ref<Button> btn;

  static void Describe(Type<UI_DiamondBar>& t);

 private:
  void OnCreated() override;
  void OnFixedStep() override;

  int lastIap = -1;
};

}  // namespace lf
