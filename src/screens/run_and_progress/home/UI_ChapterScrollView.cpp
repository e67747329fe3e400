/*
 * Shows the list of event chapters on tab 0 and sends it away on any other tab. A tab change and
 * the start of a show both go through RefreshView, which holds that rule.
 */
#include "screens/run_and_progress/home/UI_ChapterScrollView.h"

#include "engine/reflect/Type.h"
#include "progression/road/ChapterPrizeSystem.h"
#include "view/elements/ViewElement.h"
#include "view/kit/toggles/UI_TabControl.h"

namespace lf {
namespace {

const RegisterTypes<UI_ChapterScrollView> registered;

}  // namespace

void UI_ChapterScrollView::Describe(Type<UI_ChapterScrollView>& t) {
  using Self = UI_ChapterScrollView;
  t.Base<ViewElementLifeCycle>()
      .Field("tabControl", &Self::tabControl)
      .Field("eventChapterScrollView", &Self::eventChapterScrollView);
}

void UI_ChapterScrollView::OnCreated() {
  ViewElementLifeCycle::OnCreated();
  tabControl->OnTabChange.Add(this, [this] { RefreshView(tabControl->currentSelectedToggleIndex); });
}

void UI_ChapterScrollView::OnBeforeShow() { ChapterPrizeSystem::Instance().RefreshChapterPrizeStatus(); }

// The tab control's default tab decides here, not the one selected last; later changes arrive
// through OnTabChange.
void UI_ChapterScrollView::OnStartShow() { RefreshView(tabControl->defaultSelectToggle); }

void UI_ChapterScrollView::RefreshView(int tab) {
  if (tab == 0)
    eventChapterScrollView->OnShow(false);
  else
    eventChapterScrollView->OnLeave(false, true);
}

}  // namespace lf
