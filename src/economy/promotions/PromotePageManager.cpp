/*
 * Runs the promotions of the home page as one coroutine per arrival. OnPageChange starts
 * RunSequence, which awaits the items in turn through DoPromote, each being a routine that ends
 * when its dialog is done. The place in the list is a member, not a local, so an interrupted
 * sequence can be resumed by the next one. Because an old sequence may still be waiting then, each
 * remembers its arrival number and gives up once that is out of date.
 */
#include "economy/promotions/PromotePageManager.h"

#include <algorithm>

#include "app/ApplicationController.h"
#include "app/tutorial/TutorialManager.h"
#include "economy/passes/MonthPrizeSystem.h"
#include "economy/passes/SevenDayPrizeSystem_v2.h"
#include "engine/app/Settings.h"
#include "engine/core/Clock.h"
#include "engine/text/Localization.h"
#include "persistence/PrefsMapper.h"
#include "progression/chapters/ChapterManager.h"
#include "progression/generator/GeneratorSystem.h"
#include "progression/road/HeroRoadSystem.h"
#include "run/GamePlayController.h"
#include "screens/store_and_rewards/navigation/UI_NavigationBar.h"
#include "services/ServiceIds.h"
#include "services/cloud/CloudSaveAndAuthManager.h"
#include "services/native/QV_APIController.h"
#include "view/ViewController.h"

