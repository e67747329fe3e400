/*
 * Opens the message box, confirm box, hint bubble and button popup as overlay pages of one
 * ViewController, taps them by their visible labels and checks which callbacks ran. Callbacks made
 * by Note append a word to a shared list, so a stale or repeated answer shows up as an extra
 * entry. Many tests call Show or Close while an earlier change is still under way, and run a
 * chosen time or number of frames in between.
 */
#include "engine/text/Text.h"
#include "support/UiTest.h"
#include "view/ViewController.h"
#include "view/kit/buttons/UI_BtnVisualControl.h"
#include "view/kit/dialogs/UI_BtnPopup.h"
#include "view/kit/dialogs/UI_ConfimrBox.h"
#include "view/kit/dialogs/UI_MessageBox.h"
#include "view/kit/dialogs/UI_MessageBubble.h"

namespace lf {
namespace {

using Words = std::vector<std::string>;
using BtnColor = UI_MessageBox::BtnColor;

class DialogsTest : public UiTest {
 protected:
  DialogsTest() {
    Show(R"([{"name": "Middle", "rect": {"size": [200, 100]}},
             {"name": "Edge", "rect": {"anchor": "top-right", "pos": [-20, -300], "size": [100, 100]}}])");
    Spawn(R"({"ViewController": "design/ViewSystemSaveData"})");
    RunFrames();
  }

  static ViewController& Pages() { return ViewController::Instance(); }
  static bool IsUp(std::string_view overlay) { return Pages().IsOverPageLive(overlay, true); }
  // Half a second is enough for a dialog to open or close; tests that want to catch one midway run
  // less.
  void Settle() { RunSeconds(0.5f); }

  // Finds a label by its exact text among the visible ones, so null also means that the text is
  // hidden. Callers that go on to use the result must know that it is up.
  static Text* Label(const std::string& text) {
    for (Text* label : Scenes::FindComponents<Text>()) {
      if (label->IsVisible() && label->PlainText() == text) return label;
    }
    return nullptr;
  }
  void TapLabel(const std::string& text) {
    ASSERT_TRUE(Label(text)) << text;
    // Turns a point in screen pixels into canvas units counted from the middle of the screen: the
    // pixel offset from the centre is divided by the canvas scale.
    TapAt((Label(text)->VisibleBounds().Center() - Screen::Size() * 0.5f) / canvas.ScaleFactor());
    Settle();
  }
  static Rect BubbleAround(const std::string& text) { return Label(text)->Object().Parent()->GetRect().WorldBounds(); }

  Callback<> Note(std::string word) {
    return {this, [this, word] { heard.push_back(word); }};
  }

