/*
 * Draws prizes straight from the prize code and checks what comes back and what the draw itself
 * changes. Currencies are only returned, and the caller has to add them, whereas stones and
 * trophies are granted during the draw. Later draws therefore depend on earlier ones: an owned
 * stone leads to a higher rank, shards or nothing, and it also decides which crystals and shards
 * can come.
 */
#include "economy/prizes/PrizeManager.h"

#include <set>

#include "economy/prizes/StonePrizes.h"
#include "progression/trophies/TrophyManager.h"
#include "support/LedgerTest.h"

namespace lf {
namespace {

class PrizeManagerTest : public LedgerTest {
 protected:
  using Pairs = std::vector<CurrencyUsageData>;

  // Both ends of the range get the same amount, which takes the chance out of how much is won.
  static std::vector<PrizeResult> Draw(PrizeType type, float amount = 1.f) {
    return PrizeManager::GetNormalPrizeResult({type, Vec2(amount)});
  }
  static Pairs Won(PrizeType type, float amount) { return PrizeManager::GetAllCurrencies(Draw(type, amount)); }
};

TEST_F(PrizeManagerTest, CurrenciesAreDrawnButNotAdded) {
  EXPECT_EQ(Won(PrizeType::Token, 1.9f), (Pairs{{StoreToken, 1}}));
  // Fractions are dropped, and an amount that falls to zero gives no entry at all rather than one
  // of 0.
  EXPECT_EQ(Won(PrizeType::Coin, 0.9f), Pairs());
  EXPECT_EQ(Won(PrizeType::IAP_CH_Coin, 2.5f), (Pairs{{Coin, 100}}));
  EXPECT_EQ(Won(PrizeType::IAP_CH_HeroMedal, 3.f), (Pairs{{HeroMedal, 2}}));
  EXPECT_EQ(Held(Coin), 0);
}

TEST_F(PrizeManagerTest, TheFirstFourRandomStonesAreNewAndCostNothing) {
  std::set<std::string> ids = {Draw(PrizeType::RandomStone).at(0).stone->id};
  EXPECT_EQ(*ids.begin(), "S09");
  EXPECT_TRUE(Draw(PrizeType::DefaultStone).empty());
  // The set would stay smaller than four if a stone came twice, and at(0) throws if a draw gives
  // none.
  for (int draw = 0; draw < 3; ++draw) ids.insert(StonePrizes::GachaStone(0.f).at(0).stone->id);
  EXPECT_EQ(ids.size(), 4u);
  EXPECT_TRUE(StonePrizes::GachaStone(0.f).empty());
  for (const CurrencyStatus& holding : Ledger().GetAllCurrency()) EXPECT_EQ(holding.amount, 0) << holding.Id();

  // 4 + 20 stones make up the full set of 24. After that a new stone cannot be drawn, and a random
  // one turns into universal pieces, here 7 for the amount of 7.
  for (int draw = 0; draw < 20; ++draw) ASSERT_EQ(Draw(PrizeType::RandomWholeNewStone).size(), 1u);
  EXPECT_TRUE(Draw(PrizeType::RandomWholeNewStone).empty());
  EXPECT_EQ(Won(PrizeType::RandomStone, 7.f), (Pairs{{UniversalPiece, 7}}));
}

TEST_F(PrizeManagerTest, ARankPrizeGrantsRaisesOrBreaksDown) {
  using Info = std::map<std::string, std::string>;
  EXPECT_EQ(StonePrizes::StoneAtRank("S03", StoneRank::Green).at(0).rewardViewType, RewardViewType::Stone);

  // The same call has two outcomes. The first raises the stone from level 11 to 31; the second
  // finds it at that rank already, so it pays 300 shards and leaves the level alone.
  const PrizeResult raised = StonePrizes::StoneAtRank("S03", StoneRank::Blue).at(0);
  EXPECT_EQ(raised.rewardViewType, RewardViewType::Stone_Override);
  EXPECT_EQ(
      raised.rewardViewInfo,
      (Info{{"State", "StoneOverride"}, {"StoneDetailId", "S03"}, {"StoneLevel", "11"}, {"OverrideStoneLevel", "31"}}));

  const PrizeResult shards = StonePrizes::StoneAtRank("S03", StoneRank::Blue).at(0);
  EXPECT_EQ(shards.currency, (CurrencyUsageData{Stone03, 300}));
  EXPECT_EQ(shards.rewardViewInfo, (Info{{"State", "StoneBreakDown"}, {"StoneDetailId", "S03"}, {"StoneLevel", "31"}}));
  EXPECT_EQ(Stone("S03").currentLevel, 31);
}

TEST_F(PrizeManagerTest, CrystalsAndShardsFollowTheOwnedStones) {
  ExpectError("doesn't have any stone ignore draw RandomOwnedStoneShard");
  EXPECT_TRUE(Draw(PrizeType::RandomOwnedStoneShard).empty());
  // With no stone owned, 3.5 gives one entry of 3 green crystals. Once a stone is owned, the
  // crystals come as separate entries of 1, so 2.5 gives two of them.
  EXPECT_EQ(Won(PrizeType::Crystal, 3.5f), (Pairs{{CrystalGreen, 3}}));

  // The levels sit on the borders between ranks: 60 is the last that gives green, and 61 already
  // gives blue. S05 is the only stone owned, so the random choice has one outcome.
  for (const auto& [level, kind] : {std::pair{60, CrystalGreen}, {61, CrystalBlue}, {101, CrystalPurple}}) {
    Stone("S05").LevelUpgradeWithoutResource(level);
    EXPECT_EQ(Won(PrizeType::Crystal, 2.5f), Pairs(2, {kind, 1})) << level;
  }
  EXPECT_EQ(Won(PrizeType::RandomOwnedStoneShard, 3.5f), (Pairs{{Stone05, 3}}));
  // The separate form rounds 3.5 up to four entries of 1, while the joined form above rounds it
  // down to 3.
  EXPECT_EQ(Won(PrizeType::RandomOwnedStoneShardSeperate, 3.5f), Pairs(4, {Stone05, 1}));
}

TEST_F(PrizeManagerTest, AChestPrizeOutsideAChestIsLoggedAndGivesTheLowestRank) {
  ExpectError("Prize: GachaStone_Rank");
  EXPECT_EQ(Draw(PrizeType::GachaStone_Rank).at(0).stone->currentLevel, 1);
}

TEST_F(PrizeManagerTest, AWorthInGemsFollowsTheAreaAndAGapInTheTableGivesNothing) {
  ChapterManager::Instance().currentProgressChapterId = "CH01_02";
  EXPECT_EQ(Won(PrizeType::IAP_CH_HeroMedal, 3.f), (Pairs{{HeroMedal, 3}}));  // 2.25, rounded up

  // An area without rows ends in a logged error and an empty result, so whoever draws must cope
  // with getting nothing.
  ChapterManager::Instance().currentProgressChapterId = "CH99_01";
  ExpectError("The worth table");
  EXPECT_TRUE(Draw(PrizeType::IAP_CH_Coin).empty());
}

TEST_F(PrizeManagerTest, TrophiesAreWonFromLastToFirstAndKept) {
  std::vector<std::string> won;
  // Far more draws than trophies, since a draw may give nothing. The list must still end with
  // three different ids, which shows that a trophy is not won twice.
  for (int draw = 0; draw < 200; ++draw) {
    for (const PrizeResult& result : Draw(PrizeType::Trophy_GroupA)) won.push_back(result.trophy->id);
  }
  EXPECT_EQ(won, (std::vector<std::string>{"Acorn", "Burr", "Moth"}));

  Restart();
  TrophyManager& trophies = TrophyManager::Instance();
  for (const std::string& id : won) {
    // Asked before each clearing, this shows that clearing one trophy leaves the marks of the
    // others.
    EXPECT_TRUE(trophies.IsAnyNotify());
    trophies.ClearNotifyRecord(*TrophySetting::Instance().GetDataById(id));
  }
  EXPECT_FALSE(trophies.IsAnyNotify());
  EXPECT_EQ(trophies.GetActiveAmount(), std::pair(3, 9));
  EXPECT_EQ(trophies.GetEffectByTrophyRecord(trophies.GetAllTrophyRecord()).size(), 3u);
}

TEST_F(PrizeManagerTest, EveryPrizeTypeCanBeShown) {
  for (const PrizeType type : EnumValues<PrizeType>()) {
    const MixedPrize prize = {{type, {5.f, 10.f}}, {}};
    EXPECT_NE(prize.GetDisplayName(), "") << EnumName(type);
    EXPECT_TRUE(prize.GetViewIcon() && prize.GetSmallViewIcon()) << EnumName(type);
  }
  // The ends differ, so the second pattern is used, which takes both of them.
  EXPECT_EQ((MixedPrize{{PrizeType::Coin, {5.f, 10.f}}, {}}.GetAmountString("x{0}", "{0}~{1}")), "5~10");
  // This prize names a chest instead of a normal prize, and asking it for a normal one throws.
  EXPECT_THROW((MixedPrize{{}, {"Stone_S"}}.GetPrize()), std::runtime_error);
}

}  // namespace
}  // namespace lf
