// How each kind of prize is shown: large on the item page, and as a box in the list.
#include <algorithm>

#include "app/audio/AudioController.h"
#include "economy/currency/CurrencyManager.h"
#include "engine/app/Input.h"
#include "engine/core/Strings.h"
#include "engine/text/Localization.h"
#include "engine/ui/controls/Button.h"
#include "foundation/ReferenceLinker.h"
#include "progression/stones/StoneSystem.h"
#include "progression/trophies/TrophyData.h"
#include "screens/store_and_rewards/rewards/RewardViewManager.h"
#include "screens/store_and_rewards/rewards/UI_GetReward_ItemList.h"
#include "screens/store_and_rewards/rewards/UI_GetReward_MainItem.h"

namespace lf {
namespace {

// Five loose prizes without a chest get no skip button; six do, and so does a single chest.
constexpr size_t kFewestPrizesToSkip = 6;
constexpr const char* kLevelBefore = RewardViewInfoDefine::_Stone_Override::_OriginStoneLevel;
constexpr const char* kLevelAfter = RewardViewInfoDefine::_Stone_Override::_OverrideStoneLevel;

void PlayGainSound() { AudioController::Instance().PlayOneShot(AudioDefine::Events::UI_ChestItemGain); }

// Builds a stand-alone status from the strings in rewardViewInfo. A missing key or a level that is
// not a number throws, so call it just for prizes that carry these entries.
std::shared_ptr<StoneStatus> PreviewStone(const PrizeResult& prize, const char* levelKey) {
  const auto& info = prize.rewardViewInfo;
  return StoneSystem::GenerateFakeStoneStatus(info.at(RewardViewInfoDefine::_Stone_Override::_StoneDetailedId),
                                              Strings::ParseInt(info.at(levelKey)).value());
}

void AddToList(const PrizeResult& prize, GetRewardTheme theme = GetRewardTheme::Normal) {
  UI_GetReward_ItemList& list = UI_GetReward_ItemList::Get();
  switch (prize.rewardViewType) {
    case RewardViewType::Currency: return list.AppendOneReward(prize.currency, theme);
    case RewardViewType::Stone: return list.AppendOneStone(prize.stone, false);
    // An upgraded stone is listed at the level it has reached.
    case RewardViewType::Stone_Override: return list.AppendOneStone(PreviewStone(prize, kLevelAfter), false);
    case RewardViewType::Trophy:
      return list.AppendOneReward(prize.trophy->icon, 0, theme, prize.trophy->GetLocalizedTitle(), false);
    case RewardViewType::Stone_BreakDown:
      // A broken down stone is listed as the currency it turned into. If that currency has no
      // status, nothing is added.
      if (const CurrencyStatus* shards = CurrencyManager::Instance().GetCurrency(prize.currency.type)) {
        list.AppendOneReward(shards->BigIcon(), prize.currency.amount, theme, shards->DisplayName(), true);
      }
      return;
    default: Log::Error("尚未實作功能的PrizeResult類型");
  }
}

// Works on its own copy, so the caller's list keeps its other prizes.
RewardViewManager::Prizes CurrenciesOf(RewardViewManager::Prizes prizes) {
  std::erase_if(prizes, [](const PrizeResult& prize) { return !prize.isCurrency(); });
  return prizes;
}

}  // namespace

// Presents the loose prizes first, then chest by chest. It needs the item page to be dressed
// already, because the skip button is placed under bgLinker.
Routine RewardViewManager::PresentHaul(std::shared_ptr<const Haul> haul, GetRewardTheme theme) {
  UI_GetReward_MainItem::Get().ShowRankView(false);
  if (!haul->chests.empty() || haul->prizes.size() >= kFewestPrizesToSkip) ShowSkipButton();
  co_await PresentItems(haul->prizes);

  // By index and by copy, since a purchase may add to its queue meanwhile.
  for (int index = 0; index < std::ssize(haul->chests); ++index) {
    const ChestResult chest = haul->chests[index];
    // The doubled round does not open the chests again; it presents just the currencies that were
    // in them.
    if (theme == GetRewardTheme::Double) {
      co_await PresentItems(CurrenciesOf(chest.prizes));
      continue;
    }
    co_await UI_GetReward_MainItem::Get().ShowChest(
        ChestSetting::Instance().GetChestSettingDetailById(chest.chestSettingId), chestSkeletonData, index + 1,
        static_cast<int>(haul->chests.size()));
    co_await PresentItems(chest.prizes);
  }
}

void RewardViewManager::ShowSkipButton() {
  ViewElement* button = requestedPool.Request(bgLinker->Require("SkipRoot"));
  button->ApplyOverrides(btnIconTipOverride);
  button->Object().RequireComponent<Button>().onClick.Add(this, [this] {
    // The flag does the work: ShowItemPage stops resuming the presentation, and InputWaitRoutine
    // stops waiting.
    skip = true;
    requestedPool.RecoveryAll();
  });
}

// Takes the list by value, so sorting it does not disturb the haul. Stones move to the front and
// both groups keep their order: coin, stone A, gem, stone B becomes stone A, stone B, coin, gem.
Routine RewardViewManager::PresentItems(Prizes prizes) {
  std::ranges::stable_partition(prizes, &PrizeResult::isStone);
  for (const PrizeResult& prize : prizes) {
    co_await PresentItem(prize);
    co_await NextFrame();  // the tap that ended this prize must not end the next
    UI_GetReward_MainItem::Get().ShowRankView(false);
  }
}

Routine RewardViewManager::PresentItem(PrizeResult prize) {
  const Ref mainItem = &UI_GetReward_MainItem::Get();
  // Handed to the stone animations so that they choose when the box joins the list; the trophy
  // case calls it directly.
  const Callback<> addToList(this, [prize] { AddToList(prize); });
  switch (prize.rewardViewType) {
    case RewardViewType::Currency: co_await PresentCurrency(prize); break;
    case RewardViewType::Trophy:
      PlayGainSound();
      addToList();
      co_await mainItem->ShowImage(prize.trophy->icon, 1, prize.trophy->GetLocalizedTitle());
      co_await InputWaitRoutine();
      break;
    case RewardViewType::Stone:
      mainItem->ShowRankView(true);
      co_await mainItem->ShowStone(prize.stone, addToList, UI_GetReward_MainItem::RankSubtitle(*prize.stone, "New"));
      break;
    case RewardViewType::Stone_Override:
      mainItem->ShowRankView(true);
      co_await mainItem->ShowStoneOverride(PreviewStone(prize, kLevelAfter), PreviewStone(prize, kLevelBefore),
                                           addToList);
      break;
    case RewardViewType::Stone_BreakDown:
      mainItem->ShowRankView(true);
      // The empty callback avoids a second entry, since PresentCurrency adds the box to the list.
      // Holding to skip passes over the break-down animation but still shows the currency.
      if (!IsHoldSkipping()) co_await mainItem->ShowStoneBreakDown(PreviewStone(prize, kLevelBefore), {});
      co_await PresentCurrency(prize);
      break;
    default: Log::Error("尚未實作功能的RewardViewType類型");
  }
}

Routine RewardViewManager::PresentCurrency(PrizeResult prize) {
  const CurrencyStatus* holding = CurrencyManager::Instance().GetCurrency(prize.currency.type);
  // A currency without a status is passed over entirely: no sound, no box and no wait for a tap.
  if (!holding) co_return;
  PlayGainSound();
  AddToList(prize);
  UI_GetReward_MainItem::Get().ShowImageItem(holding->BigIcon(), prize.currency.amount, holding->DisplayName());
  co_await InputWaitRoutine();
}

// Ends on a new press, on the skip flag, or after holdSkipDuration once a hold counts as skipping.
// The hold is tested each frame, so it can begin during the wait.
Routine RewardViewManager::InputWaitRoutine() {
  // A press that has moved on to the next prize may turn into a hold.
  while (!skip && !Input::WasPointerPressed()) {
    if (IsHoldSkipping()) {
      co_await RealSeconds(holdSkipDuration);
      co_return;
    }
    co_await NextFrame();
  }
}

void RewardViewManager::ListResults(const Prizes& prizes, GetRewardTheme theme, bool isDoubled) {
  // The item page has already added boxes as it went, and may have been cut short, so the list is
  // rebuilt from nothing.
  UI_GetReward_ItemList::Get().RemoveAllRewardBox();
  for (const PrizeResult& prize : prizes) AddToList(prize, theme);
  if (!isDoubled) return;
  // Doubling adds the currencies a second time as boxes of their own: coins and a stone become
  // coins, stone, coins.
  for (const PrizeResult& prize : CurrenciesOf(prizes)) AddToList(prize, theme);
}

}  // namespace lf
