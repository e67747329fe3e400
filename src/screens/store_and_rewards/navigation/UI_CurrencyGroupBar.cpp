/*
 * Shows the chosen currency bars, keeps their numbers in step with the balances and answers their
 * buttons. OnStartShow applies showWhich and places the group for a run or for home. From then on
 * OnFixedStep polls the ledger and animates a text only when its amount differs from the last one
 * shown. The gem button leads to the gem packs, by a route that depends on the current page.
 */
#include "screens/store_and_rewards/navigation/UI_CurrencyGroupBar.h"

#include "economy/currency/CurrencyManager.h"
#include "engine/app/Screen.h"
#include "engine/reflect/Type.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/controls/Button.h"
#include "foundation/JuicyText.h"
#include "run/GamePlayController.h"
#include "screens/store_and_rewards/store/UI_StoreScrollRect.h"
#include "view/ViewController.h"
#include "view/kit/UIManager.h"
#include "view/kit/dialogs/UI_MessageBubble.h"
#include "view/kit/toggles/UI_TabControl.h"

namespace lf {
namespace {

const RegisterTypes<UI_CurrencyGroupBar> registered;

constexpr float kCountSeconds = 0.2f;
// A fraction of the screen size: on a screen of 1000 by 2000 the point is 500, 1800.
constexpr Vec2 kStoreTokenOnScreen{0.5f, 0.9f};
constexpr int kStoreTabWithoutGems = 1;

// Remembers the new amount before the animation ends, so the following steps see no difference and
// do not restart it. Going from 100 to 150 starts one animation of 0.2 seconds. A currency that is
// not found leaves the text as it was.
void FollowBalance(CurrencyType kind, JuicyText& text, int& shown) {
  const CurrencyStatus* balance = CurrencyManager::Instance().GetCurrency(kind);
  if (!balance || balance->amount == shown) return;
  shown = balance->amount;
  text.SetNumberAnimation(shown, kCountSeconds);
}

}  // namespace

void UI_CurrencyGroupBar::Describe(Type<UI_CurrencyGroupBar>& t) {
  using Self = UI_CurrencyGroupBar;
  t.Base<ViewElementLifeCycle>()
      .Field("showWhich", &Self::showWhich)
      .Field("runOffset", &Self::runOffset)
      .Field("notInRun", &Self::notInRun)
      .Field("iapBar", &Self::iapBar)
      .Field("starDustBar", &Self::starDustBar)
      .Field("coinBar", &Self::coinBar)
      .Field("currencyIAPText", &Self::currencyIAPText)
      .Field("currencyStarDustText", &Self::currencyStarDustText)
      .Field("currencyCoinText", &Self::currencyCoinText)
      .Field("currencyIAPBtn", &Self::currencyIAPBtn)
      .Field("currencyStarDustBtn", &Self::currencyStarDustBtn)
      .Field("btn_CurrencyListOpen", &Self::btn_CurrencyListOpen)
      .Field("isMessageBubbleDown", &Self::isMessageBubbleDown)
      .Field("iapTarget", &Self::iapTarget)
      .Field("coinTarget", &Self::coinTarget)
      .Field("elseTarget", &Self::elseTarget);
}

void UI_CurrencyGroupBar::OnCreated() {
  ViewElementLifeCycle::OnCreated();
  currencyIAPBtn->onClick.Add(this, [this] { OpenGemPacks(); });
  currencyStarDustBtn->onClick.Add(this, [this] { NameStarDust(); });
  btn_CurrencyListOpen->onClick.Add(this, [] { UIManager::Instance().OnCurrencyListOpenButton(); });
}

// Store tokens have no bar to aim at and get a fixed place on the screen. Star dust has no case of
// its own and goes to elseTarget with the remaining kinds.
Vec3 UI_CurrencyGroupBar::GetCurrencyPosition(CurrencyType type) const {
  switch (type) {
    case CurrencyType::Coin: return coinTarget->Position();
    case CurrencyType::IAP: return iapTarget->Position();
    case CurrencyType::StoreToken: return {Screen::Size() * kStoreTokenOnScreen, 0.f};
    default: return elseTarget->Position();
  }
}

void UI_CurrencyGroupBar::OnStartShow() {
  const auto showIf = [this](ViewElement& bar, CurrencyShow flag) {
    // Each bar is tested by its own bit: a showWhich of 9 is IAP (1) with COIN (8), so the star
    // dust bar leaves. Unwanted bars are told to leave because an earlier show may have opened
    // them.
    if ((showWhich & flag) != CurrencyShow::None)
      bar.OnShow(true);
    else
      bar.OnLeave(false, true);
  };
  showIf(*iapBar, CurrencyShow::IAP);
  showIf(*starDustBar, CurrencyShow::STARDUST);
  showIf(*coinBar, CurrencyShow::COIN);
  PlaceForRunOrHome();
}

void UI_CurrencyGroupBar::PlaceForRunOrHome() {
  const GamePlayController* run = GamePlayController::Existing();
  // Without a controller the group counts as being at home. This is worked out at each show, so a
  // run that starts while the bars are up does not move them until the next one.
  const bool isInRun = run && run->isGaming;
  GetRect().SetAnchoredPosition(isInRun ? runOffset : Vec2(0.f));
  for (const Ref<SceneObject>& part : notInRun) part->SetActive(!isInRun);
}

void UI_CurrencyGroupBar::OnStartLeave() {
  for (const Ref<ViewElement>& bar : {iapBar, starDustBar, coinBar}) bar->OnLeave(false, true);
}

void UI_CurrencyGroupBar::OnFixedStep() {
  // Unique elements are made before the ledger is loaded.
  if (!iapBar->IsShowed() && !starDustBar->IsShowed() && !coinBar->IsShowed()) return;
  // One visible bar is enough to update all three texts, hidden ones included. While all are
  // hidden the last amounts stay, so a balance that changed meanwhile is animated after the next
  // show.
  FollowBalance(CurrencyType::IAP, *currencyIAPText, lastIap);
  FollowBalance(CurrencyType::StarDust, *currencyStarDustText, lastStar);
  FollowBalance(CurrencyType::Coin, *currencyCoinText, lastCoin);
}

void UI_CurrencyGroupBar::OpenGemPacks() {
  const ViewController& pages = ViewController::Instance();
  // Away from the store the packs come as an overlay. On the store page itself the code below
  // scrolls to them instead.
  if (pages.currentViewPage->name != ViewPages::Store) return UIManager::ShowOverlay(ViewPages::PurchaseDiamondPackBox);
  UI_StoreScrollRect& store = *Ref(pages.GetInjectionInstance<UI_StoreScrollRect>());
  // The switch must come before the scroll, since this tab has no gems to scroll to. On another
  // tab it is skipped, as it would lead away from them.
  if (store.tabControl->currentSelectedToggleIndex == kStoreTabWithoutGems) store.tabControl->SwitchTab();
  store.ScrollToDiamond();
}

void UI_CurrencyGroupBar::NameStarDust() {
  using Pointer = UI_MessageBubble::TriPosition;
  // The pointer is opposite to the bubble's side: a bubble below the button points up at it.
  UI_MessageBubble::Show(CurrencyManager::Instance().GetCurrency(CurrencyType::StarDust)->DisplayName(),
                         currencyStarDustBtn->GetRect(), isMessageBubbleDown ? Pointer::Up : Pointer::Down);
}

}  // namespace lf
