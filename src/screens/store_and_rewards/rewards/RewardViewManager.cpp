/*
 * Runs the full reward sequence and the small toasts that follow it. Both page functions start
 * ShowGetRewardPageRunner, which shows the item page, then the result page, and waits there. The
 * Showing object is shared by the runner and the ad callback, so setting isDoubled in the callback
 * sends the runner through both pages once more. isGetRewardWorking holds the sequence open until
 * the leave button clears it, while skip ends just the item page. Afterwards each prize goes
 * through ShowSimpleGetReward, which queues icons that fly to the currency bar.
 */
#include "screens/store_and_rewards/rewards/RewardViewManager.h"

#include <algorithm>

#include "app/audio/AudioController.h"
#include "economy/currency/CurrencyManager.h"
#include "engine/animation/Figure.h"
#include "engine/app/Input.h"
#include "engine/app/Screen.h"
#include "engine/reflect/Type.h"
#include "engine/text/Localize.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/controls/Button.h"
#include "foundation/ReferenceLinker.h"
#include "progression/stones/StoneStatus.h"
#include "run/visuals/TrailParticlePool.h"
#include "screens/store_and_rewards/navigation/UI_CurrencyGroupBar.h"
#include "screens/store_and_rewards/rewards/UI_GetReward_ItemList.h"
#include "screens/store_and_rewards/rewards/UI_GetReward_MainItem.h"
#include "services/analytics/AnalyticsManager.h"
#include "view/ViewController.h"
#include "view/kit/UI_Notify.h"

