// The way back to the home page from wherever random play has left the game, as a player finds it: close what is
// open, give up a run, take the home tab. It fails when home stays out of reach, as a player would be stuck too.
#include "engine/app/Application.h"
#include "engine/core/Format.h"
#include "engine/core/Strings.h"
#include "engine/core/Time.h"
#include "playtest/Command.h"
#include "playtest/Playtest.h"
#include "playtest/Settle.h"
#include "playtest/Sight.h"
#include "run/GamePlayController.h"
#include "view/ViewController.h"
#include "view/kit/UIManager.h"

namespace lf {
namespace {

constexpr float kDefaultPatience = 60.f;
constexpr float kStepSeconds = 0.3f;
// Something over the home page that neither closes nor goes by itself gets the back key now and then.
constexpr int kTriesBeforeBackAtHome = 10;
// Giving up a run, from the pause menu or the offer to go on: the question first, so that it is answered rather than
// asked again.
constexpr std::pair<const char*, const char*> kWaysOutOfRun[] = {{"ConfirmBox/", "Confirm"}, {"", "BtnGiveUp"}};

// What the outside services show lies above every page: a system dialog, whose last button always declines, and a
// test advertisement. The back key would reach the game beneath them.
std::optional<Vec2> FindWayOutOfStandIn() {
  std::optional<Vec2> point;
  for (const Control& control : TappableControls()) {
    if (Strings::Contains(control.path, "StandInScreen/SystemDialog/") ||
        Strings::Contains(control.path, "StandInScreen/TestAd/"))
      point = control.point;
  }
  return point;
}

bool IsOnHomePage() { return ViewController::Instance().currentViewPage->name == UIManager::GetWelcomeByTutorial(); }

bool IsHomeUp() {
  const ViewController* pages = ViewController::Existing();
  return pages && pages->IsStill() && !GamePlayController::Instance().isGaming && IsOnHomePage() && AreDialogsOver();
}

std::optional<Vec2> FindWayOutOfRun() {
  for (const auto& [dialog, name] : kWaysOutOfRun) {
    for (const Control& control : TappableControls(name)) {
      if (Strings::Contains(control.path, dialog)) return control.point;
    }
  }
  return std::nullopt;
}

// One step: what a player does next. The home tab does not lead home from every page, so it alternates with the back
// key; on the home page that key only asks whether to quit, and is kept for what will not close otherwise. In a run
// the key pauses, and alternates with answering what the run shows.
void StepTowardsHome(Playtest& game, int step, int& tries) {
  if (const auto point = FindWayOutOfStandIn()) return game.Tap(*point);
  if (GamePlayController::Instance().isGaming) {
    if (const auto point = FindWayOutOfRun()) return game.Tap(*point);
    if (step % 2 == 0) return game.Back();
    DismissDialog(game);
    return;
  }
  if (DismissDialog(game)) return;
  const auto home = TappableControls("NavHome");
  if (++tries % 2 == 1 && !home.empty()) return game.Tap(home.front().point);
  if (!IsOnHomePage() || tries % kTriesBeforeBackAtHome == 0) game.Back();
}

void Home(Playtest& game, Arguments& arguments) {
  const float patience = arguments.NumberOr(kDefaultPatience);
  const double end = Time::UnscaledNow() + patience;
  int tries = 0;
  for (int step = 0; !IsHomeUp(); ++step) {
    if (Time::UnscaledNow() >= end) Throw("the home page could not be reached in {} s", patience);
    if (Application::IsQuitRequested()) Throw("the game quit on the way home");
    game.RunSeconds(kStepSeconds);
    const ViewController* pages = ViewController::Existing();
    if (pages && pages->IsStill()) StepTowardsHome(game, step, tries);
  }
}

const RegisterCommands registered = {{"home", Home}};

}  // namespace
}  // namespace lf
