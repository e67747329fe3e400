/*
 * Presses the back key in a booted game and checks who receives each press: the quit question, a
 * registered button, a dialog or reward page on top, or the pause menu. Test buttons add their
 * names to one string when clicked, so it tells both which buttons the key reached and in what
 * order. The tests at home also press in the middle of page, overlay and dialog changes, because
 * who owns the key differs there from a settled screen. Tests in a run start the game first and
 * wait until pausing is allowed.
 */
#include "app/BackButtonController.h"

#include "app/ApplicationController.h"
#include "engine/app/Application.h"
#include "engine/app/Input.h"
#include "engine/ui/controls/Button.h"
#include "run/GamePlayController.h"
#include "screens/store_and_rewards/chests/UI_ChestDialog.h"
#include "screens/store_and_rewards/rewards/RewardViewManager.h"
#include "support/GameTest.h"
#include "view/Overlays.h"
#include "view/ViewController.h"
#include "view/kit/dialogs/UI_MessageBox.h"

namespace lf {
namespace {

class BackButtonControllerTest : public GameTest {
 protected:
  // Shows an element whose back button writes its name down.
  ViewElement& ShowBackButton(const std::string& name) {
    SceneObject& object = Spawn(R"({"rect": {}, "ViewElement": {}, "Button": {}, "BackButtonRegister": {}})");
    // The name is captured by value, because the string that the reference points to may be gone
    // by the time of the click.
    object.RequireComponent<Button>().onClick.Add(this, [this, name] { pressed += name; });
    // No page shows this element, so OnShow is called by hand, and a few frames pass before a test
    // presses the key.
    object.RequireComponent<ViewElement>().OnShow();
    RunFrames(3);
    return object.RequireComponent<ViewElement>();
  }

