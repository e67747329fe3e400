// Presents prizes that have been granted already: as icons that fly to the currency bar, or one by one on the reward
// pages. It grants nothing itself, and shows one sequence at a time.
#pragma once

#include <deque>
#include <memory>

#include "economy/chests/ChestSystem.h"
#include "view/design/ViewBindings.h"
#include "view/elements/ViewElementPools.h"

namespace lf {

class FigureData;
class ReferenceLinker;

LF_ENUM(GetRewardTheme, Normal, Double, SevenDay);

class RewardViewManager : public SceneSingleton<RewardViewManager> {
 public:
  using GetRewardTheme = lf::GetRewardTheme;
  using RewardViewType = lf::RewardViewType;
  using Prizes = std::vector<PrizeResult>;
  using Chests = std::vector<ChestResult>;

  // What a theme changes on the page elements of these names.
  struct ThemeOverride {
    ViewOverrideList GetReward_BG;
    ViewOverrideList GetRewardResult_Box;
    ViewOverrideList GetReward_MainItem;
    ViewOverrideList GetReward_ItemListBG;

    static void Describe(Type<ThemeOverride>& t);
  };

  static constexpr float holdSkipGap = 0.33f;      // seconds of holding the pointer before prizes rush by
  static constexpr float holdSkipDuration = 0.1f;  // real seconds for each of them then

  Ref<ViewElement> btnIconTip;  // the skip button
  ViewOverrideList btnIconTipOverride;
  std::vector<ThemeOverride> themeOverrides;  // Double, SevenDay
  Ref<FigureData> chestSkeletonData;
  // From the start of a sequence until its leave button is pressed.
  bool isGetRewardWorking = false;

  static void Describe(Type<RewardViewManager>& t);
  void Init();

  // A toast that starts at a point of the screen, in pixels.
  void ShowSimpleGetReward(const PrizeResult& prizeResult, Vec3 startPosition);

  // `OnExtraBtnClick` grants the second helping after an advertisement of `adType`: see PrizeManager::DoubleAction.
  // The handle is done when the pages have gone.
  RoutineHandle ShowGetRewardPage(Prizes prizes, Chests chestPrizes = {}, Callback<> OnComplete = {},
                                  Callback<> OnExtraBtnClick = {}, AdType adType = AdType::None,
                                  GetRewardTheme theme = GetRewardTheme::Normal,
                                  std::string analysicData = "DoubleReward", bool isSkipToResult = false);

  // A purchase gathers its prizes here, to show them as one sequence. The queue is emptied after `OnComplete`.
  void AddQueuedPrize(const Prizes& prizes) { queue->prizes.insert(queue->prizes.end(), prizes.begin(), prizes.end()); }
  void AddQueuedChest(const Chests& chests) { queue->chests.insert(queue->chests.end(), chests.begin(), chests.end()); }
  bool HasQueuedPrize() const { return !queue->prizes.empty() || !queue->chests.empty(); }
  RoutineHandle ShowQueuedGetRewardPage(Callback<> OnComplete = {}, GetRewardTheme theme = GetRewardTheme::Normal);

  static bool IsHoldSkipping() { return Instance().holdSkipWarmUp > holdSkipGap; }
  static void ResetHoldSkipping() { Instance().holdSkipWarmUp = 0.f; }

 private:
  struct Haul {
    Prizes prizes;
    Chests chests;

    // The loose prizes, then those of each chest.
    Prizes All() const;
  };

  // One call's sequence. The advertisement's answer shares it.
  struct Showing {
    std::shared_ptr<const Haul> haul;
    Callback<> onComplete;
    Callback<> onExtraBtnClick;
    AdType adType = AdType::None;
    GetRewardTheme theme = GetRewardTheme::Normal;
    std::string analysicData;
    bool isSkipToResult = false;
    bool isDoubled = false;
  };

  void OnFrame() override;

  Routine PlayToasts();
  Routine FlyIcons(PrizeResult prize, Vec3 start);

  Routine ShowGetRewardPageRunner(std::shared_ptr<Showing> showing);
  const ThemeOverride& OverridesOf(GetRewardTheme theme) const;
  Routine ShowItemPage(std::shared_ptr<Showing> showing);
  void DressItemPage(GetRewardTheme theme);
  Routine ShowResultPage(std::shared_ptr<Showing> showing);
  void OfferDouble(const std::shared_ptr<Showing>& showing);
  void ShowLeaveButton();

  // RewardPresentations.cpp
  Routine PresentHaul(std::shared_ptr<const Haul> haul, GetRewardTheme theme);
  void ShowSkipButton();
  Routine PresentItems(Prizes prizes);
  Routine PresentItem(PrizeResult prize);
  Routine PresentCurrency(PrizeResult prize);
  Routine InputWaitRoutine();
  static void ListResults(const Prizes& prizes, GetRewardTheme theme, bool isDoubled);

  ViewElementRequestedPool requestedPool;
  std::deque<std::pair<PrizeResult, Vec3>> simpleViewQueue;
  RoutineHandle toastRoutine;
  RoutineHandle currencyBarRoutine;  // brings the bar back for the toasts
  float simpleTime = 0.f;            // seconds for which the currency bar still stays
  std::shared_ptr<Haul> queue = std::make_shared<Haul>();
  Ref<ReferenceLinker> bgLinker;
  Ref<SceneObject> leaveButton;
  bool skip = false;
  float holdSkipWarmUp = 0.f;
};

}  // namespace lf
