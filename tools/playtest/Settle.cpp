/*
 * Taps through dialogs and rewards until the game rests on a quiet page. The `settle` command
 * waits a short step, passes over it while pages move, and otherwise lets DismissDialog make one
 * tap, so that each choice is made on a screen at rest. It returns once nothing is left to tap
 * away and no overlay or promotion is up.
 */
#include "playtest/Settle.h"

#include "economy/promotions/PromotePageManager.h"
#include "engine/core/Strings.h"
#include "playtest/Command.h"
#include "playtest/Playtest.h"
#include "playtest/Sight.h"
#include "view/ViewController.h"

namespace lf {
namespace {

// With steps of 0.3 s, the dialogs get 120 s of game time to end.
constexpr int kMaxSteps = 400;
constexpr float kStepSeconds = 0.3f;
// The ways out of a dialog, best first.
constexpr const char* kWaysOut[] = {
    "SystemDialog/Body/Panel/Third", "LeaveBtn", "BtnClaim", "Close", "BtnBack", "Cancel"};

std::optional<Vec2> FindWayOut() {
  for (const char* name : kWaysOut) {
    if (const auto controls = TappableControls(name); !controls.empty()) return controls.back().point;
  }
  const std::vector<Control> controls = TappableControls();
  // A system dialog with none of the named ways out is tapped only if its button is the sole
  // control, as there is then nothing to choose.
  if (controls.size() == 1 && Strings::Contains(controls.front().path, "SystemDialog/")) return controls.front().point;
  // The last button of a message.
  std::optional<Vec2> point;
  for (const Control& control : controls) {
    if (Strings::Contains(control.path, "MessageBox/")) point = control.point;
  }
  return point;
}

void Settle(Playtest& game, Arguments&) {
  std::string startPage = ViewController::Instance().currentViewPage->name;
  for (int step = 0; step < kMaxSteps; ++step) {
    game.RunSeconds(kStepSeconds);
    const ViewController* pages = ViewController::Existing();
    if (!pages || !pages->IsStill()) continue;
    if (!DismissDialog(game) && AreDialogsOver()) {
      // An announcement leads to its tab.
      const std::vector<Control> home = TappableControls("NavHome");
      if (pages->currentViewPage->name == startPage || home.empty()) return;
      game.Tap(home.front().point);
      // The tap leads home, so from here on home is the page to end on, wherever the command
      // began.
      startPage = ViewPages::Welcome;
    }
  }
  Throw("the dialogs did not end");
}

const RegisterCommands registered = {{"settle", Settle}};

}  // namespace

bool DismissDialog(Playtest& game) {
  std::optional<Vec2> point = FindWayOut();
  // A reward may offer no control at all, so the middle of the screen is tapped instead.
  if (!point && ViewController::Instance().IsOverPageLive(ViewPages::GetReward)) point = Vec2{0.5f, 0.5f};
  if (point) game.Tap(*point);
  return point.has_value();
}

bool AreDialogsOver() {
  return !ViewController::Instance().HasOverlayPageLive() && !PromotePageManager::Instance().IsPromoting();
}

}  // namespace lf
