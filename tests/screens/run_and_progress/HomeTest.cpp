/*
 * Drives the home page of a booted game and reads the outcome back from the scene. A test boots
 * with a number of passed chapters, then posts pointer events, taps objects by name or calls the
 * managers directly. Widgets are reached through singletons and name lookups, so a renamed scene
 * object breaks a test as surely as changed behaviour does. Where an effect takes frames to
 * arrive, the check comes after RunFrames, Settle or Reaches.
 */
#include "economy/chests/ChestSystem.h"
#include "economy/currency/CurrencyManager.h"
#include "engine/app/Input.h"
#include "engine/app/Screen.h"
#include "engine/assets/Assets.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Scenes.h"
#include "engine/text/Text.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/input/UiInput.h"
#include "persistence/PrefsProvider.h"
#include "progression/chapters/ChapterManager.h"
#include "screens/run_and_progress/home/PageScenes.h"
#include "screens/run_and_progress/home/UI_CabinScrollView.h"
#include "screens/run_and_progress/home/UI_ChapterCard.h"
#include "screens/run_and_progress/home/UI_ChapterInfo.h"
#include "screens/run_and_progress/home/UI_ConfirmFightWindow.h"
#include "screens/store_and_rewards/navigation/UI_CurrencyGroupBar.h"
#include "screens/store_and_rewards/navigation/UI_NavItemSlide.h"
#include "screens/store_and_rewards/navigation/UI_NavigationBar.h"
#include "support/GameTest.h"
#include "view/ViewController.h"
#include "view/kit/UIManager.h"
#include "view/kit/UI_Notify.h"
#include "view/kit/UI_ProgressBar.h"

namespace lf {
namespace {

class HomeTest : public GameTest {
 protected:
  // The offers and announcements of a homecoming would lie over the page.
  void BootToBareHome(int passedChapters) {
    // A 1 marks the announcement as already given; the announcements test writes 0 over both to
    // bring them back. Both are written before Boot, so that they are in place when the home page
    // comes up.
    PrefsProvider::SetInt(UI_NavigationBar::Key_EventHint, 1);
    PrefsProvider::SetInt(UI_NavigationBar::Key_StoreHint, 1);
    Boot(passedChapters);
  }

  static UI_NavigationBar& Bar() { return *ViewController::Instance().GetInjectionInstance<UI_NavigationBar>(); }
  static bool IsUp(const char* name) { return Scenes::FindObject(name) != nullptr; }
  // The dot stays in the tree while hidden, so its own switch is read. The named item and its dot
  // must both exist.
  static bool HasDot(const char* name) { return Scenes::FindObject(name)->Find("RedDot")->IsActiveSelf(); }