namespace lf {
namespace {

const RegisterTypes<PromotePageManager> registered;

// How long the sequence holds back after GiveCoin reports that there were coins to give.
constexpr float kCoinFlightSeconds = 1.2f;
constexpr const char* kRatingChapterId = "CH01_02";

// Items are shown in this order. The chest stands before the daily gifts, which is why RunSequence
// may have to postpone it.
std::vector<PromoteItem> DefaultPromote() {
  using enum PromoteItem;
  if (!Settings::GetBool("home.promotions", true)) return {RedeemChest, LoseTip};
  return {RedeemChest, LoseTip,   NavUnlock, SevenDayPrize, MonthyPrize,
          Buyable,     CloudSave, Generator, NavUnlock,     RateUs};
}

bool ChecksTheDate(const std::string& page) {
  return page == ViewPages::Welcome || page == ViewPages::Store || page == ViewPages::Achievement ||
         page == ViewPages::Mission;
}

}  // namespace

void PromotePageManager::Describe(Type<PromotePageManager>& t) {
  t.Stored("IsElfSellPromote", &PromotePageManager::IsElfSellPromote)
      .Stored("lastBuyablePromoteDate", &PromotePageManager::lastBuyablePromoteDate)
      .Happened(StoredDateRule::Unit::Day)
      .Stored("buyablePromotedToday", &PromotePageManager::buyablePromotedToday)
      .NeverNegative()
      .Stored("showRateHintCount", &PromotePageManager::showRateHintCount)
      .Method("TestBuyablePromote", &PromotePageManager::TestBuyablePromote)
      .Method("TestAllBuyablePromote", &PromotePageManager::TestAllBuyablePromote);
}

void PromotePageManager::Init() {
  // A second call would otherwise register the page callback again and start two sequences per
  // arrival.
  if (std::exchange(isInit, true)) return;
  // Loaded before the callback is registered, as the promotions read the stored counts.
  PrefsMapper::Load(*this);
  ViewController::Instance().OnViewPageChange.Add(
      this, [this](const ViewController::ViewPageEventArgs& change) { OnPageChange(change.currentViewPage->name); });
}

void PromotePageManager::OnPageChange(const std::string& page) {
  // The date is checked on all four listed pages, so this has to stand before the return for pages
  // other than home.
  const bool isNewDay = ChecksTheDate(page) && ApplicationController::Instance().ChangeDateCheck();
  if (page != ViewPages::Welcome) return;
  if (isNewDay) {
    // The reload that follows would lose the coins of a run that crossed midnight.
    GamePlayController::Instance().GiveCoin();
    return;
  }
  ++homeArrivals;
  // The exchange empties the added items as it takes them, so they replace just one default
  // sequence.
  homeSequence = ShowPromote(OverridePromote.empty() ? DefaultPromote() : std::exchange(OverridePromote, {}));
}

RoutineHandle PromotePageManager::ShowPromote(std::vector<PromoteItem> promoteItems, bool force, float delay) {
  return StartRoutine(RunSequence(std::move(promoteItems), force, delay));
}

// `items` is taken by value because the coroutine outlives the call that started it.
Routine PromotePageManager::RunSequence(std::vector<PromoteItem> items, bool force, float delay) {
  // A dialog that navigation closed never finishes, so its sequence still waits when the next arrival starts another.
  const auto isSuperseded = [this, force, arrival = homeArrivals] { return !force && arrival != homeArrivals; };

  if (GamePlayController::Instance().GiveCoin()) co_await Seconds(kCoinFlightSeconds);
  co_await Seconds(delay);
  // The player may have left and come back during the waits; the newer arrival then has its own
  // sequence. A forced one is not superseded.
  if (isSuperseded()) co_return;

  // The place may come from a longer list: an index of 5 is beyond a list of two items and starts
  // over at 0.
  if (index >= items.size()) index = 0;
  bool wasChestOffered = false;
  for (; index < items.size(); ++index) {
    // Leaves `index` on the item not yet shown, which is where the next arrival goes on.
    if (!force && ViewController::Instance().currentViewPage->name != ViewPages::Welcome) co_return;
    const PromoteItem item = items[index];
    // The postponed chest is remembered in a member, so it still follows the gifts if the player
    // leaves home in between.
    if (item == PromoteItem::RedeemChest && AreGiftsAhead(items)) {
      isChestAfterGifts = true;
      continue;
    }
    if (item == PromoteItem::Buyable && wasChestOffered && !force) continue;
    // Read before the item runs, to tell a chest dialog opened by this step from one shown
    // earlier. The comparison below also covers a chest that follows the gifts, and then the store
    // item is skipped.
    const bool wasChestShown = GamePlayController::Instance().redeemeChestDialogShowed;
    co_await DoPromote(item);
    if (item == PromoteItem::SevenDayPrize && std::exchange(isChestAfterGifts, false)) {
      co_await DoPromote(PromoteItem::RedeemChest);
    }
    wasChestOffered = wasChestOffered || (!wasChestShown && GamePlayController::Instance().redeemeChestDialogShowed);
    co_await While([] { return ViewController::Instance().IsPageTransition(); });
    // Has to come before `index` advances: the newer sequence uses the same member, and two loops
    // moving it would skip items.
    if (isSuperseded()) co_return;
  }
  // Reached only when the list has run to its end, so the next sequence begins with the first
  // item.
  index = 0;
}

// Searches from the current place on, so gifts already passed do not hold the chest back.
bool PromotePageManager::AreGiftsAhead(const std::vector<PromoteItem>& items) const {
  const auto gifts =
      std::find(items.begin() + static_cast<std::ptrdiff_t>(index), items.end(), PromoteItem::SevenDayPrize);
  return gifts != items.end() && TutorialManager::IsLastTutorialFinish() &&
         SevenDayPrizeSystem_v2::Instance().ShouldGetPrize(Clock::Today());
}

// Hands back the routine for the caller to await. HeroRoad is not in the default list and comes
// only through AddForcePromote or ShowPromote.
Routine PromotePageManager::DoPromote(PromoteItem item) {
  switch (item) {
    case PromoteItem::CloudSave: return CloudSaveAndAuthManager::Instance().nCloudSaveHint();
    case PromoteItem::RedeemChest: return GamePlayController::Instance().RedeemeChest();
    case PromoteItem::LoseTip: return GamePlayController::Instance().ShowLoseTip();
    // The list is fetched only when this item's turn comes, since fetching it also starts limited
    // offers.
    case PromoteItem::Buyable: return PromoteNextBuyable(promoteBuyable());
    case PromoteItem::SevenDayPrize: return SevenDayPrizeSystem_v2::Instance().CheckShowDialog(Clock::Today());
    case PromoteItem::RateUs: return AskForRating();
    case PromoteItem::MonthyPrize: return MonthPrizeSystem::Instance().CheckShowDialog();
    case PromoteItem::HeroRoad: return HeroRoadSystem::Instance().ShowUIForFirstTime();
    case PromoteItem::Generator: return GeneratorSystem::Instance().ShowPrompt();
    case PromoteItem::NavUnlock:
      return Ref(ViewController::Instance().GetInjectionInstance<UI_NavigationBar>())->NewItemUnlockHint();
  }
  return {};
}

Routine PromotePageManager::AskForRating() {
  // The stored count limits this to one request per record, and only after the chapter is passed.
  if (showRateHintCount > 0 || !ChapterManager::Instance().IsChapterPassed(kRatingChapterId)) co_return;
  ShowRateUsDialog();
  ++showRateHintCount;
  // Saved at once, so that the request is not repeated after a restart.
  PrefsMapper::Save(*this);
}

void PromotePageManager::ShowRateUsDialog() {
  using Localization::Translate;
  QV_APIController::ShowRateUsDialog(Translate("Mail/Mail_RateUs_Des"), Translate("Cancel"),
                                     Translate("Mail/Mail_RateUs_Btn"), Translate("Mail/Mail_RateUs_Later"),
                                     ServiceIds::AppStoreId());
}

}  // namespace lf
