// The real controls that the tutorial's steps point at and press.
#pragma once

#include <string_view>

namespace lf {

class Button;
class UI_CharacterLevelUpBar;
class UI_StoneInfo;

namespace TutorialTargets {

// Each gives null while its screen has not been shown, or has no such control.
using Finder = Button* (*)();

// Null for a step that presses nothing.
Finder Of(std::string_view stepId);

UI_StoneInfo* StoneInfo();
UI_CharacterLevelUpBar* LevelUpBar();

}  // namespace TutorialTargets
}  // namespace lf
