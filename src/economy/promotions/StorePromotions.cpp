// The promotion of store items. Each day the list comes round once, one purchase confirmation on each return home, so
// that a return never brings a row of offers; and none before the tutorial's guardian has fallen.
#include "app/tutorial/TutorialManager.h"
#include "economy/promotions/PromotePageManager.h"
#include "economy/remote/RemoteRecords.h"
#include "economy/store/Buyable.h"
#include "economy/store/StoreSystem.h"
#include "engine/core/Clock.h"
#include "persistence/GameDataManager.h"
#include "persistence/PrefsMapper.h"
#include "screens/store_and_rewards/rewards/RewardViewManager.h"
#include "screens/store_and_rewards/store/UI_PurchaseConfirmBoxes.h"
#include "view/ViewController.h"

namespace lf {
namespace {

constexpr const char* kListName = "list of promoted store items";

Until PagesAreStill() {
  return Until([] { return ViewController::Instance().IsStill(); });
}

bool OpenConfirmation(Buyable& item) try {
  if (!item.GetBuyableConfirm()) return false;
  item.DoConfirm();
  return true;
} catch (const std::exception& error) {
  Log::Error("Try to promote buyable faild msg : {}", error.what());
  Buyable::SetBuying(false);
  return false;
}

bool CanPromote(const std::string& id) {
  const Ref<Buyable> item = StoreSystem::Instance().GetBuyable(id);
  if (!item) {
    Log::Error("Try to promote buyable faild msg : buyable instance not found, please check the StoreSetting");
    return false;
  }
  if (!item->IsAvailable()) {
    Log::Error("Target buyable {} is not allow to buy.", id);
    return false;
  }
  return true;
}

Routine PromoteBuyable(std::string id) {
  if (!CanPromote(id)) co_return;
  const Ref<Buyable> item = StoreSystem::Instance().GetBuyable(id);
  co_await PagesAreStill();
  Log::Error("Start to promote {}", id);
  if (!OpenConfirmation(*item)) co_return;

  co_await NextFrame();
  co_await PagesAreStill();
  co_await While([] { return UI_PurchaseConfirmBoxGeneric::IsBuyableConfirmWorking(); });
  co_await NextFrame();
  co_await PagesAreStill();
  co_await While([] { return RewardViewManager::Instance().isGetRewardWorking; });
}

}  // namespace

std::vector<std::string> PromotePageManager::promoteBuyable() {
  const std::vector<std::string> ids = RemoteRecords::ReadIdList(GameDataManager::BuyablePromote(), kListName);
  if (ids.empty()) return {"pack_coinelf_sale", "battle_pass", "pack_limit_tiny"};
  for (const std::string& id : ids) StoreSystem::Instance().StartProvideLimitOffer(id);
  return ids;
}

Routine PromotePageManager::PromoteNextBuyable(std::vector<std::string> ids) {
  // A clock set back brings no offer until the day of the last one comes again. An offer of an earlier return that is
  // still up, its backdrop behind it, leaves this return none.
  if (!TutorialManager::IsLastTutorialFinish() || lastBuyablePromoteDate > Clock::Today() ||
      ViewController::Instance().IsOverPageLive(ViewPages::BlackBG, true))
    co_return;
  if (lastBuyablePromoteDate < Clock::Today()) {
    lastBuyablePromoteDate = Clock::Today();
    buyablePromotedToday = 0;
  }
  // One that cannot be bought now gives its turn to the next.
  std::vector<std::string> next;
  while (next.empty() && buyablePromotedToday < static_cast<int>(ids.size())) {
    const std::string& id = ids[buyablePromotedToday++];
    if (CanPromote(id)) next.push_back(id);
  }
  PrefsMapper::Save(*this);
  if (!next.empty()) co_await PromoteBuyables(std::move(next));
}

Routine PromotePageManager::PromoteBuyables(std::vector<std::string> ids) {
  // Awaited, or with nothing to promote the leave would come before the backdrop is up, and miss it.
  co_await ViewController::OverlayPageChanger().SetPage(ViewPages::BlackBG).Show();
  for (const std::string& id : ids) co_await PromoteBuyable(id);
  co_await ViewController::OverlayPageChanger().SetPage(ViewPages::BlackBG).Leave();
}

void PromotePageManager::TestBuyablePromote(const std::string& json) {
  StartRoutine(PromoteBuyables(RemoteRecords::ReadIdList(json, kListName)));
}

void PromotePageManager::TestAllBuyablePromote() {
  StartRoutine(PromoteBuyables(StoreSystem::Instance().GetAllBuyableId()));
}

}  // namespace lf