  // Grows with each click and is not cleared within a test: "BA" means that B was pressed first
  // and then A.
  std::string pressed;
};

// The first press opens the question and the second takes it back. Button A is registered all the
// while and must receive neither.
TEST_F(BackButtonControllerTest, DuringTheTutorialItOnlyAsksToQuitAndTakesThatBack) {
  Boot(2);
  ShowBackButton("A");
  PressBack();
  ASSERT_TRUE(Reaches("MessageBox"));
  PressBack();
  Settle();
  EXPECT_FALSE(Shows("Quit the game?"));
  EXPECT_EQ(pressed, "");

  // The earlier box has settled away, so this press opens a new one. Cancel is tried before
  // Confirm, as the quit request must still be unset when it is checked.
  PressBack();
  TapText("Cancel");
  Settle();
  EXPECT_FALSE(Application::IsQuitRequested());
  PressBack();
  TapText("Confirm");
  EXPECT_TRUE(Application::IsQuitRequested());
}

TEST_F(BackButtonControllerTest, PressesTheButtonShownLastButNotDuringAPageChange) {
  Boot(3);
  ShowBackButton("A");
  ViewElement& top = ShowBackButton("B");
  PressBack();
  // With B gone the next press falls to A, which makes "BA".
  top.OnLeave(false);
  RunFrames(3);
  PressBack();
  EXPECT_EQ(pressed, "BA");

  // No frame runs between Show and the press, so the page change is still under way and the string
  // must stay as it was.
  ViewController::FullPageChanger().SetPage(ViewPages::Empty).Show();
  PressBack();
  EXPECT_EQ(pressed, "BA");
}

TEST_F(BackButtonControllerTest, AButtonRegisteredTwiceKeepsItsLaterPlaceWhenOneEntryGoes) {
  Boot(3);
  const auto button = [this](const std::string& name) {
    // These objects carry no BackButtonRegister, so the list holds just what the test registers by
    // hand.
    Button& made = Spawn(R"({"rect": {}, "Button": {}})").RequireComponent<Button>();
    made.onClick.Add(this, [this, name] { pressed += name; });
    return &made;
  };
  Button* a = button("A");
  Button* b = button("B");
  BackButtonController& backKey = BackButtonController::Instance();
  // The order is a, b, a. Taking a out once must leave b, a, so the first press gives A; taking it
  // out again leaves b, which gives B. Were the later entry removed first, the result would begin
  // with B.
  for (Button* registered : {a, b, a}) backKey.RegisterBackButton(registered);
  backKey.UnRegisterBackButton(a);
  PressBack();
  backKey.UnRegisterBackButton(a);
  PressBack();
  EXPECT_EQ(pressed, "AB");
}

TEST_F(BackButtonControllerTest, AReplayedBoxGivesTheKeyBackAndALeavingOneIsNotAnsweredAgain) {
  Boot(3);
  ShowBackButton("A");
  // The second Show finds the first box still up. A registration left over from either one would
  // swallow the last press, which belongs to A.
  for (int show = 0; show < 2; ++show) {
    UI_MessageBox::Show("", "Text", {});
    Settle();
  }
  // No frame runs between these two presses. The first sends the box away and the second meets it
  // while it leaves, so it must not reach A.
  PressBack();
  PressBack();
  Settle();
  EXPECT_EQ(pressed, "");
  PressBack();
  EXPECT_EQ(pressed, "A");
}

TEST_F(BackButtonControllerTest, ABarThatComesOrGoesDoesNotHoldTheKeyBack) {
  Boot(3);
  ShowBackButton("A");
  const ViewController& pages = ViewController::Instance();
  for (const bool show : {true, false}) {
    show ? Overlays::Show(ViewPages::CurrencyBar) : Overlays::Leave(ViewPages::CurrencyBar);
    // Waits for the transition to begin, and the check after the press proves that it had not
    // ended, so the press surely fell inside it. One press each for coming and leaving gives "AA".
    ASSERT_TRUE(RunUntil([&] { return pages.IsOverlayTransition(ViewPages::CurrencyBar); }, 1.f));
    PressBack();
    ASSERT_TRUE(pages.IsOverlayTransition(ViewPages::CurrencyBar)) << "the press came after the bar had settled";
    Settle();
  }
  EXPECT_EQ(pressed, "AA");
}

TEST_F(BackButtonControllerTest, InARunItPausesAndResumes) {
  Boot(1);
  ApplicationController::Instance().StartGame();
  const GamePlayController& run = GamePlayController::Instance();
  // Pausing can be locked, so the press waits until the run is under way and the lock is off.
  ASSERT_TRUE(RunUntil([&] { return run.gamePlayTime > 3.f && !run.isLockPauseButton; }));

  PressBack();
  ASSERT_TRUE(Reaches("PauseMenu"));
  const float pausedAt = run.gamePlayTime;
  RunSeconds(1.f);
  // The exact comparison is intended: a paused run must not advance by even one frame.
  EXPECT_EQ(run.gamePlayTime, pausedAt);
  PressBack();
  RunSeconds(1.f);
  EXPECT_GT(run.gamePlayTime, pausedAt);
}

TEST_F(BackButtonControllerTest, InARunItClosesAChestPreviewBeforePausing) {
  Boot(1);
  ApplicationController::Instance().StartGame();
  const GamePlayController& run = GamePlayController::Instance();
  ASSERT_TRUE(RunUntil([&] { return run.gamePlayTime > 3.f && !run.isLockPauseButton; }));
  UI_ChestDialog::ShowPreview("Coin_S");
  ASSERT_TRUE(Reaches("ChestOpenDialog_NoKeyBar"));

  // One press may do only one thing: it closes the preview, and the pause menu has to wait for the
  // next press.
  PressBack();
  Settle();
  const ViewController& pages = ViewController::Instance();
  EXPECT_FALSE(pages.IsOverPageLive(ViewPages::ChestOpenDialog_NoKeyBar));
  EXPECT_FALSE(pages.IsOverPageLive(ViewPages::PauseMenu));
  PressBack();
  EXPECT_TRUE(Reaches("PauseMenu"));
}

// A reward page in a run, such as a milestone's, lies over where the pause menu would open: the key pauses nothing
// while its prizes show, and then collects them, as at home.
TEST_F(BackButtonControllerTest, InARunItLeavesAPauseMenuUnderARewardPageUnopened) {
  Boot(1);
  ApplicationController::Instance().StartGame();
  const GamePlayController& run = GamePlayController::Instance();
  ASSERT_TRUE(RunUntil([&] { return run.gamePlayTime > 3.f && !run.isLockPauseButton; }));
  const RoutineHandle pages = RewardViewManager::Instance().ShowGetRewardPage({PrizeResult(CurrencyType::Coin, 5)});
  ASSERT_TRUE(Reaches("GetReward"));

  const ViewController& view = ViewController::Instance();
  PressBack();
  Settle();
  EXPECT_FALSE(view.IsOverPageLive(ViewPages::PauseMenu));
  // Every poll posts a full tap, so the prizes are tapped through however many taps they take.
  ASSERT_TRUE(RunUntil([&] {
    Input::PostPointerButton(true);
    Input::PostPointerButton(false);
    return view.IsOverPageLive(ViewPages::GetReward_Result);
  }));
  ASSERT_TRUE(RunUntil([] { return Shows("Collect"); }));
  Settle();
  PressBack();
  Settle();
  EXPECT_FALSE(view.IsOverPageLive(ViewPages::GetReward_Result)) << "the key collects the prizes";
  EXPECT_FALSE(view.IsOverPageLive(ViewPages::PauseMenu));
}

}  // namespace
}  // namespace lf
