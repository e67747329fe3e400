// A fixture that starts the whole game, without the splash screen and the openings, and acts on it as a player does.
//
//   Boot(3);  // at home, with the first three chapters passed
//   Tap("BtnE");
//   Tap("BtnGo");
//   ASSERT_TRUE(Reaches("Play"));
#pragma once

#include <string>

#include "support/ServicesTest.h"

namespace lf {

class GameTest : public ServicesTest {
 protected:
  using ServicesTest::ServicesTest;

  // Loads the game scene on whatever the save holds, and runs until home is still. After Restart, call it again.
  // It switches the setting "home.promotions" off, so that no daily gift or offer covers the page.
  void Boot(int passedChapters = 0);
  // Runs until the main loop waits at home: after a run, or through the splash after a reload.
  void AwaitHome();

  static std::string CurrentPage();
  // Runs until that page or overlay is up and nothing is coming or going.
  [[nodiscard]] bool Reaches(const std::string& page, float seconds = 30.f);
  // Runs until no page or overlay is coming or going.
  void Settle();

  // Whether a visible text contains `text`.
  static bool Shows(const std::string& text);
  // Waits until a control whose path ends in `name` can be hit, and taps it with the pointer. Throws if none can.
  void Tap(const std::string& name);
  // The same for the control under a visible text.
  void TapText(const std::string& text);
  void PressBack();

 private:
  void TapWhenFound(const std::function<std::optional<Vec2>()>& find, const std::string& what);
};

}  // namespace lf
