/*
 * Runs the guided lessons at home and in a run, from the moment that triggers them to the tap that
 * ends them. The manager keeps the flags and the list of finished lessons, and its controller
 * holds the steps, each of which names the next. Most tests use BootGuided to reopen the lessons,
 * trigger a moment or start a run, and then look at which step shows and what it holds back. In a
 * run that is the waves or the whole play, which must be released when the lesson ends or the
 * player leaves.
 */
#include <gmock/gmock.h>

#include "app/tutorial/UI_PlayControlMoveTutorial.h"
#include "app/tutorial/UI_TutorialController.h"
#include "app/tutorial/UI_TutorialStepController.h"
#include "economy/chests/ChestSystem.h"
#include "engine/app/Input.h"
#include "engine/ui/Canvas.h"
#include "run/GamePlayController.h"
#include "screens/store_and_rewards/navigation/UI_NavItemSlide.h"
#include "stage/StagePatternMonster.h"
#include "support/GameTest.h"

namespace lf {
namespace {

using TriggerTime = TutorialManager::TriggerTime;

class TutorialStepsTest : public GameTest {
 protected:
  static TutorialManager& Tutorials() { return TutorialManager::Instance(); }
  // Throws for an id that no step has, so a mistyped id fails the test at once.
  static UI_TutorialStepController& Step(const std::string& id) { return Tutorials().controller->Item(id); }

  // At home, with every tutorial still to come.
  void BootGuided(int passedChapters) {
    // The boot comes first and the lessons are opened after it, so a test decides itself which
    // moment triggers them.
    Boot(passedChapters);
    Tutorials().FinishedTutorialIdList.clear();
    Tutorials()._activeTutorial = true;
  }

