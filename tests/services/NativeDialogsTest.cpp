#include "engine/app/Input.h"
#include "engine/core/Time.h"
#include "services/native/QV_APIController.h"
#include "support/ServicesTest.h"

namespace lf {
namespace {

class NativeDialogsTest : public ServicesTest {
 protected:
  // The name is captured by value because the callbacks run long after this function has returned
  // and its argument is gone.
  QVDialogCallback Answers(const std::string& name) {
    return {{this, [this, name] { heard.push_back(name + " yes"); }},
            {this, [this, name] { heard.push_back(name + " no"); }}};
  }

  Lines heard;
};

TEST_F(NativeDialogsTest, ToastsTakeTurnsInRealTimeWithNoSceneAndAcrossAReload) {
  // With game time stopped, the toasts can only advance if they count real time.
  Time::SetScale(0);
  // The repeated text must not hold up the queue: "two" is up after 3.5 s and gone by 6.5 s.
  for (const char* text : {"one", "one", "two"}) QV_APIController::ShowToastMessage(text);
  Reload();
  EXPECT_TRUE(StandInShows("one"));
  RunSeconds(3.5f);
  EXPECT_TRUE(StandInShows("two"));
  RunSeconds(3);
  EXPECT_FALSE(StandInShows("one") || StandInShows("two"));
}

TEST_F(NativeDialogsTest, AlertsTakeTurnsAndEachReportsItsButton) {
  QV_APIController::ShowAlertDialog("Info", "Update", "Confirm", Answers("update"));
  QV_APIController::ShowAlertDialog("Info", "Really?", "Yes", "No", Answers("question"));
  Reload();
  // The second alert stays hidden until the first is answered, even though the reload came after
  // both were requested.
  EXPECT_FALSE(StandInShows("Really?"));
  TapStandIn("Confirm");
  TapStandIn("No");
  // The alert with one button reports through the "yes" callback.
  EXPECT_EQ(heard, (Lines{"update yes", "question no"}));
  EXPECT_FALSE(StandInShows("Info"));
}

TEST_F(NativeDialogsTest, OnlyRatingLeadsOnFromTheRateDialog) {
  // "Rate" comes last so that its notice cannot still be on screen when the other two buttons are
  // checked.
  for (const std::string button : {"Cancel", "Later", "Rate"}) {
    QV_APIController::ShowRateUsDialog("Like it?", "Cancel", "Rate", "Later", "1");
    TapStandIn(button);
    EXPECT_FALSE(StandInShows("Like it?"));
    EXPECT_EQ(StandInShows("no page is opened"), button == "Rate");
  }
}

// While a dialog is up the back key is its own, as on a phone, and cancels it. The alert that stands alone, such as the
// one that asks for an update, has nothing to cancel and stays. A toast leaves the key to the game.
TEST_F(NativeDialogsTest, TheBackKeyIsTheDialogsAndCancelsIt) {
  // Returns whether the game saw the key. That is read right after the frame that delivers the
  // press; the two further frames give a cancelled dialog time to close.
  const auto pressBack = [this] {
    Input::PostBack();
    RunFrames();
    const bool reachedTheGame = Input::WasBackPressed();
    RunFrames(2);
    return reachedTheGame;
  };
  QV_APIController::ShowToastMessage("Saved");
  EXPECT_TRUE(pressBack());

  QV_APIController::ShowAlertDialog("Info", "Update", "Confirm", Answers("update"));
  QV_APIController::ShowAlertDialog("Info", "Really?", "Yes", "No", Answers("question"));
  // Three dialogs are now queued. The first swallows the key but stays, so it has to be tapped
  // away before the other two can be cancelled in turn.
  QV_APIController::ShowRateUsDialog("Like it?", "Cancel", "Rate", "Later", "1");
  EXPECT_FALSE(pressBack());
  EXPECT_TRUE(StandInShows("Update"));
  TapStandIn("Confirm");
  for (const char* text : {"Really?", "Like it?"}) {
    EXPECT_FALSE(pressBack()) << text;
    EXPECT_FALSE(StandInShows(text));
  }
  // Cancelling the question with the key counts as its "no" button, while the update alert
  // reported only the tap.
  EXPECT_EQ(heard, (Lines{"update yes", "question no"}));
  EXPECT_FALSE(StandInShows("no page is opened"));
}

TEST_F(NativeDialogsTest, SnackBarGoesWithItsButton) {
  QV_APIController::ShowSnackBar("Saved", "OK", "save");
  TapStandIn("OK");
  EXPECT_FALSE(StandInShows("Saved"));
}

}  // namespace
}  // namespace lf
