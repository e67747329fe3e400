/*
 * Gives one prize for each main chapter and remembers which were taken. Init loads a status for
 * each chapter in road order, and the other calls read or change that list. Reward picks one of
 * three ways: a chest is opened, universal pieces go through a window where the player chooses,
 * and other prizes are given directly. All three end in MarkRewarded, which saves the claim and
 * then tells the caller. The fog animation is separate and keeps a single number in the
 * preferences.
 */
#include "progression/road/HeroRoadSystem.h"

#include <algorithm>

#include "economy/chests/ChestSystem.h"
#include "economy/currency/CurrencyManager.h"
#include "engine/assets/Assets.h"
#include "persistence/PrefsMapper.h"
#include "persistence/PrefsProvider.h"
#include "progression/chapters/ChapterManager.h"
#include "screens/run_and_progress/stones/ShardExchange.h"
#include "screens/store_and_rewards/rewards/RewardViewManager.h"
#include "services/analytics/AnalysicDefine.h"
#include "services/analytics/AnalyticsManager.h"
#include "view/PageShortcuts.h"

namespace lf {
namespace {

const RegisterTypes<HeroRoadSetting, HeroRoadSystem> registered;

constexpr char kSource[] = "HeroRoad";
// The preference that holds the last area from which the fog was lifted.
constexpr char kChapterAnimation[] = "ChapterAnimation";

void LogClaim(const std::string& chapterId) {
  AnalyticsManager& analytics = AnalyticsManager::Instance();
  analytics.LogCustomEvent(AnalysicDefine::Event::HeroRoad, {{AnalysicDefine::EventParameters::ChapterId, chapterId}});
  // The property keeps the part before the first underscore: "3_Forest" gives "3". Without an
  // underscore find returns npos, and substr then takes the whole id.
  analytics.LogUserProperties(AnalysicDefine::Property::HeroRoad, chapterId.substr(0, chapterId.find('_')));
}

// Plain amounts get a toast, and all else the reward page.
bool DeservesPage(const PrizeResult& result) {
  // Anything that is not a currency returns here, so the lines below may rely on `currency`.
  if (!result.isCurrency() || result.currency.type == CurrencyType::C01) return true;
  using namespace RewardViewInfoDefine::_ViewInfoState;
  const auto state = result.rewardViewInfo.find(_State);
  // A stone currency gets the page only if its view info carries the breakdown state. The entry
  // may be absent, hence the test against end() before it is read.
  return Currency::IsStone(result.currency.type) && state != result.rewardViewInfo.end() &&
         state->second == _Stone_BreakDown;
}

void GiveChest(const ChestPrize& chest) {
  const std::string instanceId = ChestSystem::GenerateChestInstanceId(kSource);
  // The chest may yield nothing, and then there is no page to show.
  if (const auto opened = ChestSystem::Instance().OpenChestDirectly(chest.chestSettingId, instanceId)) {
    RewardViewManager::Instance().ShowGetRewardPage({}, {*opened}, {}, {}, AdType::Reward);
  }
}

// Stones and trophies are the player's since they were drawn.
void Give(const PrizeResult& result, Vec3 toastStart) {
  // Added before anything is shown, so the balance does not depend on how the page or toast ends.
  // Other kinds of result are not added here, as that would give them twice.
  if (result.isCurrency()) CurrencyManager::Instance().AddCurrency(result.currency, kSource);
  if (DeservesPage(result)) {
    RewardViewManager::Instance().ShowGetRewardPage({result}, {}, {}, {}, AdType::Reward);
  } else {
    RewardViewManager::Instance().ShowSimpleGetReward(result, toastStart);
  }
}

}  // namespace

void HeroRoadStatus::Describe(Type<HeroRoadStatus>& t) {
  t.EntityId("chapterId", &HeroRoadStatus::chapterId).Stored("isRewarded", &HeroRoadStatus::isRewarded);
}

void HeroRoadSystem::Prize::Describe(Type<Prize>& t) {
  t.Field("chapterId", &Prize::chapterId).Field("defaultPrizes", &Prize::defaultPrizes);
}

void HeroRoadSetting::Describe(Type<HeroRoadSetting>& t) { t.Field("prizes", &HeroRoadSetting::prizes); }

MixedPrize HeroRoadSetting::GetPrizeByChapterId(const std::string& chapterId) const {
  const auto found = std::ranges::find(prizes, chapterId, &HeroRoadSystem::Prize::chapterId);
  return found == prizes.end() ? MixedPrize{} : found->defaultPrizes;
}

void HeroRoadSystem::Init() {
  // Clearing first lets Init run again without doubling the chapters. References to the old
  // entries are invalid afterwards.
  status.clear();
  for (const auto& chapter : ChapterManager::Instance().GetMainChapterGroup()) {
    status.push_back(PrefsMapper::Load<HeroRoadStatus>(chapter->GetID()));
  }
}

MixedPrize HeroRoadSystem::GetPrizeByChapterId(const std::string& chapterId) {
  return Assets::Load<HeroRoadSetting>("design/HeroRoadSetting")->GetPrizeByChapterId(chapterId);
}

HeroRoadStatus& HeroRoadSystem::GetRoadStatus(const std::string& chapterId) {
  const auto found = std::ranges::find(status, chapterId, &HeroRoadStatus::chapterId);
  if (found == status.end()) Throw("The chapter \"{}\" is not on the hero road", chapterId);
  return *found;
}

// Unlike GetRoadStatus, this answers false for a chapter that is not on the road.
bool HeroRoadSystem::IsChapterPrizeRewarded(const std::string& chapterId) const {
  const auto found = std::ranges::find(status, chapterId, &HeroRoadStatus::chapterId);
  return found != status.end() && found->isRewarded;
}

bool HeroRoadSystem::IsChapterPrizeUnlock(const std::string& chapterID) {
  return ChapterManager::Instance().IsChapterPassed(chapterID);
}

// Relies on the road's order: the first chapter not yet passed ends the search, and later ones are
// not looked at. With chapters 1 and 2 passed and only 1 claimed, the loop skips 1 and returns
// true at 2. Once 2 is claimed as well, it stops at 3 with false.
bool HeroRoadSystem::IsAnyRewardAvailable() const {
  for (const HeroRoadStatus& step : status) {
    if (!IsChapterPrizeUnlock(step.chapterId)) return false;
    if (!step.isRewarded) return true;
  }
  return false;
}

void HeroRoadSystem::Reward(const std::string& chapterId, Vec3 spawnPos, Callback<> OnComplete) {
  // Completion is reported here too, so OnComplete alone does not prove that a prize was given.
  // Unless something is held back, an unknown chapter throws at this point, before anything is
  // logged or granted.
  if (PrefsMapper::IsAnyHeldBack() || GetRoadStatus(chapterId).isRewarded) return OnComplete();
  LogClaim(chapterId);

  const MixedPrize prize = GetPrizeByChapterId(chapterId);
  if (prize.IsChest()) {
    GiveChest(prize.chestPrize);
    return MarkRewarded(chapterId, OnComplete);
  }
  const PrizeResult result = prize.GetSinglePrize();
  if (result.isCurrency() && result.currency.type == CurrencyType::UniversalPiece) {
    // The window answers after Reward may have returned, so the id and the callback are captured
    // as copies; a captured reference to `chapterId` could dangle.
    const auto onPicked = [this, chapterId, OnComplete](bool isGranted) {
      // Without a grant the status stays unclaimed, and the player can come back for the prize.
      if (isGranted) MarkRewarded(chapterId, OnComplete);
    };
    return InjectedScreen<UI_ChromaticShardSelectWindow>().Show(result.currency.amount, {this, onPicked});
  }
  Give(result, spawnPos);
  // The callback runs now and does not wait for the page or toast that Give has just started.
  MarkRewarded(chapterId, OnComplete);
}

// The flag is set and saved before the callback, so code that runs in it already finds the prize
// taken.
void HeroRoadSystem::MarkRewarded(const std::string& chapterId, const Callback<>& onComplete) {
  HeroRoadStatus& step = GetRoadStatus(chapterId);
  step.isRewarded = true;
  PrefsMapper::Save(step);
  onComplete();
}

bool HeroRoadSystem::IsChapterAnimationView(int groupId) {
  // The default of 0 makes areas from 1 up unseen on a new save. After
  // UpdateChapterAnimationView(2), areas 1 and 2 give false and 3 gives true.
  return PrefsProvider::GetInt(kChapterAnimation, 0) < groupId;
}

// Stores the number as given, without comparing it with the old one, so callers must go upwards: a
// lower id would make areas already seen count as unseen.
void HeroRoadSystem::UpdateChapterAnimationView(int groupId) { PrefsProvider::SetInt(kChapterAnimation, groupId); }

}  // namespace lf