  static SceneObject& PlaceOnTop(const std::string& name) {
    return *Instantiate(Assets::Template(name), Scenes::FindObject("UIRoot"));
  }
  // Takes the position as fractions of the screen. The move is posted before the button, so a
  // press or release lands at the new place, and the button is posted only when its state changes:
  // two held calls in a row make a drag.
  void PointAt(Vec2 position, bool isHeld) {
    Input::PostPointerMove(position);
    if (isHeld != Input::IsPointerHeld()) Input::PostPointerButton(isHeld);
    RunFrames(2);
  }
};

TEST_F(HomeTest, RedDotsComeAndGoAndFoldingKeepsOnlyWhatIsDue) {
  BootToBareHome(2);
  EXPECT_FALSE(HasDot("NavCharacter"));
  CurrencyManager::Instance().AddCurrency(CurrencyType::Coin, 50, "Test");
  UI_Notify::Refresh();
  EXPECT_TRUE(HasDot("NavCharacter"));
  // The same 50 coins are taken back, so the dot must go out for the balance alone.
  CurrencyManager::Instance().ConsumeCurrency(CurrencyType::Coin, 50, "Test");
  UI_Notify::Refresh();
  EXPECT_FALSE(HasDot("NavCharacter"));

  EXPECT_FALSE(IsUp("BtnTrophy")) << "home opens folded";
  EXPECT_FALSE(IsUp("BtnLeaderboard"));
  EXPECT_TRUE(IsUp("BtnSetting"));
  Tap("BtnFold");
  EXPECT_TRUE(IsUp("BtnTrophy"));
  EXPECT_TRUE(IsUp("BtnLeaderboard"));
  // Unfolding does not bring out everything: with two chapters passed BtnMission stays away, while
  // BtnSetting is there in both states.
  EXPECT_FALSE(IsUp("BtnMission"));
  Tap("BtnFold");
  EXPECT_FALSE(IsUp("BtnTrophy"));
  EXPECT_TRUE(IsUp("BtnSetting"));
}

// The finger is still down when the swipe is cut short, so the buttons must come back without
// waiting for a release.
TEST_F(HomeTest, AnInterruptedSwipeGivesTheButtonsBack) {
  BootToBareHome(2);
  const std::function<void()> interruptions[] = {[] { UI_NavItemSlide::Instance().SetNavItemSlideActive(false); },
                                                 [] { UIManager::ShowOverlay(ViewPages::CurrencyList); }};
  for (const auto& interrupt : interruptions) {
    // Needed in each round, as the first interruption leaves the slide switched off.
    UI_NavItemSlide::Instance().SetNavItemSlideActive(true);
    PointAt({0.3f, 0.55f}, true);
    PointAt({0.7f, 0.55f}, true);
    // Proves that the swipe, 0.4 of the screen's width, has really taken the buttons; otherwise
    // the check after the interruption would mean nothing.
    ASSERT_FALSE(UiInput::IsEnabled());
    interrupt();
    RunFrames(4);
    EXPECT_TRUE(UiInput::IsEnabled());
    PointAt({0.7f, 0.55f}, false);
    Settle();
    // The late release must not turn the page either, however far the finger had gone.
    EXPECT_EQ(CurrentPage(), "Welcome");
  }
}

TEST_F(HomeTest, ASwipeThatEndsOnASideScrollerGivesTheButtonsBack) {
  BootToBareHome(2);
  // Makes a plain button act as the side scroller on which the swipe ends.
  Scenes::FindObject("BtnE")->AddComponent<UI_NavSlideDetecter>();
  // Dividing the position by the screen's size gives the fractions that PointAt expects.
  const Vec2 onDetecter = Vec2(Scenes::FindObject("BtnE")->GetTransform().Position()) / Screen::Size();
  PointAt({0.98f, onDetecter.y}, true);
  PointAt({0.85f, onDetecter.y}, true);
  ASSERT_FALSE(UiInput::IsEnabled());
  PointAt(onDetecter, true);
  PointAt(onDetecter, false);
  // Checked before Settle: the two frames of the release must be enough.
  EXPECT_TRUE(UiInput::IsEnabled());
  Settle();
  EXPECT_EQ(CurrentPage(), "Welcome");
}

TEST_F(HomeTest, AChapterCardOffersTheChapterLastBoundToIt) {
  BootToBareHome(2);
  ChapterManager& chapters = ChapterManager::Instance();
  auto& card = PlaceOnTop("home/chapter_card").RequireComponent<UI_ChapterCard>();
  card.Bind(chapters.GetMainChapter("CH01_03"));
  EXPECT_FALSE(card.IsNextUnlockChapter());
  // The second Bind goes to the same card, so whatever the first chapter left behind would show in
  // the title or in the chapter that the tap chooses.
  card.Bind(chapters.GetMainChapter("CH00_02"));
  EXPECT_TRUE(card.IsNextUnlockChapter());
  card.FreshUI();
  RunFrames(30);
  EXPECT_TRUE(Shows("Dusk Cliffs"));

  Tap("BtnChapter");
  ASSERT_TRUE(Reaches("ConfirmFight"));
  EXPECT_EQ(chapters.currentChapterFactory, chapters.GetMainChapter("CH00_02"));
}

TEST_F(HomeTest, TheChapterToggleMovesItsMarkerUnderTheLargerLabel) {
  BootToBareHome(2);
  SceneObject& toggle = PlaceOnTop("home/chapter_toggle");
  const auto label = [&](const char* name) { return toggle.Find(name)->GetComponent<Text>(); };
  // Each round ends with a tap that sets up the next: Left is checked as the starting choice, then
  // Right after one tap.
  for (const auto& [chosen, other] : {std::pair("Left", "Right"), std::pair("Right", "Left")}) {
    RunFrames(30);
    EXPECT_GT(label(chosen)->FontSize(), label(other)->FontSize());
    const RectTransform& marker = toggle.Find("Mirror/Marker")->GetRect();
    // Compared on the screen, because the marker hangs under a parent of its own and its local
    // position would not tell which label it is under.
    EXPECT_TRUE(ContainsScreenPoint(marker, Vec2(label(chosen)->GetTransform().Position()))) << chosen;
    Tap("chapter_toggle");
  }
}

TEST_F(HomeTest, TheBarIgnoresRequestsDuringAChangeButFollowsThePage) {
  BootToBareHome(2);
  EXPECT_TRUE(Bar().GoToPage(UI_NavigationBar::kGoddess));
  // Asked in the same frame as the accepted request, so the change to Goddess is still going on
  // and this one is refused.
  EXPECT_FALSE(Bar().GoToPage(UI_NavigationBar::kCharacter));
  ASSERT_TRUE(Reaches("Goddess"));

  // Here the page is changed past the bar. Asking the bar for home straight afterwards still
  // succeeds, and must not count as a second change: the last page stays Goddess, not Welcome.
  UIManager::Instance().OnWelcomeMenu();
  EXPECT_TRUE(Bar().GoToPage(UI_NavigationBar::kHome));
  ASSERT_TRUE(Reaches("Welcome"));
  EXPECT_EQ(Bar().CurrentIndex(), UI_NavigationBar::kHome);
  EXPECT_EQ(ViewController::Instance().lastViewPage->name, "Goddess");
}

TEST_F(HomeTest, BothAnnouncementsShowOnceHoweverTheFirstIsClosed) {
  BootToBareHome(13);
  // Cleared only after the boot, so that the test itself starts the announcements and holds their
  // routine.
  PrefsProvider::SetInt(UI_NavigationBar::Key_EventHint, 0);
  PrefsProvider::SetInt(UI_NavigationBar::Key_StoreHint, 0);
  const RoutineHandle hints = Bar().StartRoutine(Bar().NewItemUnlockHint());
  ASSERT_TRUE(Reaches("MessageBox"));
  EXPECT_TRUE(Shows("Events are open"));
  // The first box is closed by the back key and the second by its own button; the routine has to
  // go on after either.
  PressBack();
  RunFrames(60);
  EXPECT_TRUE(Shows("The store is open"));
  TapText("Show me");
  ASSERT_TRUE(Reaches("Store"));
  RunFrames(2);
  EXPECT_TRUE(hints.IsDone());
  // A routine that is done as soon as it starts has found nothing left to announce.
  EXPECT_TRUE(Bar().StartRoutine(Bar().NewItemUnlockHint()).IsDone());
}

// Chests are added until the system refuses one, so the test holds for any number of slots. The
// window still opens on a full stack; only its go button is blocked.
TEST_F(HomeTest, AFullChestStackBlocksTheFight) {
  BootToBareHome(2);
  while (ChestSystem::Instance().CanGetNewChest()) ChestSystem::Instance().GetNewChestById("Stone_S");
  Tap("BtnE");
  ASSERT_TRUE(Reaches("ConfirmFight"));
  EXPECT_TRUE(Shows("chest slots are full"));
  const auto* window = ViewController::Instance().GetInjectionInstance<UI_ConfirmFightWindow>();
  EXPECT_EQ(window->chapterId, "CH00_03");
  EXPECT_FALSE(window->goBtn->IsInteractable());
}

TEST_F(HomeTest, OnlyTheCurrentCharacterHoversOverTheIsland) {
  BootToBareHome(2);
  EXPECT_TRUE(Scenes::FindObject("Hover")->Find("C00")->IsActive());
  EXPECT_FALSE(Scenes::FindObject("Hover")->Find("C01")->IsActive());
}

TEST_F(HomeTest, TheRoadStandsAtTheFrontier) {
  BootToBareHome(5);
  // Gives the road time to come to rest before the slider is read.
  RunFrames(90);
  const SceneObject& panel = Scenes::FindComponent<UI_ChapterInfo>()->Object();
  EXPECT_EQ(panel.GetComponentsInChildren<WelcomChapterDot>().size(), 5u);
  EXPECT_NEAR(panel.GetComponentInChildren<Slider>()->Value(), 0.5f, 0.001f);
}

TEST_F(HomeTest, TheCurrencyOverlayShowsOnlyTheBarsAskedFor) {
  BootToBareHome(2);
  CurrencyManager::Instance().AddCurrency(CurrencyType::IAP, 77, "Test");
  auto& bar = *ViewController::Instance().GetInjectionInstance<UI_CurrencyGroupBar>();
  // Both bars come first and gems alone second, so the coin bar has to be switched off again after
  // having been shown.
  for (const CurrencyShow which : {CurrencyShow::IAP | CurrencyShow::COIN, CurrencyShow::IAP}) {
    bar.showWhich = which;
    UIManager::ShowOverlay(ViewPages::CurrencyBar);
    ASSERT_TRUE(Reaches("CurrencyBar"));
    RunFrames(30);
    EXPECT_EQ(bar.Object().Find("Coins")->IsActive(), which != CurrencyShow::IAP);
    EXPECT_EQ(bar.Object().Find("Gems/Amount")->RequireComponent<Text>().GetText(), "77");
    UIManager::LeaveOverlay(ViewPages::CurrencyBar);
    Settle();
  }
}

TEST_F(HomeTest, AProgressBarSetsWhatIsOwnedAgainstThePrice) {
  BootToBareHome(2);
  CurrencyManager::Instance().AddCurrency(CurrencyType::Candy, 5, "Test");
  auto& bar = Scenes::FindObject("BtnCrown")->Find("Stars")->RequireComponent<UI_ProgressBar>();
  const Text& text = *bar.GetComponentInChildren<Text>();
  // Owning 5 of 20 fills a quarter of the bar. The colour tag is part of GetText but not of
  // PlainText.
  bar.SetCurrency({CurrencyType::Candy, 20});
  EXPECT_EQ(text.PlainText(), "5 / 20");
  EXPECT_TRUE(text.GetText().starts_with("<color=#"));
  EXPECT_FLOAT_EQ(bar.progressSlider->Value(), 0.25f);

  // A requirement of zero must give an empty bar, not a division by zero: the text ends at 4/0 and
  // the slider at 0.
  bar.SetProgressAnimation({.before = 1, .after = 4, .required = 0, .icon = nullptr}, 0.1f);
  RunFrames(12);
  EXPECT_EQ(text.PlainText(), "4/0");
  EXPECT_EQ(bar.progressSlider->Value(), 0.f);
}

TEST_F(HomeTest, TheCabinSceneFollowsItsMenuAndLeavesWithThePage) {
  BootToBareHome(2);
  // Held from before the cabin opens until after it is left: the scene is switched off then, not
  // destroyed.
  const SceneObject& scene = *CabinController::Instance().root;
  UIManager::ShowPage(ViewPages::Cabin);
  ASSERT_TRUE(Reaches("Cabin"));
  Tap("ToStones");
  RunFrames(90);
  EXPECT_EQ(Scenes::FindComponent<UI_CabinMenu>()->currentState, UI_CabinMenu::CabinMenuState::Stone);
  EXPECT_NEAR(CabinController::Instance().root->Find("Stones")->GetTransform().Position().y, 0.f, 0.1f);
  Tap("Back");
  ASSERT_TRUE(Reaches("Welcome"));
  EXPECT_FALSE(scene.IsActive());
}

}  // namespace
}  // namespace lf
