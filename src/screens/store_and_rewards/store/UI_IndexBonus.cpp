/*
 * Fills the home page with a few offer buttons, each leading to an overlay page or to the purchase
 * of a store item. The first show binds every entry to its target; each show then refreshes which
 * buttons are visible. An entry needs its name on the offered list and, if it sells an item, that
 * item must be available. Every purchase result refreshes the buttons again, since buying can
 * change what is available.
 */
#include "screens/store_and_rewards/store/UI_IndexBonus.h"

#include <algorithm>

#include "app/tutorial/TutorialManager.h"
#include "economy/remote/RemoteRecords.h"
#include "economy/store/StoreSystem.h"
#include "economy/store/parts/BuyablePlugins.h"
#include "engine/reflect/Type.h"
#include "engine/ui/controls/Button.h"
#include "persistence/GameDataManager.h"
#include "screens/store_and_rewards/store/StoreWidgets.h"
#include "view/Overlays.h"
#include "view/ViewController.h"

namespace lf {
namespace {

const RegisterTypes<UI_IndexBonus> registered;

}  // namespace

void UI_IndexBonus::ItemDate::Describe(Type<ItemDate>& t) {
  t.Field("buyableIdOrViewPageName", &ItemDate::buyableIdOrViewPageName).Field("buyBtn", &ItemDate::buyBtn);
}

void UI_IndexBonus::Describe(Type<UI_IndexBonus>& t) {
  t.Base<ViewElementLifeCycle>()
      .Field("defaultShowItems", &UI_IndexBonus::defaultShowItems)
      .Field("indexItems", &UI_IndexBonus::indexItems);
}

std::vector<std::string> UI_IndexBonus::AvailableItems() const {
  std::vector<std::string> list = RemoteRecords::ReadIdList(GameDataManager::IndexBonus(), "list of home offers");
  // An empty remote list means the default offers, not no offers.
  return list.empty() ? defaultShowItems : list;
}

void UI_IndexBonus::OnStartShow() {
  // `std::exchange` returns the old flag, so binding happens on the first show only. Binding again
  // would add second listeners, and one press would act twice.
  if (!std::exchange(isInit, true)) {
    for (ItemDate& item : indexItems) Bind(item);
  }
  RefreshView();
}

void UI_IndexBonus::Bind(ItemDate& item) {
  const std::string name = item.buyableIdOrViewPageName;
  // A name known to the store counts as an item even if a page shares it; only other names are
  // tried as pages.
  if (!StoreSystem::Instance().FindBuyable(name) && ViewController::Instance().IsViewPageExsit(name)) {
    item.buyBtn->onClick.Add(this, [name] { Overlays::Show(name); });
    return;
  }
  Buyable* buyable = StoreSystem::Instance().GetBuyable(name);
  if (!buyable) return;
  item.buyable = buyable;
  buyable->OnBuyResult.Add(this, [this](bool) { RefreshView(); });
  item.buyBtn->onClick.Add(buyable, [buyable] { buyable->DoConfirm(); });
  // The buttons are stored switched off, so the search has to include inactive objects to find the
  // countdown. An item without a time limit passes null, which switches the countdown off.
  if (auto* countdown = item.buyBtn->GetComponentInChildren<LimitTimePackCountDownText>(Search::IncludeInactive)) {
    countdown->SetBuyableTimeFormatable(buyable->GetComponent<IBuyableTimeFormatable>());
  }
}

void UI_IndexBonus::RefreshView() {
  // Until the tutorial is finished no button is touched, and they stay as stored, switched off.
  if (!TutorialManager::IsLastTutorialFinish()) return;
  const std::vector<std::string> offered = AvailableItems();
  int shown = 0;
  // The order of `indexItems` decides who gets the `kMaxShown` places; the order of the offered
  // list plays no part.
  for (const ItemDate& item : indexItems) {
    if (shown == kMaxShown) break;
    auto& element = item.buyBtn->Object().RequireComponent<ViewElement>();
    if (std::ranges::count(offered, item.buyableIdOrViewPageName) > 0 &&
        (!item.buyable || item.buyable->IsAvailable())) {
      element.OnShow();
      ++shown;
    } else {
      element.OnLeave(false);
    }
  }
}

}  // namespace lf
