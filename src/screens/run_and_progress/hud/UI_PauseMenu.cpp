/*
 * Pauses the run and lays a tabbed menu over it. Open is the way in: it tells the run's controller
 * first, then shows the page with the wanted tab set as the tab control's default. After that the
 * tab control leads, since both its change event and each new show end in ChangeTab, which shows
 * one panel and sends the others away.
 */
#include "screens/run_and_progress/hud/UI_PauseMenu.h"

#include "engine/reflect/Type.h"
#include "engine/text/Localize.h"
#include "engine/ui/controls/Button.h"
#include "progression/chapters/ChapterManager.h"
#include "run/GamePlayController.h"
#include "screens/run_and_progress/hud/ChapterCaptions.h"
#include "view/ViewController.h"
#include "view/kit/LocalizeExtensions.h"
#include "view/kit/UIManager.h"
#include "view/kit/toggles/UI_TabControl.h"

namespace lf {
namespace {

const RegisterTypes<UI_PauseMenu> registered;

}  // namespace

void UI_PauseMenu::Describe(Type<UI_PauseMenu>& t) {
  t.Base<ViewElementLifeCycle>()
      .Field("tabControl", &UI_PauseMenu::tabControl)
      .Field("exitGamePlayBtn", &UI_PauseMenu::exitGamePlayBtn)
      .Field("tabItems", &UI_PauseMenu::tabItems)
      .Field("chapterInfoTitle", &UI_PauseMenu::chapterInfoTitle)
      .Field("chapterInfoSubTitle", &UI_PauseMenu::chapterInfoSubTitle);
}

void UI_PauseMenu::Open(int tab) {
  // While it leaves it cannot be shown, and the run would be paused with no menu.
  if (ViewController::Instance().IsOverPageLive(ViewPages::PauseMenu, /*includeLeavingPage=*/true)) return;
  // Must stay below the check above, so that a second press while the menu is live neither enters
  // the pause again nor shows the page twice.
  GamePlayController::Instance().OnEnterPause();
  ViewController& pages = ViewController::Instance();
  // The menu is looked up by name only when the page starts. The tab is copied, as this may run
  // after Open has returned.
  const auto chooseTab = [&pages, tab] {
    auto* menu = pages.GetViewPageElementComponentByName<UI_PauseMenu>(ViewPages::PauseMenu, "GamePlay_PauseMenu");
    menu->tabControl->defaultSelectToggle = tab;
  };
  ViewController::OverlayPageChanger().SetPage(ViewPages::PauseMenu).OnStart(&pages, chooseTab).Show();
}

void UI_PauseMenu::OnCreated() {
  ViewElementLifeCycle::OnCreated();
  exitGamePlayBtn->onClick.Add(this, [] { UIManager::Instance().OnGamePlayExitButton(); });
  tabControl->OnTabChange.Add(this, [this] { ChangeTab(tabControl->currentSelectedToggleIndex); });
}

void UI_PauseMenu::OnStartShow() {
  // The tabs are no element of their own, so they do not hear of the show.
  tabControl->OnStartShow();
  // Brings the panels in line with the selected tab without relying on a change event to do it.
  ChangeTab(tabControl->currentSelectedToggleIndex);
}

void UI_PauseMenu::ChangeTab(int index) {
  // The index is a position in tabItems too, so the page must list its panels in the order of the
  // tab constants. With index 1, item 0 leaves and item 1 shows.
  if (index == kChapterTab) UpdateChapterInfo();
  for (int i = 0; i < std::ssize(tabItems); ++i) {
    if (i == index) {
      tabItems[i]->OnShow();
    } else {
      tabItems[i]->OnLeave(false);
    }
  }
}

void UI_PauseMenu::UpdateChapterInfo() {
  const ChapterDataBase& chapter = *ChapterManager::Instance().currentChapter;
  LocalizeExtensions::SetText(*chapterInfoTitle, ChapterCaptions::IndexAndName(chapter));
  LocalizeExtensions::SetText(*chapterInfoSubTitle, ChapterCaptions::CurrentStage(chapter));
}

}  // namespace lf
