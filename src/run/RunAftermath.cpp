// What a run leaves behind: its chest and coins, and the two offers that the home page makes after it.
#include "app/AssetManager.h"
#include "app/tutorial/TutorialManager.h"
#include "economy/chests/ChestSetting.h"
#include "economy/chests/ChestSystem.h"
#include "economy/chests/RedeemeChestSetting.h"
#include "economy/currency/CurrencyManager.h"
#include "economy/passes/VIPFunctionManager.h"
#include "economy/prizes/Prize.h"
#include "engine/app/Screen.h"
#include "progression/achievements/AchievementSystem.h"
#include "progression/chapters/ChapterDataBase.h"
#include "progression/chapters/ChapterInterfaces.h"
#include "progression/chapters/ChapterManager.h"
#include "run/GamePlayController.h"
#include "screens/run_and_progress/hud/UI_TipsDialog.h"
#include "screens/store_and_rewards/chests/UI_RedeemChest.h"
#include "screens/store_and_rewards/rewards/RewardViewManager.h"
#include "services/ads/AdFactory.h"
#include "services/analytics/AnalyticsManager.h"
#include "view/ViewController.h"
#include "view/ViewPages.h"

namespace lf {
namespace {

constexpr const char* kRedeemUnlockChapterId = "CH01_01";

// Each page change is awaited, so the loading page has left before the caller puts up its own
// page.
Routine ShowBriefLoading() {
  co_await ViewController::OverlayPageChanger().SetPage(ViewPages::Loading).Show();
  co_await Seconds(0.5f);
  co_await ViewController::OverlayPageChanger().SetPage(ViewPages::Loading).Leave();
}

}  // namespace

void GamePlayController::GiveOwnedChests() {
  if (ownedChestIdInGameplay.empty()) return;
  // The id is emptied before the chest is given, so a second call stops at the check above and
  // cannot give the same chest twice.
  const std::string chestId = std::exchange(ownedChestIdInGameplay, {});
  ChestSystem::Instance().GetNewChestById(chestId);
  Log::Info("通關給寶箱，ID={}", chestId);
  AchievementSystem::Instance().UpdateAchievement(AchievementType::GetChest, 1, AchievementProgressUpdateType::Addtive);
}

void GamePlayController::BankCoin() {
  if (totalCoinInGameplay <= 0.f) return;
  // Rounds the whole total up once, so 10.2 becomes 11. Taking the total out as it is read lets
  // TakeResult and GiveCoin both call this: the second call finds 0 and returns.
  const int amount = CeilToInt(std::exchange(totalCoinInGameplay, 0.f));
  CurrencyManager::Instance().AddCurrency(CurrencyType::Coin, amount, "InGameCoin");
  // Adds to the amount instead of replacing it, so coins banked earlier and not yet shown are
  // kept.
  bankedCoinToShow += amount;
}

void GamePlayController::TakeResult(ChapterDataBase& chapter, IChapterFactory& factory, bool countsPlay) {
  // The flag is raised before any work, so a later call in the same run changes nothing. This is a
  // plain function, not a routine: no step below can wait, which keeps them all in one frame.
  if (std::exchange(isResultTaken, true)) return;
  chapter.SaveRecordData();
  // Comes after the save, so the factory is handed a chapter whose record is already stored.
  factory.OnChapterResult(chapter);
  if (countsPlay) UpdateChapterPlayTimeAchievement();
  OnResult();
  BankCoin();
}

bool GamePlayController::GiveCoin() {
  // Coins that no TakeResult has banked still reach the ledger here; after one, this call finds
  // nothing left.
  BankCoin();
  coinInGameplay = 0.f;
  if (bankedCoinToShow <= 0) return false;
  // Cleared as it is read, so the same coins are shown once. The ledger already has them from
  // BankCoin.
  const int amount = std::exchange(bankedCoinToShow, 0);
  RewardViewManager::Instance().ShowSimpleGetReward(PrizeResult(CurrencyType::Coin, amount),
                                                    Vec3(Screen::Size() * 0.5f, 0.f));
  return true;
}

bool GamePlayController::MayOfferRedeem() const {
  const bool isDue = isRedeemeEnable && !redeemeChestDialogShowed && ChestSystem::Instance().CanGetNewChest() &&
                     TutorialManager::Instance().HasTutorialFlag(TutorialFlag::Chapter00_03Complete) &&
                     ChapterManager::Instance().IsChapterPassed(kRedeemUnlockChapterId);
  if (!isDue) return false;
  // With isRedeemVoidChest set the offer uses AdType::None, so a connection matters only without
  // it.
  if (VIPFunctionManager::Instance().isRedeemVoidChest || AdFactory::IsInternetAvaliable()) return true;
  Log::Info("G: True\nH: True");  // no pass, and no connection
  return false;
}

Routine GamePlayController::RedeemeChest() {
  // Has to be asked before the flag is cleared, because the answer depends on it. The flag then
  // goes in either case, so an offer that fails for lack of a connection is not made again on the
  // next call.
  const bool mayOffer = MayOfferRedeem();
  isRedeemeEnable = false;
  if (!mayOffer) co_return;

  const std::string chestId =
      AssetManager::GetAsset<RedeemeChestSetting>(AssetManager::Address::RedeemeChestSetting)->GetNextRedeemeChestId();
  const ChestSetting& chests = ChestSetting::Instance();
  if (!chests.IsChestSettingExsit(chestId)) {
    Log::Warning("chest not found break the redeem");
    co_return;
  }
  const ChestSetting::ChestSettingDetail chest = chests.GetChestSettingDetailById(chestId);
  const AdType adType = VIPFunctionManager::Instance().isRedeemVoidChest ? AdType::None : chest.redeemAdType;

  co_await Seconds(0.3f);
  // Set before the first page appears, so no second offer starts meanwhile. EndPlay clears it when
  // a run ends.
  redeemeChestDialogShowed = true;
  co_await ShowBriefLoading();

  // Shared with the callback, so the answer's storage lasts as long as either side holds it. An
  // empty optional means no answer yet, which keeps waiting apart from a refusal, stored as false.
  const auto answer = std::make_shared<std::optional<bool>>();
  Ref(ViewController::Instance().GetInjectionInstance<UI_RedeemChest>())
      ->SetRedeem(adType, chest, {this, [answer](bool isClicked) { *answer = isClicked; }});
  co_await ViewController::OverlayPageChanger().SetPage(ViewPages::RedeemChest).Show();
  co_await Until([answer] { return answer->has_value(); });
  // Reading the value is valid because the wait above ends only once there is one.
  LogRedeeme(chestId, **answer, adType);
  co_await Seconds(0.4f);
}

void GamePlayController::LogRedeeme(const std::string& chestSettingId, bool clickRedeeme, AdType adType) {
  namespace Parameter = AnalysicDefine::EventParameters;
  AnalyticsManager::Instance().LogCustomEvent(AnalysicDefine::Event::RedeemeChest,
                                              {{Parameter::RedeemeChestId, chestSettingId},
                                               {Parameter::ClickRedeeme, clickRedeeme},
                                               {Parameter::AdType, EnumName(adType)}});
}

Routine GamePlayController::ShowLoseTip() {
  if (!isPlayerDied || IsEventChapter()) co_return;
  // Cleared before the dialog is awaited, so one lost run shows the tip once. In an event chapter
  // the routine has already returned, and the flag stays set.
  isPlayerDied = false;
  co_await UI_TipsDialog::Show();
}

}  // namespace lf
