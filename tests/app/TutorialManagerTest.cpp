/*
 * Sets tutorial flags, restarts the game and checks that the flags return, while a chapter counts
 * as passed only by its own record.
 */
#include "app/tutorial/TutorialManager.h"

#include "support/GameTest.h"

namespace lf {
namespace {

using TutorialManagerTest = GameTest;

TEST_F(TutorialManagerTest, FlagsSurviveARestartButOnlyTheRecordsPassAChapter) {
  Boot(1);
  TutorialManager::Instance().SetTutorialFlag(TutorialFlag::OpenFirstChest | TutorialFlag::Chapter00_02Complete);
  // Entering the chapter sets EnteredCH00_02; the test never sets that flag itself.
  TutorialManager::Instance().OnEnterChapter("CH00_02");
  Restart();
  Boot();

  const TutorialManager& tutorial = TutorialManager::Instance();
  EXPECT_TRUE(tutorial.HasTutorialFlag(TutorialFlag::OpenFirstChest));
  EXPECT_TRUE(tutorial.HasTutorialFlag(TutorialFlag::EnteredCH00_02));
  EXPECT_FALSE(tutorial.HasTutorialFlag(TutorialFlag::OpenSecondChest));
  EXPECT_TRUE(TutorialManager::IsChpaterPassed(TutorialFlag::Chapter00_01Complete));
  // The flag was set above, but Boot(1) passed only the first chapter.
  EXPECT_FALSE(TutorialManager::IsChpaterPassed(TutorialFlag::Chapter00_02Complete));

  // A flag that stands for no chapter logs an error with its name and answers false.
  ExpectError("OpenFirstChest");
  EXPECT_FALSE(TutorialManager::IsChpaterPassed(TutorialFlag::OpenFirstChest));
}

}  // namespace
}  // namespace lf
