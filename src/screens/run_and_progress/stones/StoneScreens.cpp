/*
 * Passes requests from the game's systems on to the injected stone screens and the goddess scene.
 * The redraws and the character update do nothing while their controller does not exist, so
 * callers need not check first.
 */
#include "screens/run_and_progress/stones/StoneScreens.h"

#include "screens/run_and_progress/home/UI_ConfirmFightWindow.h"
#include "screens/run_and_progress/stones/GoddessController.h"
#include "screens/run_and_progress/stones/StoneLists.h"
#include "screens/run_and_progress/stones/UI_GoddnessStone.h"
#include "screens/run_and_progress/stones/UI_StoneInfo.h"
#include "view/PageShortcuts.h"

namespace lf::StoneScreens {

void RedrawAfterInstall() {
  if (!ViewController::Existing()) return;
  InjectedScreen<UI_GoddnessStone>().RefreshView(true);
  InjectedScreen<UI_StoneScrollView>().RefreshView();
}

void RedrawAfterUninstall() {
  // Freeing a slot changes what RedrawAfterInstall draws too, so that runs first and the fight
  // confirmation is redrawn on top.
  RedrawAfterInstall();
  if (ViewController::Existing()) InjectedScreen<UI_ConfirmFightWindow>().RefreshView();
}

void ShowCurrentCharacter() {
  if (GoddessController* goddess = GoddessController::Existing()) goddess->ChangerCharacterView();
}

std::shared_ptr<StoneStatus> PreviewedStone() { return InjectedScreen<UI_StoneInfo>().stone; }

}  // namespace lf::StoneScreens
