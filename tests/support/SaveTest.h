// An EngineTest whose preferences go to the save file, as they do in the game.
#pragma once

#include "persistence/LocalPrefsProvider.h"
#include "persistence/PrefsProvider.h"
#include "support/EngineTest.h"

namespace lf {

class SaveTest : public EngineTest {
 protected:
  SaveTest() { InstallStore(); }

  void Restart() {
    EngineTest::Restart();
    InstallStore();
  }

 private:
  static void InstallStore() { PrefsProvider::SetProvider(std::make_shared<LocalPrefsProvider>()); }
};

}  // namespace lf
