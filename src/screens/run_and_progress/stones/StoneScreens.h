// Redraws the screens that show the installed stones and the current character, whether they are up or not.
#pragma once

namespace lf::StoneScreens {

// TODO: refresh UI_StoneInstallSlots, UI_GoddnessStone (pulling its scroll view) and UI_StoneScrollView.
inline void RedrawAfterInstall() {}
// TODO: refresh the same three, and UI_ConfirmFightWindow.
inline void RedrawAfterUninstall() {}
// TODO: have GoddessController rebuild its figure (ChangerCharacterView).
inline void ShowCurrentCharacter() {}

}  // namespace lf::StoneScreens
