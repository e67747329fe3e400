/*
 * Checks the currency ledger at two levels. Most tests use the ledger alone, where adding,
 * spending and restarting show what is kept and how bad requests are refused. The last two boot
 * the whole game, to see that a refused spending reaches the analytics and that a reload replaces
 * what the managers hold in memory with the contents of another save.
 */
#include <gmock/gmock.h>

#include <limits>

#include "app/ApplicationController.h"
#include "economy/currency/CurrencyValueTransitionSetting.h"
#include "persistence/GameDataManager.h"
#include "persistence/LocalPrefs.h"
#include "support/GameTest.h"
#include "support/LedgerTest.h"

namespace lf {
namespace {

using CurrencyManagerTest = LedgerTest;
using CurrencyInGameTest = GameTest;

TEST_F(CurrencyManagerTest, EarningAndSpendingSurviveARestart) {
  Give(Coin, 120);
  Give(StarDust, 10);
  EXPECT_TRUE(Ledger().ConsumeCurrency(Coin, 50, "Test"));
  EXPECT_TRUE(Ledger().ConsumeCurrency(StarDust, 10, "Test"));
  // The key is written out to pin the name under which the amount is stored, and the default of -1
  // tells a missing entry from a balance of zero.
  EXPECT_EQ(LocalPrefs::GetInt("__entity.CurrencyStatus.C_Coin.amount", -1), 70);
  Restart();
  EXPECT_EQ(Held(Coin), 70);
  EXPECT_EQ(Held(StarDust), 0);
}

TEST_F(CurrencyManagerTest, ABatchTakesWhatItCan) {
  Give(Coin, 120);
  Give(StarDust, 10);
  const std::vector<CurrencyUsageData> price = {{StarDust, 50}, {Coin, 100}};
  EXPECT_FALSE(Ledger().VerifyCurrencyEnough(price));
  EXPECT_TRUE(Ledger().VerifyCurrencyEnough(std::vector<CurrencyUsageData>()));
  ExpectError("Target currency StarDust is not enough");
  // A batch is not all or nothing: the 10 StarDust stay untouched because 50 are asked, while the
  // 100 coins are still taken. A caller that wants both or neither has to verify the price first.
  Ledger().BatchConsumeCurrency(price, "Test");
  EXPECT_EQ(Held(Coin), 20);
  EXPECT_EQ(Held(StarDust), 10);
}

TEST_F(CurrencyManagerTest, BadAmountsAndKindsFromOutsideDoNoHarm) {
  constexpr int kMost = std::numeric_limits<int>::max();
  ExpectError("less then 0 on currency Coin");
  ExpectError("Target Currency not found : StoneMin");
  // A bad entry is logged and skipped without stopping those after it. The second gem entry would
  // overflow an int, so the balance stays at the maximum.
  Ledger().BatchAddCurrency({{Coin, 5}, {Coin, -1}, {StoneMin, 3}, {IAP, kMost}, {IAP, kMost}}, "Mail");
  EXPECT_EQ(Held(Coin), 5);
  EXPECT_EQ(Held(IAP), kMost);
  // An unknown kind is refused even when the amount is zero.
  EXPECT_FALSE(Ledger().ConsumeCurrency(StoneMin, 0, "Test"));
}

TEST_F(CurrencyManagerTest, WorthsAndScaling) {
  Ledger().BatchAddCurrency({{CrystalGreen, 1}, {CrystalBlue, 1}, {CrystalPurple, 1}, {CrystalRed, 5}}, "Test");
  EXPECT_EQ(CurrencyManager::ConvertAllCrystal(), 231);
  // 7 * 1.5 is 10.5, and the fraction is dropped.
  EXPECT_EQ((CurrencyUsageData{Coin, 7} * 1.5f).amount, 10);

  CurrencyValueTransitionSetting rates;
  rates.data = {{"CH01", Coin, 9.f}, {"CH02", IAP, 1.f}, {"CH02", Coin, 250.f}};
  // The area is the part before the underscore, so CH02_05 uses the CH02 rows: 10 gems at 1
  // against coins at 250 give 10 / 1 * 250 = 2500. CH01 has no gem row to convert from, and an id
  // without an underscore is refused although CH02 has rows.
  EXPECT_EQ(rates.GetAmount("CH02_05", IAP, 10.f, Coin), 2500.f);
  EXPECT_THROW(rates.GetAmount("CH01_01", IAP, 10.f, Coin), std::runtime_error);
  EXPECT_THROW(rates.GetAmount("CH02", IAP, 10.f, Coin), std::runtime_error);
}

TEST_F(CurrencyManagerTest, EveryKindButTheMarkersHasARowWithAName) {
  for (const CurrencyType kind : EnumValues<CurrencyType>()) {
    const std::string name = EnumName(kind);
    // The enum also holds range markers, which have no balance. They are recognised by their
    // suffix alone, so a real kind with such a name would go unchecked here.
    if (name.ends_with("Min") || name.ends_with("Max")) continue;
    const CurrencyStatus* holding = Ledger().GetCurrency(kind);
    ASSERT_TRUE(holding) << name;
    EXPECT_NE(holding->DisplayName(), "") << name;
  }
}

TEST_F(CurrencyInGameTest, ARefusedChangeIsReportedToo) {
  Boot(1);
  // Discards what the start reported, so that the events taken below come from the spending.
  TakeAnalytics();
  ExpectError("not enough");
  CurrencyManager::Instance().ConsumeCurrency(CurrencyType::Candy, 77, "Sweets");
  EXPECT_THAT(TakeAnalytics(),
              testing::Contains(testing::AllOf(testing::HasSubstr("77"), testing::HasSubstr("Sweets"))));
}

TEST_F(CurrencyInGameTest, AReloadPicksUpAReplacedSave) {
  const auto play = [](int coins, int level, const std::string& stoneId) {
    CurrencyManager::Instance().AddCurrency(CurrencyType::Coin, coins, "Test");
    CharacterManager::Instance().SetLevel("C00", level);
    StoneSystem::Instance().GetStoneById(stoneId)->LevelUpgradeWithoutResource(level);
    StoneSystem::Instance().runtimeStoneInstallSlotData.InstallStone(0, stoneId);
  };
  Boot(1);
  play(100, 4, "S01");
  RunFrames();
  const int coins = CurrencyManager::Instance().GetCurrency(CurrencyType::Coin)->amount;
  const std::string downloaded = LocalPrefs::GetAllBytes().value();
  // Changes everything that is checked below, including the stone in slot 0, so that a value left
  // over in memory would show.
  play(900, 9, "S02");

  // The order matters: the file is replaced, then the preferences are read from it, and only then
  // does the game rebuild its managers from them.
  ASSERT_TRUE(LocalPrefs::WriteAllBytes(downloaded));
  LocalPrefs::Load();
  ApplicationController::ReloadGame();
  RunFrames(2);
  AwaitHome();

  EXPECT_EQ(CurrencyManager::Instance().GetCurrency(CurrencyType::Coin)->amount, coins);
  EXPECT_EQ(CharacterManager::Instance().GetCurrentCharacterData()->id, "C00");
  EXPECT_EQ(GameDataManager::GetCharacterRecord("C00").level, 4);
  EXPECT_TRUE(StoneSystem::Instance().IsStoneInstalled("S01"));
  EXPECT_FALSE(StoneSystem::Instance().GetStoneById("S02")->UserHaveStone());
}

}  // namespace
}  // namespace lf
