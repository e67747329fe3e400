// A fixture for code that calls outside services: it reads what their stand-ins recorded, and sees and taps what they
// draw.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Files.h"
#include "engine/core/Strings.h"
#include "platform/local/StandIn.h"
#include "support/EngineTest.h"

namespace lf {

class ServicesTest : public EngineTest {
 protected:
  using Lines = std::vector<std::string>;
  using EngineTest::EngineTest;

  // The lines since the last time of asking, without their times: "ads: show interstitial".
  static Lines TakeCalls();
  static Lines TakeAnalytics();

  // Whether a text on the stand-ins' screen contains `text`.
  static bool StandInShows(const std::string& text);
  // Waits for a button of that screen to show this label, then taps there with the pointer.
  void TapStandIn(const std::string& label);

  // Destroys all scenes, as the game's reload does.
  void Reload();
};

}  // namespace lf
