// Does what the tutorial says.
#include "app/tutorial/UI_TutorialController.h"
#include "app/tutorial/UI_TutorialStepController.h"
#include "playtest/Command.h"
#include "playtest/Playtest.h"
#include "playtest/Sight.h"

namespace lf {
namespace {

void FollowStep(Playtest& game, const std::string& id) {
  const auto buttons = [&] { return TappableControls(id + "/Guide/Next"); };
  do {
    game.RunUntil([&] { return !buttons().empty(); }, 60.f, "step " + id);
    game.Tap(buttons().front().point);
  } while (TutorialManager::Instance().controller->Item(id).IsShowing());
}

void Follow(Playtest& game, Arguments& arguments) {
  while (!arguments.IsEmpty()) FollowStep(game, arguments.Word());
}

const RegisterCommands registered = {{"follow", Follow}};

}  // namespace
}  // namespace lf
