#include "view/kit/UIManager.h"

#include "app/ApplicationController.h"
#include "app/tutorial/TutorialManager.h"
#include "effects/skill/ProactiveSkillController.h"
#include "engine/reflect/Type.h"
#include "run/GamePlayController.h"
#include "run/hero/Hero.h"
#include "view/ViewController.h"

namespace lf {
namespace {

const RegisterTypes<UIManager> registered;

}  // namespace

void UIManager::Describe(Type<UIManager>& t) {
  t.Method("OnWelcomeMenu", &UIManager::OnWelcomeMenu)
      .Method("OnPlayButton", &UIManager::OnPlayButton)
      .Method("OnEnterGamePlayInfoButton", &UIManager::OnEnterGamePlayInfoButton)
      .Method("OnExitGamePlayInfoButton", &UIManager::OnExitGamePlayInfoButton);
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
  GamePlayController& run = GamePlayController::Instance();
  if (run.isLockPauseButton || ProactiveSkillController::Instance().isUsingSkill) return;
  run.OnEnterPause();
  // TODO: have the menu open on its first tab.
  ViewController::OverlayPageChanger().SetPage(ViewPages::PauseMenu).Show();
}

void UIManager::OnExitGamePlayInfoButton() {
  GamePlayController::Instance().OnEndPause();
  ViewController::Instance().LeaveOverlayViewPage(ViewPages::PauseMenu);
}

}  // namespace lf
