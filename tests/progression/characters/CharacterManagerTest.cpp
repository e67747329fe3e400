/*
 * Tests character levels, talents, the chosen character and the parameters that a chapter lends to
 * the player. The tests change currency, levels or stones through the shared managers, and several
 * then call Restart to see what was really stored. Errors that the code is meant to log are
 * announced with ExpectError before the step that logs them. The last test boots the game and
 * sends page changes by hand, since leaving the roster page decides whether a previewed character
 * stays.
 */
#include "persistence/GameDataManager.h"
#include "persistence/LocalPrefs.h"
#include "progression/PlayerPowerCaculator.h"
#include "progression/chapters/ChapterDataBase.h"
#include "progression/characters/PlayerParametersManager.h"
#include "progression/characters/TalentManager.h"
#include "support/GameTest.h"
#include "support/LedgerTest.h"
#include "view/ViewController.h"
#include "view/design/ViewPage.h"

namespace lf {
namespace {

CharacterManager& Roster() { return CharacterManager::Instance(); }

using CharacterManagerTest = LedgerTest;
using CharacterInGameTest = GameTest;

TEST_F(CharacterManagerTest, ALevelIsPaidForAndSurvivesARestart) {
  // The price of a step stands in the row of the level that is left: row 1 holds the cost of going
  // from 1 to 2.
  const int price = Roster().GetCurrentCharacterData()->GetLevelInfo(1).requireCurrencys.at(0).amount;
  const std::vector<EffectInfo> before = Roster().GetCurrentCharacterBaseEffects();
  // One coin short first and then the exact price, so both sides of the limit are tried and
  // nothing may be left over after the purchase.
  Give(Coin, price - 1);
  EXPECT_FALSE(GameDataManager::IsAnyCharacterCanLevelUp());
  EXPECT_FALSE(Roster().LevelUp("C00"));
  Give(Coin, 1);
  EXPECT_TRUE(GameDataManager::IsCharacterCanLevelUp("C00"));
  EXPECT_TRUE(Roster().LevelUp("C00"));

  Restart();
  EXPECT_EQ(GameDataManager::GetCharacterRecord("C00").level, 2);
  EXPECT_EQ(GameDataManager::GetCharacterRecord("C01").level, 1);
  EXPECT_EQ(Held(Coin), 0);
  EXPECT_NE(Roster().GetCurrentCharacterBaseEffects(), before);
}

TEST_F(CharacterManagerTest, TheLastLevelTakesNoMoney) {
  Give(Coin, 1'000'000);
  Give(HeroMedal, 1000);
  // 150 is the last level, as the look-up of 151 below throws. Coins and medals are there in
  // plenty, so the refusal cannot come from a lack of them.
  Roster().SetLevel("C00", 150);
  EXPECT_FALSE(GameDataManager::IsCharacterCanLevelUp("C00"));
  EXPECT_FALSE(Roster().LevelUp("C00"));
  EXPECT_EQ(Held(Coin), 1'000'000);
  EXPECT_THROW(Roster().GetCurrentCharacterData()->GetLevelInfo(151), std::runtime_error);
}

TEST_F(CharacterManagerTest, ALockedCharacterInTheSaveGivesWayAtStartUp) {
  ExpectError("Character is not exsits");
  EXPECT_FALSE(Roster().SwitchCharacterDataFromID("Nobody"));
  // Puts the locked C01 into the save directly, and Save stores it before the restart reads it.
  // The fallback to C00 has to reach the save too, not just the running manager.
  LocalPrefs::SetString("__entity.CharacterManager.__single.currentCharacterID", "C01");
  LocalPrefs::Save();
  ExpectError("Change back to avaliableCharacter");
  Restart();
  EXPECT_EQ(LocalPrefs::GetString("__entity.CharacterManager.__single.currentCharacterID", ""), "C00");
}

TEST_F(CharacterManagerTest, TalentsFollowTheCharacterLevel) {
  TalentData talent;
  // Unsorted and with 10 twice. At level 9 the highest unlock reached is 5, at index 2. At level
  // 25 it is 10, found at 1 and 3, and the first one wins. Level 0 reaches none and throws.
  for (const int unlockLevel : {1, 10, 5, 10}) talent.levelList.push_back({unlockLevel, "", {}});
  EXPECT_EQ(talent.GetCurrentTalentLevel(9), 2);
  EXPECT_EQ(talent.GetCurrentTalentLevel(25), 1);
  EXPECT_THROW(talent.GetCurrentTalentLevel(0), std::runtime_error);

  EXPECT_TRUE(TalentManager::Instance().GetCharacterTalentEffects("C00").empty());
  Roster().SetLevel("C00", 2);
  EXPECT_EQ(TalentManager::Instance().GetCharacterTalentEffects("C00").at(0).type, EffectType::Trigger_Proactive_C00);
}

TEST_F(CharacterManagerTest, AChapterOverridesOnlyWhatItNames) {
  Stone("S01").LevelUpgradeWithoutResource(3);
  Stone("S02").LevelUpgradeWithoutResource(5);
  StoneSystem::Instance().runtimeStoneInstallSlotData.InstallStone(1, "S02");
  PlayerParametersManager& player = PlayerParametersManager::Instance();
  auto& lent = PlayerParametersSetting::Instance().overrideParameters.emplace_back();
  lent.Id = "Lent";
  lent.overrideStoneLevel = true;
  lent.stoneLevel = 40;

  ChapterManager::Instance().currentChapter->ChangePlayerParameter("Trial_C01");
  EXPECT_EQ(player.GetCharacterRecord().id, "C01");
  // This override names a character but no stone level, so the installed S02 keeps its own 5.
  EXPECT_EQ(player.GetStones().at(1)->currentLevel, 5);

  ChapterManager::Instance().currentChapter->ChangePlayerParameter("Lent");
  const StoneList stones = player.GetStones();
  // Overrides do not add up: Lent names no character, so C00 is back in place of the C01 of the
  // trial.
  EXPECT_EQ(player.GetCharacterRecord().id, "C00");
  // The points come from the player's own stones, 3 + 5, and not from the lent level of 40, which
  // shows only on the installed stone.
  EXPECT_EQ(player.GetMeditationPoint(), 8);
  EXPECT_EQ(player.GetPackStones().at(2)->currentLevel, 0);
  EXPECT_FALSE(stones.at(0));
  EXPECT_EQ(stones.at(1)->GetCurrentLevelMeditationPoint(), 40);
  EXPECT_EQ(PlayerPowerCaculator::GetChapterIDByPower(29.9f), "CH02_01");

  // The stone in hand reads level 40. Saving it must not carry the lent level into the player's
  // record, which still holds 5 after the restart.
  stones[1]->SaveTheStone();
  Restart();
  EXPECT_EQ(Stone("S02").currentLevel, 5);
}

TEST_F(CharacterInGameTest, AnUnlockedChoiceIsKeptAndAPreviewEndsWithItsPage) {
  // Only the names of the two pages are filled in, and the event is raised by hand in place of a
  // real page change.
  const auto leaveRosterFor = [](const std::string& name) {
    ViewPage roster, next;
    roster.name = "CharacterInfoPower";
    next.name = name;
    ViewController::Instance().OnViewPageChangeStart.Invoke({&roster, &next});
  };
  Boot(8);
  Roster().SwitchCharacterDataFromID("C01");
  Restart();
  Boot();
  EXPECT_EQ(Roster().currentCharacterID, "C01");

  // C02 is not unlocked, so choosing it is a preview. Going on to Play keeps it for the run, while
  // any page such as Welcome brings back C01, the last unlocked choice.
  Roster().SwitchCharacterDataFromID("C02");
  leaveRosterFor("Play");
  EXPECT_EQ(Roster().currentCharacterID, "C02");
  ExpectError("Change back to avaliableCharacter");
  leaveRosterFor("Welcome");
  EXPECT_EQ(Roster().currentCharacterID, "C01");
}

}  // namespace
}  // namespace lf
