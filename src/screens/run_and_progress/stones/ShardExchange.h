// Turning pieces that belong to no stone into the shards of one that the player picks, one for one.
#pragma once

#include "progression/stones/StoneStatus.h"
#include "view/elements/ViewElementLifeCycle.h"
#include "view/elements/ViewElementPools.h"

namespace lf {

class Button;
class Figure;
class Image;
class Localize;
class ParticleSystem;
class Slider;
class Text;
class UI_ProgressBar;
class UiGradient;

// The list of owned stones for a prize of universal pieces. A tile opens the confirmation.
class UI_ChromaticShardSelectWindow : public Component, public IViewElementLifeCycle, public IViewElementInjectable {
 public:
  int exchangeAmount = 0;

  static void Describe(Type<UI_ChromaticShardSelectWindow>& t);

  // `onComplete` gets true once the shards are granted. It is not called if the player backs out.
  void Show(int amount, Callback<bool> onComplete);
  void RefreshView();
  void OnStartShow() override { RefreshView(); }

 protected:
  void OnCreated() override;

 private:
  friend class UI_ChromaticShardConfirm;

  Ref<ViewElement> stoneBoxViewElement;
  ViewElementRequestedPool viewElementRequestedPool;
  Ref<Button> backBtn;
  Ref<SceneObject> scrollViewContent;
  Callback<bool> OnComplete;
  bool isOwed = false;  // each Show pays once
};

class UI_ChromaticShardConfirm : public Component, public IViewElementLifeCycle, public IViewElementInjectable {
 public:
  static void Describe(Type<UI_ChromaticShardConfirm>& t);

  void SetStone(std::shared_ptr<StoneStatus> picked, int shards);
  void RefreshView();
  void Confirm();
  // Back to the list.
  void ClosePage();
  void OnStartShow() override { RefreshView(); }

 protected:
  void OnCreated() override;

 private:
  void ShowAmounts();

  Ref<Button> leaveBtn;
  Ref<Button> confirmBtn;
  Ref<Text> beforeText;
  Ref<Text> afterText;
  Ref<Text> barText;
  Ref<Image> icon;
  Ref<Slider> barSlider;
  Ref<Slider> barPreviewSlider;
  Ref<SceneObject> rankEffectDesBox;
  Ref<ViewElement> abalityTextViewElement;
  Ref<SceneObject> abalityTextRoot;
  ViewElementRequestedPool abalityViewElementPool;
  Ref<UiGradient> rankBar;
  Ref<UiGradient> rankBg;
  Ref<Localize> stoneName;
  Ref<Figure> skeleton;
  std::shared_ptr<StoneStatus> stone;
  int amount = 0;
};

// Spends universal pieces that the player holds. No screen opens it yet.
class UI_UniversalPieceBox : public ViewElementLifeCycle, public IViewElementInjectable {
 public:
  static void Describe(Type<UI_UniversalPieceBox>& t);

  // The shards to make. Set before the overlay is shown.
  void SetCurrency(CurrencyType kind) { currency = kind; }
  void RefreshView();
  void ChangePiece();
  // One step up or down: by ones up to 5, by fives up to 20, then by twenties.
  static int GetChangeAmount(int originalAmount, bool sign);

  void OnBeforeShow() override { changeAmount = 1; }
  void OnStartShow() override { RefreshView(); }

 protected:
  void OnCreated() override;

 private:
  void SetAmount(int wanted);
  void CheckCanExchange();

  Ref<Button> plusBtn;
  Ref<Button> minusBtn;
  Ref<Button> changeBtn;
  Ref<Button> leaveBtn;
  Ref<Text> amountText;
  Ref<Image> targetCurrencyIcon;
  Ref<UI_ProgressBar> universalPieceProgressBar;
  Ref<UI_ProgressBar> targetCurrencyProgressBar;
  Ref<ParticleSystem> convertPar;
  CurrencyType currency = CurrencyType::Stone01;
  int maxChangeAmount = 999;
  int changeAmount = 1;
};

}  // namespace lf