  Words heard;
};

TEST_F(DialogsTest, MessageBoxRunsTheTappedButtonAndCloses) {
  // The second "No" shows that the same answer works again when the box is reused.
  for (const char* answer : {"Confirm", "No", "No"}) {
    UI_MessageBox::Show("Title", "Text", {{"Confirm", Note("Confirm")}, {"No", Note("No"), BtnColor::Red}});
    Settle();
    EXPECT_TRUE(Label("Title") && Label("Text"));
    TapLabel(answer);
    EXPECT_FALSE(IsUp(ViewPages::MessageBox));
  }
  EXPECT_EQ(heard, (Words{"Confirm", "No", "No"}));
}

TEST_F(DialogsTest, SecondMessageReplacesTheFirstAndMayStayOpen) {
  UI_MessageBox::Show("Title", "First", {{"Old", Note("Old")}});
  Settle();
  // The false inside the second entry locks that button; the last argument keeps the box open
  // after an answer.
  UI_MessageBox::Show("", "Second", {{"New", Note("New")}, {"Locked", Note("Locked"), BtnColor::Yellow, false}},
                      nullptr, UI_MessageBox::BtnLayout::Vertical, {}, false);
  Settle();
  EXPECT_FALSE(Label("Old") || Label("Title"));
  // In the vertical layout the first button stands on top, and y grows upwards.
  EXPECT_GT(Label("New")->VisibleBounds().min.y, Label("Locked")->VisibleBounds().Max().y);
  TapLabel("Locked");
  TapLabel("New");
  EXPECT_EQ(heard, Words{"New"});
  EXPECT_TRUE(IsUp(ViewPages::MessageBox));
}

TEST_F(DialogsTest, CountdownPressesItselfOnceEvenOnAButtonThatWasLockedBefore) {
  UI_MessageBox::Show("", "", {{"Locked", {}, BtnColor::Red, false}});
  Settle();
  const auto red = Label("Locked")->GetComponentInParent<UI_BtnVisualControl>()->palette;
  UI_MessageBox::Close();
  Settle();

  UI_MessageBox::Show("", "", {}, nullptr, UI_MessageBox::BtnLayout::Horizon, Note("Auto"));
  Settle();
  // The number drops once a second: half a second in it still reads 5, at 4.5 seconds it reads 1,
  // and by 5.5 seconds the box has pressed its own button and closed.
  ASSERT_TRUE(Label("Continue (5)"));
  EXPECT_EQ(Label("Continue (5)")->GetComponentInParent<UI_BtnVisualControl>()->palette, red)
      << "the count-down button has no colour of its own";
  RunSeconds(4.f);
  EXPECT_TRUE(Label("Continue (1)"));
  EXPECT_TRUE(heard.empty());
  RunSeconds(1.f);
  EXPECT_FALSE(IsUp(ViewPages::MessageBox));

  UI_MessageBox::Show("", "", {}, nullptr, UI_MessageBox::BtnLayout::Horizon, Note("Early"));
  Settle();
  TapLabel("Continue (5)");
  // Six seconds outlast the whole count, so a count still running after the early tap would add a
  // second "Early".
  RunSeconds(6.f);
  EXPECT_EQ(heard, (Words{"Auto", "Early"}));
}

TEST_F(DialogsTest, ConfirmBoxRunsOnlyTheLatestAnswerAndIgnoresTapsWhileItOpens) {
  UI_ConfimrBox::Show("Give_Up", Note("Stale"), {}, true);
  // After a tenth of a second the box is still opening, so the tap on "Confirm" does nothing;
  // "Cancel" is tapped after TapLabel has let it settle. "Stale" must not turn up in the list
  // later either.
  RunSeconds(0.1f);
  TapLabel("Confirm");
  EXPECT_TRUE(Label("Give up this dive and return to the island?"));
  TapLabel("Cancel");
  EXPECT_FALSE(IsUp(ViewPages::ConfirmBox));

  UI_ConfimrBox::Show("Plain words", Note("Yes"), Note("No"));
  Settle();
  EXPECT_TRUE(Label("Plain words"));
  TapLabel("Confirm");
  EXPECT_EQ(heard, Words{"Yes"});
  EXPECT_FALSE(IsUp(ViewPages::ConfirmBox));
}

TEST_F(DialogsTest, BubbleStandsByItsTargetOnTheScreenAndGoesAfterItsLastShow) {
  const RectTransform& middle = Named("Middle").GetRect();
  UI_MessageBubble::Show("Hi", middle);
  RunSeconds(1.5f);
  EXPECT_NEAR(BubbleAround("Hi").Center().x, middle.WorldBounds().Center().x, 0.5f);
  EXPECT_NEAR(BubbleAround("Hi").min.y, middle.WorldBounds().Max().y + 16.f, 0.5f);

  const std::string text = "A hint that is much too long for a single line beside its target";
  const Rect edge = Named("Edge").GetRect().WorldBounds();
  // This Show comes 1.5 seconds after the first and starts the time anew: the bubble is still up
  // 1.5 seconds later and gone after 2.1.
  UI_MessageBubble::Show(text, Named("Edge").GetRect(), UI_MessageBubble::TriPosition::Up);
  RunSeconds(1.5f);
  ASSERT_TRUE(Label(text));
  EXPECT_NEAR(BubbleAround(text).Max().x, edge.Center().x + 25.f, 0.5f);
  EXPECT_NEAR(BubbleAround(text).Max().y, edge.min.y - 16.f, 0.5f);
  RunSeconds(0.6f);
  EXPECT_FALSE(IsUp(ViewPages::MessageBubble) || Label(text));
}

TEST_F(DialogsTest, BubbleLetsTapsThroughAndLeavesWithAnotherOverlay) {
  UI_ConfimrBox::Show("Sure?", {});
  Settle();
  // The offset of -100 pulls the bubble over the button, so the tap below lands on both. It must
  // reach the button, and closing the box must take the bubble along.
  UI_MessageBubble::Show("Hint", Label("Confirm")->GetRect(), UI_MessageBubble::TriPosition::Down, -100.f, 0.2f, 0.2f,
                         9.f);
  Settle();
  ASSERT_TRUE(BubbleAround("Hint").Contains(Label("Confirm")->VisibleBounds().Center()));
  TapLabel("Confirm");
  EXPECT_FALSE(Pages().HasOverlayPageLive());
}

TEST_F(DialogsTest, BubbleShowsTheLatestHintHoweverFastTheyCome) {
  // The gaps run from a couple of frames to nearly the whole life of a bubble, so a new hint meets
  // the old one while it appears, stands or leaves.
  for (const float gap : {0.03f, 0.1f, 0.25f, 1.8f}) {
    for (const char* hint : {"One", "Two", "Three"}) {
      RunSeconds(gap);
      UI_MessageBubble::Show(hint, Named("Middle").GetRect());
    }
    Settle();
    EXPECT_TRUE(Label("Three")) << gap;
    RunSeconds(2.f);
    EXPECT_FALSE(Pages().HasOverlayPageLive()) << gap;
  }
}

TEST_F(DialogsTest, TheLatestRequestWinsWhateverTheBoxIsDoing) {
  // With 0 frames Show and Close fall in the same frame; with 30 the box has had time to open. The
  // second Close checks that closing twice does no harm.
  for (const int frames : {0, 1, 3, 30}) {
    UI_MessageBox::Show("", "Old", {{"Stale"}});
    for (int i = 0; i < 2; ++i) {
      RunFrames(frames);
      UI_MessageBox::Close();
    }
    RunSeconds(1.f);
    EXPECT_FALSE(Pages().HasOverlayPageLive()) << frames;

    UI_MessageBox::Show("", "Old", {{"Stale"}});
    RunFrames(frames);
    UI_MessageBox::Close();
    // At most three frames pass, so the new request comes while the old box may still be closing.
    RunFrames(std::min(frames, 3));
    UI_MessageBox::Show("", "New", {{"Fresh"}});
    RunSeconds(1.f);
    EXPECT_FALSE(Label("Stale")) << frames;
    TapLabel("Fresh");
    EXPECT_FALSE(Pages().HasOverlayPageLive()) << frames;
  }
}

TEST_F(DialogsTest, AnAnswerMayBringTheNextQuestion) {
  // Written from the last question back to the first, since each step captures the one after it.
  // The confirm box is asked to show "Really?" from within its own answer, so the closing of
  // "Sure?" must not take the new question with it.
  const auto askAgain = [this] { UI_ConfimrBox::Show("Really?", Note("Yes")); };
  const auto ask = [this, askAgain] { UI_ConfimrBox::Show("Sure?", {this, askAgain}); };
  const auto tellMore = [this, ask] { UI_MessageBox::Show("", "Second", {{"Done", {this, ask}}}); };
  UI_MessageBox::Show("", "First", {{"More", {this, tellMore}}});
  Settle();
  for (const char* label : {"More", "Done", "Confirm", "Confirm"}) TapLabel(label);
  EXPECT_EQ(heard, Words{"Yes"});
  EXPECT_FALSE(Pages().HasOverlayPageLive());
}

TEST_F(DialogsTest, PopupClosesOnAButtonOrTheBackgroundAndReusesItsButtons) {
  const Transform& target = Named("Middle").GetTransform();
  UI_BtnPopup::ShowPopup({{"Buy", Note("Buy")}, {"Back", Note("Back"), false}}, {{nullptr, "+5 attack"}}, target,
                         UI_BtnPopup::PopupPosition::Right);
  Settle();
  EXPECT_LT(Label("+5 attack")->VisibleBounds().Max().x, target.Position().x);
  const Text* firstButton = Label("Buy");
  // "Back" is locked, so the popup stays open and "Buy" can still be tapped.
  TapLabel("Back");
  TapLabel("Buy");
  EXPECT_FALSE(IsUp(ViewPages::PopupButton));

  UI_BtnPopup::ShowPopup({{"Free", Note("Free")}}, {}, target, UI_BtnPopup::PopupPosition::Left);
  Settle();
  // The same Text object now carries the new label, which proves that the button was reused and
  // not built again.
  EXPECT_EQ(Label("Free"), firstButton);
  EXPECT_FALSE(Label("Back") || Label("+5 attack"));
  // This point lies outside the popup, on its background.
  TapAt({-300.f, -600.f});
  Settle();
  EXPECT_FALSE(IsUp(ViewPages::PopupButton));
  EXPECT_EQ(heard, Words{"Buy"});
}

}  // namespace
}  // namespace lf
