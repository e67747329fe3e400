// How the game's systems reach the screens that show stones and the current character, whether those are up or not.
#pragma once

#include <memory>

namespace lf {
class StoneStatus;
}

namespace lf::StoneScreens {

void RedrawAfterInstall();
void RedrawAfterUninstall();
void ShowCurrentCharacter();
// The stone of the detail overlay. May be null.
std::shared_ptr<StoneStatus> PreviewedStone();

}  // namespace lf::StoneScreens
