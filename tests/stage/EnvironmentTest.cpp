/*
 * Checks the scenery behind the pages in a booted game: its height on different pages, its layout
 * for different screen shapes, its decorations, and the two animated passages, the opening and the
 * chapter change. Scenery() reaches the one manager, and Set() asks it for the current set at each
 * call, so a helper reads the new set once a test has made the manager swap it. The passages are
 * started as routines and then driven by running frames until a page, a flag or the routine's
 * handle tells that they are over.
 */
#include "engine/animation/TimelinePlayer.h"
#include "engine/app/Input.h"
#include "engine/app/Screen.h"
#include "engine/assets/ContentNode.h"
#include "engine/render/Camera.h"
#include "engine/ui/graphics/Image.h"
#include "run/camera/CameraController.h"
#include "stage/environment/EnvironmentManager.h"
#include "support/GameTest.h"
#include "view/ViewController.h"

namespace lf {
namespace {

class EnvironmentTest : public GameTest {
 protected:
  static EnvironmentManager& Scenery() { return EnvironmentManager::Instance(); }
  static EnvironmentSet& Set() { return *Scenery().GetCurrentEnvironmentSet(); }
  static float Height() { return Set().GetTransform().Position().y; }

  // The assertion ends this helper and not the test that calls it, so after a page that was never
  // reached the test still runs its own checks.
  void GoTo(const std::string& page) {
    ViewController::FullPageChanger().SetPage(page).Show();
    ASSERT_TRUE(Reaches(page));
  }
};

TEST_F(EnvironmentTest, TheSetLeavesForPagesWithTheirOwnBackgroundAndComesBack) {
  Boot(8);
  GoTo("Store");
  EXPECT_EQ(Height(), 1000.f);
  GoTo("Empty");
  EXPECT_EQ(Height(), 0.f);
}

TEST_F(EnvironmentTest, AnchorsFollowTheShapeOfTheScreen) {
  Boot();
  // The width stays 1000, so the heights stand for height-to-width ratios of 2.222, 1.889 and
  // 1.555, from the slimmest screen to the widest.
  for (const auto& [height, anchor] : {std::pair(2222, "MoonSlim"), {1889, "MoonNormal"}, {1555, "MoonWide"}}) {
    Screen::SetPhysicalSize(1000, height);
    Screen::SetRenderScale(1.f);
    Set().AutoLayoutElement();
    EXPECT_EQ(Set().moonObj->Parent()->name, anchor);
  }
}

TEST_F(EnvironmentTest, DecorationsFollowTheLegAndTheSymbolAndAnUnknownSceneryFallsBack) {
  Boot();
  // The error is announced before the two calls that ask for the unknown scenery, so that it
  // counts as expected when it is logged.
  ExpectError("Can't find environment : W99");
  Scenery().SetMainEnvironment("W99");
  Scenery().UpdateEnvironmentSet();
  EXPECT_EQ(Set().key, "W01");

  const SceneObject& lights = *Set().Object().Find("Dive/DeepLights");
  // The decoration needs both conditions at once: leg 1 with another symbol hides it, and so does
  // the usual symbol on legs 0 and 3.
  const struct {
    int leg;
    std::string symbol;
    bool isShown;
  } cases[] = {{0, "Normal", false}, {1, "Normal", true}, {1, "Shop", false}, {3, "Normal", false}};
  for (const auto& [leg, symbol, isShown] : cases) {
    EnvironmentManager::SetMilestoneState(leg);
    Scenery().SetConditionalView(symbol);
    EXPECT_EQ(lights.IsActiveSelf(), isShown) << leg << symbol;
  }
  EXPECT_THROW(Scenery().SetConditionalView("Nonsense"), std::runtime_error);
}

// The game's way home is over before the home page is asked for, so that home is reached only after it. A longer way
// home can be skipped by a tap. Either way the hurry of the way home's pages is spent on them.
TEST_F(EnvironmentTest, TheOpeningEndsAtHomeWithTheCameraAtRestWhetherSkippedOrNot) {
  Boot(1);
  const std::shared_ptr<Timeline> ours = Scenery().bgTransitionInTimelineAsset;
  const auto longer = std::make_shared<Timeline>(ContentNode::Parse(
      R"({ "Camera.pos": { "0": [0, -4.6, -55.5], "1": [0, -4.2, -60] },
           "calls": { "1": ["EnvironmentManager.UIShow", "EnvironmentManager.End"] } })",
      "longer way home"));
  for (const bool isSkipped : {false, true}) {
    Scenery().bgTransitionInTimelineAsset = isSkipped ? longer : ours;
    Scenery().RequirePlayAnimation = true;
    const RoutineHandle opening = StartRoutineFor(this, Scenery().PlayBGTransition());
    if (isSkipped) {
      ASSERT_TRUE(RunUntil([] { return Scenery().isPlaying; }));
      RunSeconds(0.3f);
      // The press and the release are posted together, and the three frames give the game time to
      // read them and to finish the routine.
      Input::PostPointerButton(true);
      Input::PostPointerButton(false);
      RunFrames(3);
      EXPECT_TRUE(opening.IsDone());
    } else {
      // Waiting for the passing page first keeps a home page that was already up before the
      // opening from satisfying the second wait.
      ASSERT_TRUE(RunUntil([] { return CurrentPage() == "SkipOpening"; }));
      ASSERT_TRUE(RunUntil([] { return CurrentPage() == "Welcome"; }));
      EXPECT_TRUE(opening.IsDone());
    }

    RunSeconds(3.f);
    EXPECT_EQ(CurrentPage(), "Welcome");
    EXPECT_EQ(ViewController::Instance().hurriedChanges, 0);
    EXPECT_FALSE(Scenery().RequirePlayAnimation || Scenery().blockImage->IsEnabled());
    EXPECT_EQ(Scenery().SkipBG->Alpha(), 0.f);
    // The longer timeline ends its camera track at (0, -4.2, -60), so the camera has to be brought
    // to its resting place after it, skipped or not.
    EXPECT_LT(Distance(CameraController::MainCamera().GetTransform().Position(), Vec3(0.f, 0.f, -10.f)), 1e-3f);
  }
}

TEST_F(EnvironmentTest, ThePassageShowsTheAreaBeforeAndLeavesOnlyTheNewOne) {
  Boot(3);
  const RoutineHandle passage = StartRoutineFor(this, Scenery().PlayChapterTransition());
  RunSeconds(0.5f);
  const Ref<EnvironmentSet> before = Scenery().ChapterTransitionPreviousPos->GetComponentInChildren<EnvironmentSet>();
  EXPECT_EQ(before->key, "W00");
  EXPECT_LT(Height(), -11.f);

  // The reference to the old set turns false once that set is destroyed, so the wait covers both
  // the routine's end and the removal of the old scenery.
  ASSERT_TRUE(RunUntil([&] { return passage.IsDone() && !before; }));
  EXPECT_EQ(CurrentPage(), "Welcome");
  EXPECT_EQ(Set().key, "W01");
  EXPECT_EQ(Height(), 0.f);
}

}  // namespace
}  // namespace lf
