/*
 * Drives the stone rules through shards, dust, ranks, stars, install slots and saved data, and
 * checks both the returned status and what is left afterwards. The tests act on one shared
 * StoneSystem, so state built early in a test is what its later lines rely on. Restart stands
 * between writing and reading wherever the point is that a change reached the save. Refused
 * actions are paired with ExpectError, which names the message the refusal logs.
 */
#include "app/tutorial/TutorialManager.h"
#include "engine/text/Localization.h"
#include "support/LedgerTest.h"

namespace lf {
namespace {

class StoneSystemTest : public LedgerTest {
 protected:
  using Ids = std::vector<std::string>;
  using enum StoneLevelUpVerifyStatus;

  static StoneSystem& Stones() { return StoneSystem::Instance(); }
  static StoneInstallSlotData& Slots() { return Stones().runtimeStoneInstallSlotData; }
};

TEST_F(StoneSystemTest, ShardsMakeAStoneAndRaiseItsRank) {
  StoneStatus& stone = Stone("S01");
  Give(Stone01, 10);
  EXPECT_FALSE(stone.IsLevelUpAvaliable());
  EXPECT_EQ(stone.StartLevelUpgrade(), Passed);
  EXPECT_TRUE(Stones().IsAnyNewStone());
  stone.SetStoneSeen();

  Give(StarDust, 10'000);
  while (Stones().IsAnyStoneCanLevelUp()) stone.StartLevelUpgrade();
  EXPECT_EQ(stone.DisplayLevelFormated(), "10<size=50%>/10</size>");
  EXPECT_EQ(stone.IsRequireRankUp(), StoneStatus::kRankUp);
  // The refused rank-up must not take dust before it finds the shards missing, so the amount is
  // compared on both sides of the call.
  const int dust = Held(StarDust);
  ExpectError("Some Error occur");
  EXPECT_EQ(stone.StartLevelUpgrade(), NotEnougnCurrency);
  EXPECT_EQ(Held(StarDust), dust);

  Give(Stone01, Stones().GetStoneNextRankRequire(Stone01));
  // Both flags start at the opposite of the expected result, so the call has to write each of them
  // to pass.
  bool isRankUp = false, isStarUp = true;
  EXPECT_EQ(stone.StartLevelUpgrade(isRankUp, isStarUp), Passed);
  EXPECT_TRUE(isRankUp && !isStarUp);

  Restart();
  EXPECT_EQ(Stone("S01").currentLevel, 11);
  EXPECT_EQ(Stone("S01").DisplayRankTitle(), "Fine");
  // The first 10 shards went into making the stone and the second gift was exactly the rank's
  // price, so nothing may remain.
  EXPECT_EQ(Held(Stone01), 0);
  EXPECT_FALSE(Stones().IsAnyNewStone());
}

TEST_F(StoneSystemTest, LevelsAreShownWithinTheirRankAndStar) {
  struct Case {
    int level;
    const char* shown;
    int maxStar, nextStep;
  };
  // The shown level counts from the start of its rank: 12 is 2 of 10 after the first ten levels.
  // Levels 40 and 41 share a start at 30, and the star gained between them widens the limit from
  // 10 to 20.
  for (const Case& c : {Case{12, "2<size=50%>/10</size>", 2, StoneStatus::kPlainLevelUp},
                        Case{40, "10<size=50%>/10</size>", 3, StoneStatus::kStarUp},
                        Case{41, "11<size=50%>/20</size>", 3, StoneStatus::kPlainLevelUp},
                        Case{150, "50<size=50%>/50</size>", 5, StoneStatus::kPlainLevelUp}}) {
    const auto stone = StoneSystem::GenerateFakeStoneStatus("S02", c.level);
    EXPECT_EQ(stone->DisplayLevelFormated(), c.shown);
    EXPECT_EQ(stone->MaxStar(), c.maxStar) << c.level;
    EXPECT_EQ(stone->IsRequireRankUp(), c.nextStep) << c.level;
  }
  // With no further rank above level 141 the answer is -1, not a level.
  EXPECT_EQ(Stone("S02").stoneDetail->GetNearestRankRequirement(141), -1);
}

TEST_F(StoneSystemTest, EveryStoneHasANameAndGrowsThroughFiveRanks) {
  for (const auto& stone : StoneSystem::Data()) {
    SCOPED_TRACE(stone->id);
    EXPECT_NE(Localization::Translate(stone->TitleTerm()), "");
    EXPECT_NE(Localization::Translate(stone->DesTerm()), "");
    const auto ranks = StoneSystem::GetStoneRanks(*stone);
    ASSERT_EQ(ranks.size(), 5u);
    for (size_t rank = 1; rank < ranks.size(); ++rank) {
      EXPECT_GT(ranks[rank]->levelEffects.at(0).level, ranks[rank - 1]->levelEffects.at(0).level);
      EXPECT_GT(ranks[rank]->rankEffects.at(0).level, ranks[rank - 1]->rankEffects.at(0).level);
    }
  }
}

TEST_F(StoneSystemTest, AnUnfinishedUpgradeInTheSaveBlocksAllStones) {
  Stone("S02").currentStatus = StoneStatus::StoneStstus::Upgrading;
  Stone("S02").SaveTheStone();
  Restart();
  EXPECT_EQ(Stone("S01").VerifyLevelUpgrade(), AlreadyHasStoneInLevelUp);
  // The stone being upgraded is itself barred from being equipped, while S01 above is barred from
  // starting an upgrade.
  EXPECT_EQ(Stone("S02").CanEquip(), StoneStatus::kEquipBlockedByUpgrade);
}

TEST_F(StoneSystemTest, InstallingIsCheckedAndSurvivesARestart) {
  ExpectError("doesn't have the stone");
  EXPECT_FALSE(Slots().InstallStone("S01"));
  Stone("S01").LevelUpgradeWithoutResource(1);
  EXPECT_TRUE(Stones().IsInstallAvaliable());
  EXPECT_TRUE(Slots().InstallStone("S01"));
  EXPECT_TRUE(TutorialManager::Instance().HasTutorialFlag(TutorialFlag::EquipedFirstStone));
  // S01 is the one stone owned so far, so once it is installed nothing is left to offer.
  EXPECT_FALSE(Stones().IsInstallAvaliable());
  ExpectError("already installed");
  EXPECT_FALSE(Slots().InstallStone("S01"));

  for (const char* id : {"S02", "S03", "S04"}) Stone(id).LevelUpgradeWithoutResource(1);
  ExpectError("not enough slots to install");
  EXPECT_FALSE(Slots().InstallStone(-1, "S02"));
  EXPECT_TRUE(Slots().InstallStone("S02") && Slots().InstallStone("S03"));
  EXPECT_FALSE(Slots().InstallStone("S04"));
  EXPECT_TRUE(Slots().UninstallStone("S02"));

  Restart();
  // Uninstalling S02 leaves an empty string in the middle slot; S03 keeps its index instead of
  // moving up.
  EXPECT_EQ(Slots().currentInstalledStones, (Ids{"S01", "", "S03"}));
  EXPECT_FALSE(Stones().GetCurrentInstallStonesDetial().at(1));
}

TEST_F(StoneSystemTest, StoredIdsBeyondTheSlotsComeBackWithACharacterWhoHasMore) {
  Slots().currentInstalledStonesJson = R"(["S01", null, "S03", "S04"])";
  Slots().SetupInstalledStones();
  // A null becomes an empty slot and the fourth id is held back by the three slots, but it must
  // survive for the switch to C02 below.
  EXPECT_EQ(Slots().currentInstalledStones, (Ids{"S01", "", "S03"}));
  CharacterManager::Instance().SwitchCharacterDataFromID("C02");
  EXPECT_EQ(Slots().currentInstalledStones, (Ids{"S01", "", "S03", "S04"}));
  ExpectError("Change back to avaliableCharacter");  // C02 is locked, and the quit gives the choice back

  // An unclosed array, an object and an array with a number in it each give no stones at all; the
  // valid S01 in the last one is not kept either.
  for (const char* malformed : {"[\"S01\"", "{}", "[\"S01\", 2]"}) {
    Slots().currentInstalledStonesJson = malformed;
    Slots().SetupInstalledStones();
    EXPECT_EQ(Slots().GetUsedSlotCount(), 0) << malformed;
  }
}

}  // namespace
}  // namespace lf
