/*
 * Checks the chest system on top of the currency ledger: keys that come back with time, the stack
 * of chests waiting to be opened, the merging of prizes and the cycle of redeemed chests. Time
 * passes in two ways, as play within one run or as a closed game that restarts and initialises the
 * system again. The state lives in singletons and the save, so the steps within a test build on
 * one another and cannot be reordered freely.
 */
#include "economy/chests/ChestSystem.h"

#include "economy/chests/RedeemeChestSetting.h"
#include "economy/passes/BattlePassSystem.h"
#include "engine/animation/Figure.h"
#include "engine/core/Clock.h"
#include "engine/text/Localization.h"
#include "support/LedgerTest.h"

namespace lf {
namespace {

class ChestSystemTest : public LedgerTest {
 protected:
  using Stack = std::vector<std::string>;

  ChestSystemTest() { Chests().Init(); }

  static ChestSystem& Chests() { return ChestSystem::Instance(); }
  static const ChestStatus& Status() { return Chests().chestSystemStatus; }

  // Moving the clock is not enough: the global timer has to take over the new time, and the frames
  // then let the countdown act on it.
  void PlayFor(double minutes) {
    Clock::Skip(TimeSpan::FromSeconds(minutes * 60));
    GlobalTimer::UpdateTimeStampToSystemTime();
    RunFrames(2);
  }
  // The return time is worked out before the restart and fixed before Init, so that Init already
  // sees how long the game was closed. A negative value stands for a clock that was set back.
  void CloseFor(double minutes) {
    const DateTime back = Clock::UtcNow().AddSeconds(minutes * 60);
    Restart();
    Clock::Fix(back);
    GlobalTimer::Instance().UpdateTimeStampToSystemTime();
    Chests().Init();
  }
};

TEST_F(ChestSystemTest, KeysComeBackWhilePlayingAndWhileClosedUpToTheCap) {
  EXPECT_EQ(Held(ChestKey), 24);
  ASSERT_TRUE(Chests().ConsumeKey(5));
  PlayFor(40);
  ASSERT_TRUE(Chests().ConsumeKey(1));  // does not restart the countdown
  // 40 + 21 minutes pass the hour that began with the first spending, so 18 keys become 19.
  PlayFor(21);
  EXPECT_EQ(Held(ChestKey), 19);

  // The next hour runs from the moment the last key was given: 150 minutes bring two keys and
  // leave 30 minutes, or 1800 seconds.
  CloseFor(150);
  EXPECT_EQ(Held(ChestKey), 21);
  EXPECT_NEAR(Status().UnlockKeyLeftTime(), 1800, 3);
  CloseFor(-600);
  EXPECT_EQ(Held(ChestKey), 21);
  CloseFor(1200);
  EXPECT_EQ(Held(ChestKey), 24);
  EXPECT_FALSE(Status().IsUnlockKeyCountDown());
}

TEST_F(ChestSystemTest, CountdownThatEndsAboveTheCapDoesNotBlockTheNext) {
  Chests().ConsumeKey(1);
  Give(ChestKey, 5);
  // 23 + 5 keys lie above the cap of 24, so the countdown that ends here adds nothing. Spending 8
  // must start a new one, which turns 20 into 21.
  PlayFor(61);
  EXPECT_EQ(Held(ChestKey), 28);
  Chests().ConsumeKey(8);
  PlayFor(61);
  EXPECT_EQ(Held(ChestKey), 21);
}

TEST_F(ChestSystemTest, StackFillsItsLowestSlotAndKeepsTheExtraOneUntilItIsOpened) {
  for (const char* id : {"Stone_S", "Nothing", "Coin_S", "Stone_M", "Stone_L"}) Chests().GetNewChestById(id);
  // Without the special pass the fourth slot stays empty and Stone_L is turned away.
  EXPECT_EQ(Status().currentStackingChestId, (Stack{"Stone_S", "Coin_S", "Stone_M", ""}));
  BattlePassSystem::Instance().specialPass = true;
  Chests().GetNewChestById("Stone_L");
  BattlePassSystem::Instance().specialPass = false;
  ASSERT_TRUE(Chests().OpenChestByUnlockKey("Coin_S", "", 1));

  CloseFor(1);
  EXPECT_EQ(Status().currentStackingChestId, (Stack{"Stone_S", "", "Stone_M", "Stone_L"}));
  // The pass is off again, but the fourth slot still counts because it holds a chest.
  EXPECT_EQ(Status().currentStackSize(), 4);
  Chests().GetNewChestById("Stone_S");
  EXPECT_TRUE(Chests().IsStackNewChest(1));

  const int price = ChestSetting::Instance().GetChestSettingDetailById("Stone_S").OpenRequiredKey;
  // Leaves one key fewer than Stone_S costs.
  Chests().ConsumeKey(Held(ChestKey) - (price - 1));
  EXPECT_FALSE(Chests().AnyChestAvaliableToUnlock());
  ExpectError("not enough");
  EXPECT_FALSE(Chests().OpenChestByUnlockKey("Stone_S", "", 0));
  EXPECT_EQ(Status().currentStackingChestId[0], "Stone_S");
}

TEST_F(ChestSystemTest, ResultMergesCurrenciesWithStonesAndShardsFirst) {
  ChestSetting::ChestSettingDetail& kind = ChestSetting::Instance().details.emplace_back();
  kind.Id = "Mixed";
  kind.chestPrizes = {{PrizeType::Coin, {5, 5}},
                      {PrizeType::IAP, {0, 0}},
                      {PrizeType::Stone09, {2, 2}},
                      {PrizeType::Coin, {7, 7}},
                      {PrizeType::DefaultStone, {}}};
  // Five rows become three results: zero gems are dropped and 5 + 7 coins merge into 12.
  const std::vector<PrizeResult> prizes = Chests().OpenChestDirectly("Mixed", "")->prizes;
  ASSERT_EQ(prizes.size(), 3u);
  EXPECT_TRUE(prizes[0].isStone());
  EXPECT_EQ(prizes[1].currency, (CurrencyUsageData{Stone09, 2}));
  EXPECT_EQ(prizes[2].currency, (CurrencyUsageData{Coin, 12}));
  EXPECT_EQ(Held(Coin), 12);
}

TEST_F(ChestSystemTest, EveryKindHasItsTextsAndSkinAndGivesSomething) {
  EXPECT_FALSE(ChestSetting::Instance().IsDuplicate());
  for (const auto& kind : ChestSetting::Instance().details) {
    SCOPED_TRACE(kind.Id);
    EXPECT_FALSE(kind.DisplayName().empty() || kind.DisplayDescription().empty() || kind.DisplaySubName().empty());
    EXPECT_TRUE(Assets::Template("chests/chest").RequireComponent<FigureData>().HasSkin(kind.skeletonSkinName));
    EXPECT_FALSE(Chests().OpenChestDirectly(kind.Id, "")->prizes.empty());
    // The count includes stones from chests opened earlier in this loop, so it depends on the
    // order of the details.
    if (kind.Id == "Stone_New_Second") EXPECT_EQ(StoneSystem::Instance().GetAllOwnedStones().size(), 2u);
  }
}

TEST_F(ChestSystemTest, RedeemCycleGoesOnAfterARestart) {
  // A new setting is built for each call, so the position in the cycle must be kept outside it.
  const auto next = [](Stack ids) {
    RedeemeChestSetting setting;
    setting.chestIdList = std::move(ids);
    return setting.GetNextRedeemeChestId();
  };
  EXPECT_EQ(next({}), "");
  EXPECT_EQ(next({"a", "b", "c"}), "b");
  Restart();
  EXPECT_EQ(next({"a", "b", "c"}), "c");
  EXPECT_EQ(next({"a", "b", "c"}), "a");
}

}  // namespace
}  // namespace lf
