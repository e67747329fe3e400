// The command that gets a player past whatever the home page raises: it takes the gifts and declines the rest.
#include "economy/promotions/PromotePageManager.h"
#include "engine/core/Strings.h"
#include "playtest/Command.h"
#include "playtest/Playtest.h"
#include "playtest/Sight.h"
#include "view/ViewController.h"

namespace lf {
namespace {

constexpr int kMaxSteps = 400;
constexpr float kStepSeconds = 0.3f;
// The ways out of a dialog, best first.
constexpr const char* kWaysOut[] = {
    "SystemDialog/Body/Panel/Third", "LeaveBtn", "BtnClaim", "Close", "BtnBack", "Cancel"};

std::optional<Vec2> FindWayOut() {
  for (const char* name : kWaysOut) {
    if (const auto controls = TappableControls(name); !controls.empty()) return controls.back().point;
  }
  // The last button of a message.
  std::optional<Vec2> point;
  for (const Control& control : TappableControls()) {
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
    if (const std::optional<Vec2> wayOut = FindWayOut()) {
      game.Tap(*wayOut);
    } else if (pages->IsOverPageLive(ViewPages::GetReward)) {
      game.Tap({0.5f, 0.5f});
    } else if (!pages->HasOverlayPageLive() && !PromotePageManager::Instance().IsPromoting()) {
      // An announcement leads to its tab.
      const std::vector<Control> home = TappableControls("NavHome");
      if (pages->currentViewPage->name == startPage || home.empty()) return;
      game.Tap(home.front().point);
      startPage = ViewPages::Welcome;
    }
  }
  Throw("the dialogs did not end");
}

const RegisterCommands registered = {{"settle", Settle}};

}  // namespace
}  // namespace lf
