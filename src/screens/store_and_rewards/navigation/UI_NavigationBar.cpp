/*
 * Keeps track of the current tab and carries out changes of tab, whether they come from a button,
 * a swipe or an announcement. GoToPage closes overlays, moves the highlight and then asks the view
 * system for the page; OnChangedPage catches changes that were made without it. Both go through
 * MoveHighlight, which keeps currentIndex in step with the sliding pages and repaints the buttons.
 * OnFrame eases the highlight towards the current button and adds the pull that a swipe writes
 * into previewAmount. The tab number is the shared key: the page table, NavBtns and the slide's
 * items must have the same order.
 */
#include "screens/store_and_rewards/navigation/UI_NavigationBar.h"

#include <algorithm>

#include "app/audio/AudioController.h"
#include "app/audio/AudioDefine.h"
#include "app/tutorial/TutorialManager.h"
#include "engine/app/Input.h"
#include "engine/core/Time.h"
#include "engine/reflect/Type.h"
#include "engine/text/Localization.h"
#include "engine/tween/Tweens.h"
#include "persistence/PrefsProvider.h"
#include "progression/chapters/ChapterManager.h"
#include "screens/run_and_progress/home/UI_ChapterScrollView.h"
#include "screens/store_and_rewards/navigation/UI_NavBtn.h"
#include "screens/store_and_rewards/navigation/UI_NavItemSlide.h"
#include "screens/store_and_rewards/navigation/UI_PageSlideHint.h"
#include "screens/store_and_rewards/store/UI_StoreScrollRect.h"
#include "view/ViewController.h"
#include "view/kit/UIManager.h"
#include "view/kit/dialogs/UI_MessageBox.h"
#include "view/kit/toggles/UI_TabControl.h"

