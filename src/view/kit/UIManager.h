// The hub in which the buttons of the pages find their code: a page binds a click to "UIManager.HANDLER". It keeps no
// state of its own.
#pragma once

#include <string>

#include "foundation/SceneSingleton.h"

namespace lf {

// TODO: the handlers of the home, store, stone and station pages.
class UIManager : public SceneSingleton<UIManager> {
 public:
  static void Describe(Type<UIManager>& t);
  void Init();

  // The name of the page that is home: a bare one until the first chapter is passed.
  static std::string GetWelcomeByTutorial();

  void OnWelcomeMenu();
  void OnPlayButton();

  // Open and close the pause menu.
  void OnEnterGamePlayInfoButton();
  void OnExitGamePlayInfoButton();
  // Asks before it gives the run up.
  void OnGamePlayExitButton();
  // Enter and leave the plain pause page.
  void OnPauseButton();
  void OnPauseContinueButton();
  void OnClickProactiveSkill();
  void OnUseHeroSkill();
  void OnClickGamePlayResultOKButton();
};

}  // namespace lf