  // The steps that coming home begins.
  static std::vector<std::string> ComeHome() {
    // Steps still open from before would otherwise be counted as begun now.
    for (const auto& step : Tutorials().controller->stepControllers) step->Close();
    std::vector<std::string> begun;
    for (const TriggerTime moment : {TriggerTime::UI_Welcome, TriggerTime::UI_ExitRewardOrWelcome}) {
      Tutorials().TriggerTutorialByTriggerTime(moment);
      for (const auto& step : Tutorials().controller->stepControllers) {
        if (step->Object().IsActive()) begun.push_back(step->id());
        // Closed before the second moment is triggered, so a step begun at the first is not listed
        // twice.
        step->Close();
      }
    }
    return begun;
  }
};

TEST_F(TutorialStepsTest, ComingHomeResumesAtTheOneLessonThatTheFlagsCallFor) {
  using enum TutorialFlag;
  // The rows build on each other, as flags are added and never taken back, so their order matters.
  // Equipping the first stone calls for T201S01, but once CH00_02 has been entered nothing is left
  // to teach until it is complete.
  const std::pair<TutorialFlag, std::vector<std::string>> progress[] = {{Chapter00_01Complete, {"T102S01"}},
                                                                        {OpenFirstChest, {"T103S01"}},
                                                                        {EquipedFirstStone, {"T201S01"}},
                                                                        {EnteredCH00_02, {}},
                                                                        {Chapter00_02Complete, {"T202S01"}},
                                                                        {OpenSecondChest, {"T203S01"}},
                                                                        {EquipedSecondStone, {"T203S04"}},
                                                                        {FirstCharacterLevelUp, {"T301S01"}},
                                                                        {EnteredCH00_03, {}},
                                                                        {Chapter00_03Complete, {"T1004S01"}}};
  BootGuided(1);
  for (const auto& [flag, steps] : progress) {
    Tutorials().SetTutorialFlag(flag);
    EXPECT_EQ(ComeHome(), steps) << EnumName(flag);
  }
}

TEST_F(TutorialStepsTest, EveryChainLeadsToItsEndAndSpeaks) {
  Boot();
  for (const auto& condition : Tutorials().tutorialTriggerConditions) {
    // Follows nextStepId until it is empty; the step reached must be the end that the condition
    // names. A chain that led back into itself would never leave the loop.
    const UI_TutorialStepController* step = &Step(condition.beginStepId);
    while (!step->nextStepId.empty()) step = &Step(step->nextStepId);
    EXPECT_EQ(step->id(), condition.endStepId);
  }
  for (const auto& step : Tutorials().controller->stepControllers) {
    // Checks both ways: T105S01 must have no text, and every other step must have some.
    EXPECT_EQ(step->speakerTextContent().empty(), step->id() == "T105S01") << step->id();
  }
  EXPECT_ANY_THROW(Step("T999S01"));
}

TEST_F(TutorialStepsTest, AFinishedTutorialIsReportedOnceAndStaysFinished) {
  BootGuided(3);
  // With both later chapters already entered, the lesson still due is T1004.
  Tutorials().SetTutorialFlag(TutorialFlag::EnteredCH00_02 | TutorialFlag::EnteredCH00_03);
  Tutorials().TriggerTutorialByTriggerTime(TriggerTime::UI_Welcome);
  EXPECT_FALSE(UI_NavItemSlide::Instance().isNavItemSlideActive);
  Tap("T1004S01/Guide/Next");
  EXPECT_FALSE(Tutorials().IsTutorialFinish("T1004")) << "too early a tap";
  RunSeconds(1.5f);
  // Discards what was reported up to now, so the check below sees only what the second tap sends.
  TakeAnalytics();
  Tap("T1004S01/Guide/Next");
  EXPECT_THAT(TakeAnalytics(), testing::Contains("engineAnalytics: tutorial_complete"));
  EXPECT_TRUE(UI_NavItemSlide::Instance().isNavItemSlideActive);

  Restart();
  Boot();
  // Unlike BootGuided, this leaves the finished list alone: no step may begin, because T1004 was
  // saved as finished.
  Tutorials()._activeTutorial = true;
  EXPECT_THAT(ComeHome(), testing::IsEmpty());
}

TEST_F(TutorialStepsTest, AStepTakesOtherTapsButStandsAsideForADialogOverItsControl) {
  BootGuided(1);
  ChestSystem::Instance().GetNewChestById("Stone_New_First");
  Tutorials().TriggerTutorialByTriggerTime(TriggerTime::UI_Welcome);
  // The guide lies over the home screen, so a tap on another button cannot get through and throws.
  EXPECT_ANY_THROW(Tap("BtnE"));

  // The quit question opens over the guide, and its Cancel must be within reach although the step
  // still wants its own control tapped.
  PressBack();
  TapText("Cancel");
  RunSeconds(1.f);
  Tap("T102S01/Guide/Next");
  EXPECT_TRUE(Reaches("ChestOpenDialog"));
}

TEST_F(TutorialStepsTest, TheFirstRunHoldsItsWavesAndShowsTheHintUntilAPress) {
  BootGuided(0);
  Tutorials().TriggerTutorialByTriggerTime(TriggerTime::UI_EmptyWelcome);
  ASSERT_TRUE(Reaches("Play"));
  RunSeconds(2.f);
  const CanvasGroup& hint = *Scenes::FindComponent<UI_PlayControlMoveTutorial>()->canvasGroup;
  EXPECT_TRUE(StagePatternMonster::IsWaiting());
  EXPECT_EQ(hint.alpha, 1.f);

  Input::PostPointerMove({0.5f, 0.4f});
  // The button is pressed and not released: the press alone must start the waves and fade the
  // hint.
  Input::PostPointerButton(true);
  RunSeconds(0.5f);
  EXPECT_FALSE(StagePatternMonster::IsWaiting());
  EXPECT_FALSE(Step("T101S01").IsShowing());
  EXPECT_EQ(hint.alpha, 0.f);
}

TEST_F(TutorialStepsTest, GivingUpAtAnyMomentOfTheCoinElfsSceneReleasesTheWaves) {
  BootGuided(2);
  // The first two moments fall before the bubble shows and the last one after it, so giving up is
  // tried in both states.
  for (const float seconds : {1.f, 3.f, 6.f}) {
    Tutorials()._activeTutorial = true;
    Tap("BtnE");
    Tap("BtnGo");
    ASSERT_TRUE(Reaches("Play"));
    RunSeconds(seconds);
    EXPECT_TRUE(StagePatternMonster::IsWaiting());
    EXPECT_EQ(Step("T501S01").IsShowing(), seconds == 6.f);

    GamePlayController::Instance().ExitGamePlay();
    AwaitHome();
    RunSeconds(3.f);
    // The waiting state is static and can outlast the run, so a wait left on here would hold the
    // waves of the next one.
    EXPECT_FALSE(StagePatternMonster::IsWaiting()) << seconds;
    EXPECT_FALSE(Step("T501S01").Object().IsActive());
  }
}

// The pause menu's way back, or a skill's show, ends a pause: the dive must still wait for the bubble that explains it.
TEST_F(TutorialStepsTest, TheSwoopLessonHoldsTheDiveUntilItsBubbleIsTappedEvenThroughThePauseMenu) {
  BootGuided(2);
  // The same two chapters would otherwise bring up the coin elf's scene at the start of this run.
  Tutorials().FinishedTutorialIdList.push_back("T501");
  Tap("BtnE");
  Tap("BtnGo");
  ASSERT_TRUE(Reaches("Play"));
  RunSeconds(1.f);
  const GamePlayController& run = GamePlayController::Instance();
  // Reports the warning directly, so the test need not wait for a real swoop.
  Tutorials().OnSwoopWarning();
  RunSeconds(1.f);
  ASSERT_TRUE(Step("T104S01").IsShowing());
  EXPECT_TRUE(run.isPause);

  PressBack();
  ASSERT_TRUE(Reaches("PauseMenu"));
  // This press closes the menu, which would normally resume the run; the bubble has to keep it
  // paused.
  PressBack();
  RunSeconds(1.5f);
  EXPECT_TRUE(Step("T104S01").IsShowing());
  EXPECT_TRUE(run.isPause) << "the dive went on behind the bubble";

  Tap("T104S01/Guide/Next");
  RunSeconds(0.5f);
  EXPECT_FALSE(run.isPause);
  EXPECT_TRUE(Tutorials().IsTutorialFinish("T104"));
}

}  // namespace
}  // namespace lf
