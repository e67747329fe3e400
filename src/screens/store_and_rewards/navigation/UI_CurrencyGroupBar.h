// The player's gems, star dust and coins along the top of the screen. The home pages carry one of these; the one that
// is fetched by type belongs to the overlay "CurrencyBar", which lies over dialogs and runs.
#pragma once

#include <array>
#include <vector>

#include "economy/currency/CurrencyType.h"
#include "view/elements/ViewElementLifeCycle.h"

namespace lf {

class Button;
class JuicyText;

LF_ENUM(CurrencyShow, None = 0, IAP = 1, STARDUST = 2, STORETOKEN = 4, COIN = 8);
LF_FLAG_OPERATORS(CurrencyShow)

class UI_CurrencyGroupBar : public ViewElementLifeCycle, public IViewElementInjectable {
 public:
  using CurrencyShow = lf::CurrencyShow;

  // The bars of the next show. Store tokens have none.
  CurrencyShow showWhich = CurrencyShow::None;
  // Where the bars stand while a run is going, from where they stand at home, so that they lie clear of the run's own
  // counters and buttons; and what a run does without.
  Vec2 runOffset{0.f};
  std::vector<Ref<SceneObject>> notInRun;

  static void Describe(Type<UI_CurrencyGroupBar>& t);

  // Where on the screen a reward of that kind flies to.
  Vec3 GetCurrencyPosition(CurrencyType type) const;

  void OnStartShow() override;
  void OnStartLeave() override;

 protected:
  void OnCreated() override;

 private:
  // The amounts shown start at one that no balance has, so that the first step writes every text.
  static constexpr int kNothingShown = -1;

  void OnFixedStep() override;
  void PlaceForRunOrHome();
  void OpenGemPacks();
  void NameStarDust();

  Ref<ViewElement> iapBar;
  Ref<ViewElement> starDustBar;
  Ref<ViewElement> coinBar;
  Ref<JuicyText> currencyIAPText;
  Ref<JuicyText> currencyStarDustText;
  Ref<JuicyText> currencyCoinText;
  Ref<Button> currencyIAPBtn;
  Ref<Button> currencyStarDustBtn;
  Ref<Button> btn_CurrencyListOpen;
  bool isMessageBubbleDown = true;
  Ref<Transform> iapTarget;
  Ref<Transform> coinTarget;
  Ref<Transform> elseTarget;

  int lastIap = kNothingShown;
  int lastStar = kNothingShown;
  int lastCoin = kNothingShown;
};

}  // namespace lf
