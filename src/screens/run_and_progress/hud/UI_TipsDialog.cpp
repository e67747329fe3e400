/*
 * Runs the tips dialog as a routine that its caller can wait on. Show opens the page and then
 * waits for isShowing to fall; each button, wired once by Init, may first turn the navigation bar
 * to a page, then stores its result and calls ClosePage. ClosePage drops the flag, takes the
 * player's choice about reminders, leaves the page and logs the result.
 */
#include "screens/run_and_progress/hud/UI_TipsDialog.h"

#include "engine/reflect/Type.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Toggle.h"
#include "progression/chapters/ChapterManager.h"
#include "screens/store_and_rewards/navigation/UI_NavigationBar.h"
#include "services/analytics/AnalyticsManager.h"
#include "view/Overlays.h"
#include "view/ViewController.h"

namespace lf {
namespace {

const RegisterTypes<UI_TipsDialog> registered;

// Tabs of the navigation bar.
constexpr int kCharacterPage = 1;
constexpr int kStonePage = 3;

constexpr char kChapterThatAllowsNeverRemind[] = "CH01_05";

}  // namespace

void UI_TipsDialog::Describe(Type<UI_TipsDialog>& t) {
  t.Field("stoneBtn", &UI_TipsDialog::stoneBtn)
      .Field("characterBtn", &UI_TipsDialog::characterBtn)
      .Field("leaveBtn", &UI_TipsDialog::leaveBtn)
      .Field("neverRemindToggle", &UI_TipsDialog::neverRemindToggle)
      .Field("neverRemindViewElement", &UI_TipsDialog::neverRemindViewElement);
}

Routine UI_TipsDialog::Show() {
  const Ref<UI_TipsDialog> dialog = ViewController::Instance().GetInjectionInstance<UI_TipsDialog>();
  if (dialog->neverRemind) co_return;
  // Raised before the page opens, since the buttons ignore presses and the wait below ends at once
  // while it is false.
  dialog->isShowing = true;
  dialog->Init();
  co_await ViewController::OverlayPageChanger().SetPage(ViewPages::TipsBox).Show();
  // Also ends if the dialog itself is gone, so the caller is not left waiting.
  co_await While([dialog] { return dialog && dialog->isShowing; });
}

void UI_TipsDialog::Init() {
  // Show runs this each time; a second binding would make one press act twice.
  if (std::exchange(isInit, true)) return;
  Bind(*stoneBtn, "Stone", kStonePage);
  Bind(*characterBtn, "Character", kCharacterPage);
  Bind(*leaveBtn, "Leave", std::nullopt);
}

void UI_TipsDialog::Bind(Button& button, std::string result, std::optional<int> navigationPage) {
  button.onClick.Add(this, [this, result = std::move(result), navigationPage] {
    // The buttons can still be pressed while the dialog leaves.
    if (!isShowing) return;
    if (navigationPage) ViewController::Instance().GetInjectionInstance<UI_NavigationBar>()->GoToPage(*navigationPage);
    // Stored before ClosePage, which sends it to the analytics.
    tipsDialogResult = result;
    ClosePage();
  });
}

void UI_TipsDialog::OnStartShow() {
  // The choice to silence the dialog is offered only once that chapter has been passed.
  neverRemindViewElement->OnShow(ChapterManager::Instance().IsChapterPassed(kChapterThatAllowsNeverRemind));
}

void UI_TipsDialog::ClosePage() {
  isShowing = false;
  neverRemind = neverRemindToggle->IsOn();
  Overlays::Leave(ViewPages::TipsBox);
  AnalyticsManager::Instance().LogCustomEvent(AnalysicDefine::Event::FaildTips,
                                              {{AnalysicDefine::EventParameters::TipDialogResult, tipsDialogResult}});
}

}  // namespace lf
