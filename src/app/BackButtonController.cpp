#include "app/BackButtonController.h"

#include <algorithm>

#include "app/tutorial/TutorialManager.h"
#include "engine/app/Application.h"
#include "engine/app/Input.h"
#include "engine/reflect/Type.h"
#include "engine/text/Localization.h"
#include "engine/ui/controls/Button.h"
#include "run/GamePlayController.h"
#include "view/ViewController.h"
#include "view/kit/UIManager.h"
#include "view/kit/dialogs/UI_MessageBox.h"

namespace lf {
namespace {

const RegisterTypes<BackButtonController, BackButtonRegister> registered;

void TogglePause() {
  if (ViewController::Instance().IsOverPageLive(ViewPages::PauseMenu)) {
    UIManager::Instance().OnExitGamePlayInfoButton();
  } else {
    UIManager::Instance().OnEnterGamePlayInfoButton();
  }
}

// A dialog that is coming or going takes no taps, and its back button is still the registered one. Another overlay on
// the move, such as the currency bar, does not hold the key back.
bool IsOnAMovingDialog(const Button& button) {
  const ViewController& pages = ViewController::Instance();
  return std::ranges::any_of(pages.OverlayPages(), [&](const ViewPage* overlay) {
    return pages.IsOverlayTransition(overlay->name) &&
           std::ranges::any_of(overlay->viewPageItems, [&](const ViewPageItem& item) {
             return item.runtimeViewElement && button.Object().IsBelow(item.runtimeViewElement->Object());
           });
  });
}

void AskToQuit() {
  using Localization::Translate;
  UI_MessageBox::Show(Translate("Title_Info"), Translate("QuitAppCheckMsg"),
                      {{Translate("Confirm"), {Owner::Forever(), Application::Quit}, UI_MessageBox::BtnColor::Green},
                       {Translate("Cancel"), {}, UI_MessageBox::BtnColor::Red}});
}

}  // namespace

void BackButtonController::UnRegisterBackButton(const Ref<Button>& button) {
  const auto found = std::find(currentBtns.begin(), currentBtns.end(), button);
  if (found != currentBtns.end()) currentBtns.erase(found);
}

void BackButtonController::ClickBtn() {
  if (!currentBtns.empty() && !IsOnAMovingDialog(*currentBtns.back())) currentBtns.back()->Click();
}

void BackButtonController::OnFrame() {
  if (!Input::WasBackPressed()) return;
  const ViewController& pages = ViewController::Instance();
  if (pages.IsPageTransition() || pages.IsOverPageLive(ViewPages::Continue)) return;

  std::erase_if(currentBtns, [](const Ref<Button>& button) { return !button; });
  if (GamePlayController::Instance().isGaming) {
    // Closing the pause menu under its own question would leave that over a run that goes on.
    if (pages.IsOverPageLive(ViewPages::ConfirmBox)) return ClickBtn();
    if (pages.IsOverPageLive(ViewPages::MessageBox)) return UI_MessageBox::Close();
    // A milestone's chest preview lies over the pause menu, which would open unseen below it.
    if (pages.IsOverPageLive(ViewPages::ChestOpenDialog_NoKeyBar)) return ClickBtn();
    // So do a milestone's reward pages: the result's button takes the key, as at home, and the prizes before it let it
    // pass, so that no pause menu opens under them that no tap can reach.
    if (pages.IsOverPageLive(ViewPages::GetReward_Result)) return ClickBtn();
    if (pages.IsOverPageLive(ViewPages::GetReward)) return;
    TogglePause();
  } else if (!currentBtns.empty() && TutorialManager::IsLastTutorialFinish()) {
    ClickBtn();
  } else if (pages.IsOverPageLive(ViewPages::MessageBox)) {
    UI_MessageBox::Close();
  } else {
    AskToQuit();
  }
}

void BackButtonRegister::Describe(Type<BackButtonRegister>& t) {
  t.Base<ViewElementLifeCycle>().Field("register", &BackButtonRegister::registers);
}

void BackButtonRegister::OnStartShow() {
  if (!registers) return;
  // A show that is replayed has no leave of its own, and a second entry would swallow the key for good.
  Button* button = &Object().RequireComponent<Button>();
  BackButtonController::Instance().UnRegisterBackButton(button);
  BackButtonController::Instance().RegisterBackButton(button);
}

void BackButtonRegister::OnStartLeave() {
  if (BackButtonController* controller = BackButtonController::Existing()) {
    controller->UnRegisterBackButton(GetComponent<Button>());
  }
}

}  // namespace lf