namespace lf {
namespace {

const RegisterTypes<UI_NavigationBar, Page_NavigationBar> registered;

struct TabPage {
  const char* page;
  const char* unlockChapter;
};
// Indexed by Tab, so the rows must follow that enum. A tab opens once its unlockChapter has been
// passed, not when it is reached.
constexpr TabPage kTabPages[UI_NavigationBar::kTabCount] = {{ViewPages::Store, "CH01_05"},
                                                            {ViewPages::CharacterInfoPower, "CH00_02"},
                                                            {ViewPages::Welcome, "CH00_01"},
                                                            {ViewPages::Goddess, "CH00_01"},
                                                            {ViewPages::Achievement, "CH02_05"}};

constexpr const char* leaveStateIfNavigationChange[] = {ViewStates::PurchaseConfirm, ViewStates::GetReward,
                                                        ViewStates::Chest, ViewStates::Stone};
constexpr const char* leaveIfNavigationChange[] = {ViewPages::CurrencyList,    ViewPages::ConfirmFight,
                                                   ViewPages::CollectorDialog, ViewPages::DailyRewardDialog,
                                                   ViewPages::EventInfoDialog, ViewPages::PurchaseChestUnlockPack};
constexpr const char* hideNavigationPage[] = {ViewPages::StoneInfo,
                                              ViewPages::StoneAD,
                                              ViewPages::StoneNotOwned,
                                              ViewPages::StoneAlreadyLevelUp,
                                              ViewPages::StoneScrollView,
                                              ViewPages::StarDustAD3,
                                              ViewPages::StarDustAD2,
                                              ViewPages::StarDustAD,
                                              ViewPages::StarDustLevelUp,
                                              ViewPages::PurchaseChestUnlockPack,
                                              ViewPages::PurchaseConfirm,
                                              ViewPages::CharacterTalenSPReset,
                                              ViewPages::CharacterTalentLevelUpConfirm};
// Reached from home without moving the bar.
constexpr std::string_view kPagesBelowHome[] = {ViewPages::Mail,
                                                ViewPages::Setting,
                                                ViewPages::Mission,
                                                ViewPages::BattlePass,
                                                ViewPages::MonthlyPassRewardDialog,
                                                ViewPages::DailyRewardDialog,
                                                ViewPages::HeroRoad,
                                                ViewPages::TrophyCabinet};

constexpr float kMoveSeconds = 0.4f;
// The share of its way that the highlight has left after a sixtieth of a second.
constexpr float kHighlightLag = 0.85f;
constexpr float kBarOverlap = 4.f;

ViewController& Pages() { return ViewController::Instance(); }

// Gathers the names of the live overlays that a change of tab must close. States are looked up
// first because each yields the name of its page; the second loop then skips a page already found
// that way.
std::vector<std::string> OverlaysToClose() {
  std::vector<std::string> live;
  for (const char* state : leaveStateIfNavigationChange) {
    if (std::string page; Pages().IsOverPageStateLive(state, page)) live.push_back(page);
  }
  for (const char* page : leaveIfNavigationChange) {
    if (Pages().IsOverPageLive(page) && std::ranges::count(live, page) == 0) live.emplace_back(page);
  }
  return live;
}

// Compares with NavPageName rather than the table, because the home page's name depends on the
// tutorial. Pages such as Mail belong to no tab and give nullopt.
std::optional<int> TabOfCurrentPage() {
  for (int tab = 0; tab < UI_NavigationBar::kTabCount; ++tab) {
    if (UI_NavigationBar::NavPageName(tab) == Pages().currentViewPage->name) return tab;
  }
  return std::nullopt;
}

void SelectFrontierChapter() {
  ChapterManager& chapters = ChapterManager::Instance();
  chapters.SetChapter(chapters.GetLastMainChapter());
}

// The width is held at 0 or more, as a highlight close to an edge can make the computed rest
// negative.
void SetWidth(RectTransform& rect, float width) { rect.SetSizeDelta({std::max(width, 0.f), rect.SizeDelta().y}); }

}  // namespace

void UI_NavigationBar::Describe(Type<UI_NavigationBar>& t) {
  using Self = UI_NavigationBar;
  t.Base<ViewElementLifeCycle>()
      .Field("NavBtnRoot", &Self::NavBtnRoot)
      .Field("NavBtns", &Self::NavBtns)
      .Field("ui_PageSlideHint", &Self::ui_PageSlideHint)
      .Field("IconColorSelected", &Self::IconColorSelected)
      .Field("navBgCenterRect", &Self::navBgCenterRect)
      .Field("navBgLRect", &Self::navBgLRect)
      .Field("navBgRRect", &Self::navBgRRect);
}

std::string UI_NavigationBar::NavPageName(int page) {
  // The home row of the table is passed over here; its page name is chosen by the tutorial's state
  // at each call.
  return page == kHome ? UIManager::GetWelcomeByTutorial() : kTabPages[page].page;
}

const char* UI_NavigationBar::PageUnlockChapter(int page) { return kTabPages[page].unlockChapter; }

bool UI_NavigationBar::IsPageAvailable(int page) {
  return ChapterManager::Instance().IsChapterPassed(PageUnlockChapter(page));
}

bool UI_NavigationBar::IsOnBareTabPage() { return TabOfCurrentPage() && OverlaysToClose().empty(); }

int UI_NavigationBar::AvailableNeighbour(int direction) const {
  // Locked tabs are stepped over: from tab 2 going right, with 3 locked and 4 open, the result is
  // 4. The direction must be -1 or 1, since it is also the step of the loop.
  for (int tab = currentIndex + direction; tab >= 0 && tab < kTabCount; tab += direction) {
    if (IsPageAvailable(tab)) return tab;
  }
  return currentIndex;
}

void UI_NavigationBar::OnCreated() {
  ViewElementLifeCycle::OnCreated();
  // Has to come before any painting: until Init a button's index is 0, and it would test and
  // remember the lock of the wrong tab.
  for (int tab = 0; tab < kTabCount; ++tab) NavBtns.at(tab)->Init(*this, tab);
  UI_NavItemSlide::Instance().navigationBar = this;
  // A repaint asks the locked buttons again, so a tab that has just opened lights up without a
  // change of page.
  TutorialManager::Instance().OnTutorialFlagChanged.Add(
      this, [this](TutorialFlag) { StartRoutineFor(this, RefreshNavButtons()); });
}

void UI_NavigationBar::OnStartShow() { PaintButtons(); }

// A tab's page can also be asked for directly, as by a back button.
void UI_NavigationBar::OnChangedPage() {
  // After GoToPage currentIndex already matches, so nothing moves twice. A page without a tab
  // leaves the highlight where it is.
  if (const std::optional<int> tab = TabOfCurrentPage(); tab && *tab != currentIndex) MoveHighlight(*tab);
}

Routine UI_NavigationBar::RefreshNavButtons() {
  co_await NextFrame();
  Log::Info("RefreshNavButton!!");
  PaintButtons();
}

bool UI_NavigationBar::GoToPage(int page) { return page >= 0 && page < kTabCount && GoToPage(page, NavPageName(page)); }

bool UI_NavigationBar::GoToPage(int page, const std::string& pageName) {
  if (page < 0 || page >= kTabCount) return false;
  // The page is already on its way, so just the highlight and chapter follow and ShowPage is not
  // called again. This stands before the transition test, which could otherwise turn the request
  // down.
  if (const ViewPage* coming = Pages().nextViewPage; coming && coming->name == pageName) {
    if (page == currentIndex) return false;
    SelectFrontierChapter();
    MoveHighlight(page);
    return true;
  }
  // A request for the current tab is handled by RepeatTab, whatever pageName says, and counts as
  // no navigation.
  if (page == currentIndex) {
    RepeatTab(page);
    return false;
  }
  if (Pages().IsPageTransition()) return false;

  SelectFrontierChapter();
  AudioController::Instance().PlayOneShot(AudioDefine::Events::UI_MenuSwitch);
  // Needs the old currentIndex, so it comes before MoveHighlight. From tab 2 to 3 the difference
  // is -1 and the hint flies left, the way the pages slide.
  ui_PageSlideHint->TweenOut(static_cast<float>(currentIndex - page));
  for (const std::string& overlay : OverlaysToClose()) UIManager::LeaveOverlay(overlay);
  // currentIndex changes before the page is requested, so that OnChangedPage finds the tab already
  // in place.
  MoveHighlight(page);
  UIManager::ShowPage(pageName);
  return true;
}

// A second press on the current tab: home returns from a page below it, while store and events
// switch their inner tab if their view exists. The other two tabs do nothing.
void UI_NavigationBar::RepeatTab(int page) {
  const std::string& current = Pages().currentViewPage->name;
  if (page == kHome) {
    if (std::ranges::count(kPagesBelowHome, current) > 0) UIManager::Instance().OnWelcomeMenu();
  } else if (page == kStore) {
    if (auto* store = Pages().GetInjectionInstance<UI_StoreScrollRect>()) store->tabControl->SwitchTab();
  } else if (page == kEvents) {
    if (auto* events = Pages().GetInjectionInstance<UI_ChapterScrollView>()) events->tabControl->SwitchTab();
  }
}

void UI_NavigationBar::SwipeTo(int page) {
  // The neighbour equals currentIndex when no open tab lies that way. That is tested first,
  // because GoToPage would take it for a repeated press and run RepeatTab. A refused navigation
  // also has to bring the dragged page back.
  if (page == currentIndex || !GoToPage(page)) UI_NavItemSlide::Instance().TweenBack();
}

// The one place that changes currentIndex. The slide's lastIndex starts at the same tab and is
// moved here with it, and PaintButtons reads the new value, so it comes last.
void UI_NavigationBar::MoveHighlight(int page) {
  UI_NavItemSlide::Instance().MoveItem(page);
  currentIndex = page;
  PaintButtons();
}

void UI_NavigationBar::PaintButtons() {
  // A sequence still running would go on writing to a button that ApplyLook has just reset.
  moveSequence.Kill();
  for (const Ref<UI_NavBtn>& button : NavBtns) button->ApplyLook();
  moveSequence = NavBtns[currentIndex]->TweenToSelected(IconColorSelected, kMoveSeconds);
}

void UI_NavigationBar::OnFrame() {
  const float width = navBgCenterRect->Size().x;
  // x is the highlight's left edge: a button at 540 and a width of 200 give 440.
  const float target = NavBtns[currentIndex]->GetRect().AnchoredPosition().x - 0.5f * width + previewAmount;
  // A held pointer leads the highlight only in a swipe: a press on the next tab would make it jump.
  const bool followsPointer = Input::IsPointerHeld() && previewAmount != 0.f;
  // Raising the lag to the elapsed sixtieths makes the speed independent of the frame rate: one
  // frame at 60 per second covers 0.15 of the way, and one at 30 covers 1 - 0.85² = 0.2775, as
  // much as two short ones.
  const float step = followsPointer ? 1.f : 1.f - std::pow(kHighlightLag, Time::Delta() * 60.f);
  const Vec2 from = navBgCenterRect->AnchoredPosition();
  const float x = Lerp(from.x, target, step);
  navBgCenterRect->SetAnchoredPosition({x, from.y});
  // The side pieces fill what the highlight leaves free and reach 4 units under it. With x = 440,
  // a width of 200 and a root of 1080, both become 444 wide.
  SetWidth(*navBgLRect, x + kBarOverlap);
  SetWidth(*navBgRRect, NavBtnRoot->Size().x - x - width + kBarOverlap);
}

Routine UI_NavigationBar::NewItemUnlockHint() {
  // Awaited one after the other, so the store's box cannot come up before the events' box has been
  // closed.
  co_await Announce(kEvents, Key_EventHint, "ActivityOpenTips");
  co_await Announce(kStore, Key_StoreHint, "StoreOpenTips");
}

// The strings are taken by value because the routine still uses term after it has been suspended.
Routine UI_NavigationBar::Announce(int page, std::string key, std::string term) {
  // A locked tab returns before its key is written, so a later call can still announce it.
  if (PrefsProvider::GetInt(key, 0) != 0 || !IsPageAvailable(page)) co_return;
  PrefsProvider::SetInt(key, 1);
  const auto isBoxUp = [] { return Pages().IsOverPageLive(ViewPages::MessageBox, true); };
  // Waits out a message box that is already up; otherwise the waits below would take that one for
  // this box.
  co_await While(isBoxUp);
  const auto show = [this, page] { GoToPage(page); };
  UI_MessageBox::Show("Title_Info", Localization::Translate(term),
                      {{"Cabin/Show_Me", {this, show}, UI_MessageBox::BtnColor::Yellow}});
  // The back key closes the box as well as its button does.
  co_await Until(isBoxUp);
  // Waiting for the box to appear comes first, since this wait would end at once if the box were
  // not up yet.
  co_await While(isBoxUp);
}

bool Page_NavigationBar::CheckIsNavgationBarShow() {
  // One live page from the list is enough to hide the bar.
  return std::ranges::none_of(hideNavigationPage, [](const char* page) { return Pages().IsOverPageLive(page); });
}

}  // namespace lf
