/*
 * Gives the store page and other offers their small working parts: row heights, countdowns,
 * free-item tracking, gem buttons and the gem counter. A countdown is handed its source once and
 * redraws itself from it every frame. A gem button asks through the message box, spends on a yes
 * and passes the result to its owner, while a separate routine keeps the currency bar on screen
 * beside the question. The gem counter is told nothing and compares the balance on each fixed
 * step. Tracked items look up the store page whenever they need it, because it may not be there.
 */
#include "screens/store_and_rewards/store/StoreWidgets.h"

#include <algorithm>

#include "economy/currency/CurrencyManager.h"
#include "economy/store/parts/BuyablePlugins.h"
#include "engine/reflect/Type.h"
#include "engine/text/Localize.h"
#include "engine/text/Text.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/layout/LayoutGroup.h"
#include "foundation/JuicyText.h"
#include "screens/store_and_rewards/navigation/UI_CurrencyGroupBar.h"
#include "screens/store_and_rewards/store/UI_StoreScrollRect.h"
#include "view/Overlays.h"
#include "view/ViewController.h"
#include "view/kit/dialogs/UI_MessageBox.h"

namespace lf {
namespace {

const RegisterTypes<UI_StoreColumn, LimitTimePackCountDownText, UI_VisableDetactTagret, UI_BtnIAP, UI_DiamondBar>
    registered;

constexpr float kGemCountSeconds = 0.2f;

std::string Unit(int count, const char* term) { return std::to_string(count) + Localization::Translate(term); }

// Seconds appear only when `Minutes()` is 0, so a span with nothing left still gives a text, with
// 0 seconds.
std::string MinutesOrSeconds(TimeSpan span) {
  return span.Minutes() > 0 ? Unit(span.Minutes(), "TimeFormat_Minute") : Unit(span.Seconds(), "TimeFormat_Second");
}

// Takes the largest unit above zero and drops the rest: with `Days()` 1 and `Hours()` 5 only the
// one day is shown.
std::string SimpleCountdown(TimeSpan span) {
  if (span.Days() > 0) return Unit(span.Days(), "TimeFormat_Day");
  return span.Hours() > 0 ? Unit(span.Hours(), "TimeFormat_Hour") : MinutesOrSeconds(span);
}

// Each unit, the first too, comes after the gap that the language sets between units.
std::string FullCountdown(TimeSpan span) {
  const std::string gap(Localization::UnitGap());
  // Days and hours are left out when zero, but the last unit is always added, so the offer's text
  // never lacks a time. `Days()` 1, `Hours()` 0 and `Minutes()` 20 give one day and 20 minutes.
  std::string time;
  if (span.Days() > 0) time += gap + Unit(span.Days(), "TimeFormat_Day");
  if (span.Hours() > 0) time += gap + Unit(span.Hours(), "TimeFormat_Hour");
  return Localization::Translate("Store/TimeLimitOfferTip", {{"time", time + gap + MinutesOrSeconds(span)}});
}

// Null when no store page is present; callers must check.
UI_StoreScrollRect* StorePage() { return ViewController::Instance().GetInjectionInstance<UI_StoreScrollRect>(); }

// The bar goes with the message box, however that is closed.
Routine ShowGemsWhileAsking() {
  const ViewController& pages = ViewController::Instance();
  const auto showOnlyGems = [&pages] {
    if (auto* bar = pages.GetInjectionInstance<UI_CurrencyGroupBar>())
      bar->showWhich = UI_CurrencyGroupBar::CurrencyShow::IAP;
  };
  // A bar that is already up belongs to someone else. Returning here also skips the `Leave` at the
  // end, which would take that bar away.
  if (pages.IsOverPageLive(ViewPages::CurrencyBar, true)) co_return;
  co_await ViewController::OverlayPageChanger().SetPage(ViewPages::CurrencyBar).OnStart(&pages, showOnlyGems).Show();
  co_await While([&pages] { return pages.IsOverPageLive(ViewPages::MessageBox); });
  Overlays::Leave(ViewPages::CurrencyBar);
}

}  // namespace

void UI_StoreColumn::Describe(Type<UI_StoreColumn>& t) {
  t.Field("layoutElement", &UI_StoreColumn::layoutElement)
      .Field("horizontalLayoutGroup", &UI_StoreColumn::horizontalLayoutGroup)
      .Field("originLayoutElementHight", &UI_StoreColumn::originLayoutElementHight)
      .Field("originHorizontalLayoutGroupTop", &UI_StoreColumn::originHorizontalLayoutGroupTop)
      .Field("hightFix_highLightColorBar", &UI_StoreColumn::hightFix_highLightColorBar);
}

// One active bar among the row's items is enough to raise the whole row, and several bars raise it
// no further.
void UI_StoreColumn::heightFix() {
  const bool hasBar = std::ranges::any_of(Object().GetComponentsInChildren<Buyable>(), [](const Buyable* item) {
    return item->HighLightColorBar && item->HighLightColorBar->IsActiveSelf();
  });
  SetExtraHeight(hasBar ? hightFix_highLightColorBar : 0.f);
}

// Works from the stored original sizes, not the current ones, so repeated calls never add up. With
// the default values an extra of 50 gives a height of 500 and a top padding of 74, and an extra of
// 0 brings back 450 and 24.
void UI_StoreColumn::SetExtraHeight(float extra) {
  layoutElement->preferredHeight = originLayoutElementHight + extra;
  horizontalLayoutGroup->padding.y = originHorizontalLayoutGroupTop + extra;
}

void LimitTimePackCountDownText::Describe(Type<LimitTimePackCountDownText>& t) {
  t.Field("text", &LimitTimePackCountDownText::text)
      .Field("isSimpleFormat", &LimitTimePackCountDownText::isSimpleFormat);
}

// A null source is allowed and switches the object off. The direct refresh sets visibility and
// text at once, without waiting for the next frame.
void LimitTimePackCountDownText::SetBuyableTimeFormatable(IBuyableTimeFormatable* source) {
  buyableTimeFormatable = source;
  Refresh();
}

void LimitTimePackCountDownText::Refresh() {
  Object().SetActive(static_cast<bool>(buyableTimeFormatable));
  if (!buyableTimeFormatable) return;
  const TimeSpan left = buyableTimeFormatable->GetLeftTimeSpan();
  text->SetText(isSimpleFormat ? SimpleCountdown(left) : FullCountdown(left));
}

Buyable& UI_VisableDetactTagret::GetBuyable() const { return Object().RequireComponent<Buyable>(); }

// The item is tracked from the start of its showing to the start of its leaving. The page is
// looked up at each event, and without one the event is ignored.
void UI_VisableDetactTagret::OnCreated() {
  GetBuyable().OnStartShowHandler.Add(this, [this] {
    if (UI_StoreScrollRect* page = StorePage()) page->RegisterVisableDetactTarget(*this);
  });
  GetBuyable().OnStartLeaveHandler.Add(this, [this] {
    if (UI_StoreScrollRect* page = StorePage()) page->UnRegisterVisableDetactTarget(*this);
  });
}

void UI_BtnIAP::Describe(Type<UI_BtnIAP>& t) { t.Field("consume", &UI_BtnIAP::consume); }

Button& UI_BtnIAP::GetButton() const { return Object().RequireComponent<Button>(); }
bool UI_BtnIAP::IsInteractable() const { return GetButton().IsInteractable(); }
void UI_BtnIAP::SetInteractable(bool interactable) { GetButton().SetInteractable(interactable); }

void UI_BtnIAP::SetConsumeAmount(int amount) {
  consume = amount;
  if (auto* parameters = GetComponentInChildren<LocalizeParams>()) parameters->SetParameter("iap", consume);
}

void UI_BtnIAP::RegisrateEvent(Callback<bool> onClick) {
  SetConsumeAmount(consume);
  // Makes a second registration replace the first; otherwise one press would ask, and could
  // charge, twice.
  GetButton().onClick.RemoveAllListeners();
  GetButton().onClick.Add(this, [this, onClick] { Ask(onClick); });
}

// Reads `consume` when the button is pressed, so a price set after registration counts. `onClick`
// receives the result of the spending itself, not of the earlier check in `canPay`. On a no it is
// not called at all.
void UI_BtnIAP::Ask(Callback<bool> onClick) {
  const Callback<> spend(
      this, [this, onClick] { onClick(CurrencyManager::Instance().ConsumeCurrency(CurrencyType::IAP, consume, {})); });
  const bool canPay = CurrencyManager::Instance().VerifyCurrencyEnough(CurrencyType::IAP, consume);
  UI_MessageBox::Show({}, Localization::Translate("IAP_Confirm_Msg", {{"iap", std::to_string(consume)}}),
                      {{"Yes", spend, UI_MessageBox::BtnColor::Green, canPay}, {"No"}});
  // Not on this button, which its owner may destroy in `onClick`.
  StartRoutineFor(&ViewController::Instance(), ShowGemsWhileAsking());
}

void UI_DiamondBar::Describe(Type<UI_DiamondBar>& t) {
  t.Field("currencyIAPText", &UI_DiamondBar::currencyIAPText).Field("btn", &UI_DiamondBar::btn);
}

void UI_DiamondBar::OnCreated() {
  btn->onClick.Add(this, [] { Overlays::Show(ViewPages::PurchaseDiamondPackBox); });
}

void UI_DiamondBar::OnFixedStep() {
  const CurrencyStatus* gems = CurrencyManager::Instance().GetCurrency(CurrencyType::IAP);
  // `lastIap` starts at -1, so even a first balance of 0 differs from it and gets drawn. While the
  // currency is not available yet, the next step tries again.
  if (!gems || gems->amount == lastIap) return;
  // Recorded before the animation starts, so that each change starts it once and not on every step
  // while it runs.
  lastIap = gems->amount;
  currencyIAPText->SetNumberAnimation(lastIap, kGemCountSeconds);
}

}  // namespace lf