namespace lf {
namespace {

const RegisterTypes<RewardViewManager> registered;

constexpr float kToastLingerSeconds = 3.f;
constexpr int kMostFlyingIcons = 20;
// A share of the screen size, not pixels: on a 1000 by 2000 screen it is the point (660, 100).
constexpr Vec2 kStoneTabOnScreen{0.66f, 0.05f};

ViewController& Pages() { return ViewController::Instance(); }
Ref<UI_CurrencyGroupBar> CurrencyBar() { return Pages().GetInjectionInstance<UI_CurrencyGroupBar>(); }

// A bar that is still leaving cannot be asked back, so it comes back once it has gone.
Routine BringUpCurrencyBar() {
  using Show = UI_CurrencyGroupBar::CurrencyShow;
  // Set ahead of the early return, so a bar that is already up also switches to these currencies.
  CurrencyBar()->showWhich = Show::IAP | Show::COIN;
  if (Pages().IsOverPageLive(ViewPages::CurrencyBar)) co_return;
  co_await While([] { return Pages().IsOverPageLive(ViewPages::CurrencyBar, true); });
  ViewController::OverlayPageChanger().SetPage(ViewPages::CurrencyBar).SetReplayWhileSamePage(true).Show();
}

// Returns null for a currency without a status, in which case FlyIcons sends nothing.
std::shared_ptr<Sprite> SmallIconOf(CurrencyType kind) {
  const CurrencyStatus* holding = CurrencyManager::Instance().GetCurrency(kind);
  return holding ? holding->Icon() : nullptr;
}

Ref<ViewElement> ResultBox() {
  return Pages().GetViewPageElementByName(ViewPages::GetReward_Result, "GetRewardResult_Box");
}

// The doubled parameter is left empty when no doubling was possible, which keeps that case apart
// from an offer that was not taken.
void LogRewardView(bool isCanDouble, bool isDoubled) {
  namespace Parameter = AnalysicDefine::EventParameters;
  AnalyticsManager::Instance().LogCustomEvent(
      AnalysicDefine::Event::RewardView,
      {{Parameter::IsCanDouble, AnalyticsText(isCanDouble)},
       {Parameter::IsDouble, isCanDouble ? AnalyticsText(isDoubled) : std::string()}});
}

}  // namespace

void RewardViewManager::ThemeOverride::Describe(Type<ThemeOverride>& t) {
  t.Field("GetReward_BG", &ThemeOverride::GetReward_BG)
      .Field("GetRewardResult_Box", &ThemeOverride::GetRewardResult_Box)
      .Field("GetReward_MainItem", &ThemeOverride::GetReward_MainItem)
      .Field("GetReward_ItemListBG", &ThemeOverride::GetReward_ItemListBG);
}

void RewardViewManager::Describe(Type<RewardViewManager>& t) {
  t.Field("btnIconTip", &RewardViewManager::btnIconTip)
      .Field("btnIconTipOverride", &RewardViewManager::btnIconTipOverride)
      .Field("themeOverrides", &RewardViewManager::themeOverrides)
      .Field("chestSkeletonData", &RewardViewManager::chestSkeletonData);
}

// Returns copies, loose prizes first and then the chests in order.
RewardViewManager::Prizes RewardViewManager::Haul::All() const {
  Prizes all = prizes;
  for (const ChestResult& chest : chests) all.insert(all.end(), chest.prizes.begin(), chest.prizes.end());
  return all;
}

void RewardViewManager::Init() {
  // The second argument strips the listeners from a button, so a reused one does not run the
  // action of its earlier use.
  requestedPool = ViewElementRequestedPool(
      btnIconTip, [](ViewElement& button) { button.Object().RequireComponent<Button>().onClick.RemoveAllListeners(); });
}

void RewardViewManager::OnFrame() {
  // Adds up the time of an unbroken hold; letting go sets it back to zero.
  holdSkipWarmUp = Input::IsPointerHeld() ? holdSkipWarmUp + GlobalTimer::DeltaTime() : 0.f;
}

void RewardViewManager::ShowSimpleGetReward(const PrizeResult& prizeResult, Vec3 startPosition) {
  simpleViewQueue.emplace_back(prizeResult, startPosition);
  simpleTime = kToastLingerSeconds;
  // Restarting renews the lingering time without losing toasts, because those still waiting are in
  // simpleViewQueue and not in the routine.
  toastRoutine.Stop();
  toastRoutine = StartRoutine(PlayToasts());
}

Routine RewardViewManager::PlayToasts() {
  AudioController::Instance().PlayOneShot(AudioDefine::Events::UI_ChestItemGain);
  // The icons set off at once, so that a toast that the next one cuts short has still shown its first.
  currencyBarRoutine.Stop();
  currencyBarRoutine = StartRoutine(BringUpCurrencyBar());
  while (!simpleViewQueue.empty()) {
    const auto [prize, start] = simpleViewQueue.front();
    // Taken off the queue before the wait below, so a restart in mid-flight does not show the same
    // toast again. The binding above is a copy and stays valid.
    simpleViewQueue.pop_front();
    co_await FlyIcons(prize, start);
  }
  for (; simpleTime > 0.f; simpleTime -= GlobalTimer::DeltaTime()) co_await NextFrame();
  // The bar may have left by other means while the toast lingered.
  if (Pages().IsOverPageLive(ViewPages::CurrencyBar)) {
    ViewController::OverlayPageChanger().SetPage(ViewPages::CurrencyBar).SetWaitPreviousPageFinish(true).Leave();
  }
}

Routine RewardViewManager::FlyIcons(PrizeResult prize, Vec3 start) {
  using TrailType = TrailParticlePool::TrailType;
  const bool isStone =
      prize.rewardViewType == RewardViewType::Stone || prize.rewardViewType == RewardViewType::Stone_Override;
  // One icon for about three units, at most 20: an amount of 10 gives 3, 100 gives 20 and 1 gives
  // none. A stone flies as a single icon.
  const int count =
      isStone ? 1 : std::clamp(RoundToInt(static_cast<float>(prize.currency.amount) / 3.f), 0, kMostFlyingIcons);
  const std::shared_ptr<Sprite> icon = isStone ? prize.stone->stoneDetail->Icon : SmallIconOf(prize.currency.type);
  // Without an icon the loop does not run at all. A full flight of 20 takes half a second to set
  // off.
  for (int flown = 0; icon && flown < count; ++flown) {
    const Vec3 target = isStone ? Vec3(Screen::Size() * kStoneTabOnScreen, 0.f)
                                : CurrencyBar()->GetCurrencyPosition(prize.currency.type);
    TrailParticlePool::Instance().SpawnTrail(isStone ? TrailType::Stone : TrailType::Currency, start, target, icon,
                                             CurrencyBar()->Object().Parent(), 1.f);
    co_await Seconds(0.025f);
  }
}

RoutineHandle RewardViewManager::ShowGetRewardPage(Prizes prizes, Chests chestPrizes, Callback<> OnComplete,
                                                   Callback<> OnExtraBtnClick, AdType adType, GetRewardTheme theme,
                                                   std::string analysicData, bool isSkipToResult) {
  // The haul is on the heap because the sequence outlives this call.
  const auto haul = std::make_shared<Haul>(std::move(prizes), std::move(chestPrizes));
  return StartRoutine(ShowGetRewardPageRunner(
      std::make_shared<Showing>(Showing{haul, std::move(OnComplete), std::move(OnExtraBtnClick), adType, theme,
                                        std::move(analysicData), isSkipToResult})));
}

RoutineHandle RewardViewManager::ShowQueuedGetRewardPage(Callback<> OnComplete, GetRewardTheme theme) {
  // The sequence shows the queue itself, not a copy, so prizes added while it runs can still reach
  // the result page. OnComplete runs while the queue is filled; after that it is emptied in place.
  const Callback<> finish(this, [this, OnComplete] {
    OnComplete();
    *queue = {};
  });
  return StartRoutine(ShowGetRewardPageRunner(
      std::make_shared<Showing>(Showing{queue, finish, {}, AdType::None, theme, "DoubleReward"})));
}

Routine RewardViewManager::ShowGetRewardPageRunner(std::shared_ptr<Showing> showing) {
  // Noted at the start, because a successful ad empties onExtraBtnClick long before the log entry
  // is written.
  const bool isCanDouble = static_cast<bool>(showing->onExtraBtnClick);
  co_await ShowItemPage(showing);
  co_await ShowResultPage(showing);
  co_await While([&] { return isGetRewardWorking && !showing->isDoubled; });
  // The wait ends through the leave button or through doubling. If the sequence is still working,
  // it was doubling, and the second round then waits for the leave button alone.
  if (isGetRewardWorking) {
    showing->theme = GetRewardTheme::Double;
    UI_GetReward_MainItem::Get().ResetView();
    co_await ShowItemPage(showing);
    co_await ShowResultPage(showing);
    co_await While([this] { return isGetRewardWorking; });
  }

  // Starts from the leave button's position, which ShowResultPage has looked up. Each prize flies
  // once here, even when the haul was doubled.
  for (const PrizeResult& prize : showing->haul->All()) {
    ShowSimpleGetReward(prize, leaveButton->GetTransform().Position());
    co_await Seconds(0.05f);
  }
  UI_Notify::Refresh();
  // A sequence that took this one's pages over ends with the same tap.
  if (Pages().IsOverPageLive(ViewPages::GetReward_Result)) {
    co_await ViewController::OverlayPageChanger().SetPage(ViewPages::GetReward_Result).Leave();
  }
  isGetRewardWorking = false;
  UI_GetReward_ItemList::Get().RemoveAllRewardBox();
  UI_GetReward_MainItem::Get().ResetView();
  // Called after the list and the main item are reset, so that this clean-up cannot wipe anything
  // the callback starts.
  showing->onComplete();
  LogRewardView(isCanDouble, showing->isDoubled);
}

const RewardViewManager::ThemeOverride& RewardViewManager::OverridesOf(GetRewardTheme theme) const {
  static const ThemeOverride none;
  // The normal theme has no entry, so the others are shifted down by one: a theme of value 1 uses
  // entry 0. A theme without an entry throws.
  return theme == GetRewardTheme::Normal ? none : themeOverrides.at(static_cast<size_t>(theme) - 1);
}

Routine RewardViewManager::ShowItemPage(std::shared_ptr<Showing> showing) {
  isGetRewardWorking = true;
  // Cleared for each round, or a skip in the first would also end the doubled one at once.
  skip = false;
  co_await ViewController::OverlayPageChanger()
      .SetPage(ViewPages::GetReward)
      .OnChanged(this, [this, theme = showing->theme] { DressItemPage(theme); })
      .Show();
  // The page is still opened and dressed; just the presentation of the prizes is left out.
  if (showing->isSkipToResult) co_return;

  // The presentation is resumed by hand, frame by frame, so a skip can drop it in the middle of
  // any wait. Prizes it did not reach still appear on the result page.
  const ResumableTask presentation(PresentHaul(showing->haul, showing->theme));
  while (!skip && !presentation.IsFinished()) {
    presentation.Resume(GlobalTimer::DeltaTime());
    co_await NextFrame();
  }
}

void RewardViewManager::DressItemPage(GetRewardTheme theme) {
  const ThemeOverride& overrides = OverridesOf(theme);
  const Ref background = Pages().GetViewStateElementByName(ViewStates::GetReward, "GetReward_BG");
  background->ApplyOverrides(overrides.GetReward_BG);
  Ref(Pages().GetViewPageElementByName(ViewPages::GetReward, "GetReward_MainItem"))
      ->ApplyOverrides(overrides.GetReward_MainItem);
  Ref(Pages().GetViewPageElementByName(ViewPages::GetReward, "GetReward_ItemListBG"))
      ->ApplyOverrides(overrides.GetReward_ItemListBG);
  // Looked up at each dressing; ShowSkipButton later places its button under this linker.
  bgLinker = background->GetComponent<ReferenceLinker>();
  bgLinker->Require<Graphic>("BG").SetVerticesDirty();
  bgLinker->Require<Localize>("Text").Refresh();
}

Routine RewardViewManager::ShowResultPage(std::shared_ptr<Showing> showing) {
  // Lists the whole haul, whatever the item page got to show.
  ListResults(showing->haul->All(), showing->theme, showing->isDoubled);
  // Takes back a skip button that was never pressed.
  requestedPool.RecoveryAll();
  AudioController::Instance().PlayOneShot(AudioDefine::Events::UI_AdsRefresh);
  const auto dress = [this, theme = showing->theme] {
    leaveButton = ResultBox()->Object().RequireComponent<ReferenceLinker>().Get("LeaveBtn");
    ResultBox()->ApplyOverrides(OverridesOf(theme).GetRewardResult_Box);
  };
  co_await ViewController::OverlayPageChanger().SetPage(ViewPages::GetReward_Result).OnChanged(this, dress).Show();

  // In the doubled round the callback is already empty, so there is no second offer and the leave
  // button comes without the delay.
  if (showing->onExtraBtnClick) {
    if (showing->adType == AdType::Reward || showing->adType == AdType::Interstitial) OfferDouble(showing);
    co_await Seconds(0.25f);
  }
  if (leaveButton) ShowLeaveButton();
}

void RewardViewManager::OfferDouble(const std::shared_ptr<Showing>& showing) {
  // Holds the Showing by shared pointer, so it is still there when the ad reports back.
  const auto onResult = [showing](RewardResult result) {
    // A failed ad changes nothing and leaves the offer open; a repeated success is ignored, so the
    // haul is doubled once at most.
    if (result != RewardResult::Success || showing->isDoubled) return;
    showing->isDoubled = true;
    // The callback is emptied as it is called, which is what keeps the next result page from
    // offering again.
    std::exchange(showing->onExtraBtnClick, {})();
    UI_GetReward_ItemList::Get().HideAdBtn();
  };
  UI_GetReward_ItemList::Get().ShowAdBtn({this, onResult}, showing->adType, showing->analysicData);
}

void RewardViewManager::ShowLeaveButton() {
  leaveButton->RequireComponent<ViewElement>().OnShow(true);
  Event<>& onClick = leaveButton->RequireComponent<Button>().onClick;
  // Removes listeners left by an earlier sequence, since the button belongs to a page that is
  // shown repeatedly.
  onClick.RemoveAllListeners();
  // Once only: the back key reaches the button also while a later sequence still hides it.
  onClick.Add(this, [this, &onClick] {
    // Releases the waits in ShowGetRewardPageRunner, which then goes on to the toasts and closes
    // the page.
    isGetRewardWorking = false;
    onClick.RemoveAllListeners();
  });
}

}  // namespace lf
