/*
 * Decides whether a purchase starts at once or asks the player first, and fills the confirmation
 * overlay. DoConfirm makes that choice for items with this part, while ShowPurchaseConfirm can be
 * called with other answers to yes and no.
 */
#include "economy/store/parts/BuyableConfirm.h"

#include "engine/reflect/Type.h"
#include "screens/store_and_rewards/store/UI_PurchaseConfirmBoxes.h"
#include "view/ViewController.h"

namespace lf {
namespace {

const RegisterTypes<BuyableConfirm> registered;

// A promotion has darkened the screen already.
void DropBackdropOverBlack(const ViewController& pages) {
  if (!pages.IsOverPageLive(ViewPages::BlackBG)) return;
  ViewElement* backdrop = pages.GetViewStateElementByName(ViewStates::PurchaseConfirm, "BGColorGradient");
  if (backdrop) backdrop->ChangePage(false, nullptr);
}

}  // namespace

void BuyableConfirmBase::Describe(Type<BuyableConfirmBase>& t) {
  t.Field("InfoPage", &BuyableConfirmBase::InfoPage)
      .Field("OnlyUseInfoPageOutsideStorePage", &BuyableConfirmBase::OnlyUseInfoPageOutsideStorePage);
}

void BuyableConfirm::DoConfirm() {
  Buyable& item = GetBuyable();
  const bool isInStore = ViewController::Instance().currentViewPage->name == ViewPages::Store;
  // With the outside-only option set, a tap on the store page buys directly and the same item
  // elsewhere still asks.
  if (InfoPage.empty() || (OnlyUseInfoPageOutsideStorePage && isInStore)) return item.DoBuy();
  // The box's button can be hit again while the loading cover comes or goes.
  const auto buy = [&item] {
    if (!Buyable::IsBuying()) item.DoBuy();
  };
  ShowPurchaseConfirm(InfoPage, item, {&item, buy}, {});
}

bool ShowPurchaseConfirm(const std::string& page, Buyable& item, Callback<> onBuy, Callback<> onCancel) {
  // Runs once the overlay has changed, after this function has returned, so the page name and
  // callbacks are copied. The item is captured by reference and is also handed to OnChanged with
  // the callback.
  const auto fill = [page, &item, onBuy, onCancel] {
    const ViewController& pages = ViewController::Instance();
    DropBackdropOverBlack(pages);
    auto* box = pages.GetViewPageElementComponentByName<UI_PurchaseConfirmBoxGeneric>(page, "PurchaseConfirmBox");
    if (!box) Throw("The overlay {} has no PurchaseConfirmBox", page);
    box->SetData(page, item.Object(), onBuy, onCancel);
  };
  OverlayPageChanger& request = ViewController::OverlayPageChanger().SetPage(page).SetWaitPreviousPageFinish(true);
  // Tells whether the request was accepted, not what the player answered.
  return static_cast<bool>(request.OnChanged(&item, fill).Show());
}

}  // namespace lf
