#include "view/kit/UIManager.h"

#include "app/ApplicationController.h"
#include "app/tutorial/TutorialManager.h"
#include "effects/skill/ProactiveSkillController.h"
#include "engine/reflect/Type.h"
#include "run/GamePlayController.h"
#include "run/hero/Hero.h"
#include "screens/run_and_progress/hud/UI_PauseMenu.h"
#include "view/ViewController.h"
#include "view/kit/dialogs/UI_ConfimrBox.h"

namespace lf {
namespace {

const RegisterTypes<UIManager> registered;

// False from the moment that it is closed, though its buttons can be pressed until it has left.
bool IsPauseMenuOpen() {
  return GamePlayController::Instance().isPause && ViewController::Instance().IsOverPageLive(ViewPages::PauseMenu);
}

}  // namespace

void UIManager::Describe(Type<UIManager>& t) {
  t.Method("OnWelcomeMenu", &UIManager::OnWelcomeMenu)
      .Method("OnPlayButton", &UIManager::OnPlayButton)
      .Method("OnEnterGamePlayInfoButton", &UIManager::OnEnterGamePlayInfoButton)
      .Method("OnExitGamePlayInfoButton", &UIManager::OnExitGamePlayInfoButton)
      .Method("OnGamePlayExitButton", &UIManager::OnGamePlayExitButton)
      .Method("OnPauseButton", &UIManager::OnPauseButton)
      .Method("OnPauseContinueButton", &UIManager::OnPauseContinueButton)
      .Method("OnClickProactiveSkill", &UIManager::OnClickProactiveSkill)
      .Method("OnUseHeroSkill", &UIManager::OnUseHeroSkill)
      .Method("OnClickGamePlayResultOKButton", &UIManager::OnClickGamePlayResultOKButton);
}

void UIManager::Init() {
  ViewController::Instance().OnViewPageChangeStart.Add(this,
                                                       [](const ViewController::ViewPageTrisitionEventArgs& args) {
                                                         const Ref<Hero> hero = GamePlayController::Instance().hero;
                                                         if (hero && args.viewPageWillShow->name == ViewPages::Play)
                                                           hero->SetSkillBtnActive();
                                                       });
}

std::string UIManager::GetWelcomeByTutorial() {
  return TutorialManager::IsChpaterPassed(TutorialFlag::Chapter00_01Complete) ? ViewPages::Welcome
                                                                              : ViewPages::EmptyWelcome;
}

void UIManager::OnWelcomeMenu() {
  ViewController::FullPageChanger().SetPage(GetWelcomeByTutorial()).SetWaitPreviousPageFinish(true).Show();
}

// TODO: choose the chapter and open the fight confirmation, which then starts the run.
void UIManager::OnPlayButton() { ApplicationController::Instance().StartGame(); }

void UIManager::OnEnterGamePlayInfoButton() {
  if (GamePlayController::Instance().isLockPauseButton || ProactiveSkillController::Instance().isUsingSkill) return;
  UI_PauseMenu::Open(UI_PauseMenu::kChapterTab);
}

void UIManager::OnExitGamePlayInfoButton() {
  if (!IsPauseMenuOpen()) return;
  GamePlayController::Instance().OnEndPause();
  // The back key can come while the menu is still opening, and the run must not go on behind it.
  ViewController::OverlayPageChanger().SetPage(ViewPages::PauseMenu).SetWaitPreviousPageFinish(true).Leave();
}

void UIManager::OnGamePlayExitButton() {
  if (!GamePlayController::Instance().isPause || ViewController::Instance().IsOverPageLive(ViewPages::ConfirmBox, true))
    return;
  UI_ConfimrBox::Show("Give_Up", {this, [] { GamePlayController::Instance().ExitGamePlay(); }}, {}, true);
}

void UIManager::OnPauseButton() {
  GamePlayController& run = GamePlayController::Instance();
  if (run.isLockPauseButton) return Log::Info("Pause button is locked.");
  run.OnEnterPause();
  ViewController::FullPageChanger().SetPage(ViewPages::PlayPause).SetWaitPreviousPageFinish(true).Show();
}

void UIManager::OnPauseContinueButton() {
  ViewController::FullPageChanger()
      .SetPage(ViewPages::Play)
      .SetWaitPreviousPageFinish(true)
      .OnComplete(this, [] { GamePlayController::Instance().OnEndPause(); })
      .Show();
}

void UIManager::OnClickProactiveSkill() { GamePlayController::Instance().UseProactiveSkill(); }

void UIManager::OnUseHeroSkill() {
  if (Hero* hero = GamePlayController::Instance().hero.Get()) hero->UseSkill();
}

void UIManager::OnClickGamePlayResultOKButton() { GamePlayController::Instance().isInGamePlayResult = false; }

}  // namespace lf
