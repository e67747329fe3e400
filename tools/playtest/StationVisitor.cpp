#include "playtest/StationVisitor.h"

#include <map>
#include <utility>

#include "app/tutorial/TutorialManager.h"
#include "app/tutorial/UI_TutorialController.h"
#include "engine/app/Input.h"
#include "engine/core/Time.h"
#include "playtest/Sight.h"
#include "run/GamePlayController.h"
#include "view/ViewController.h"

namespace lf {
namespace {

constexpr float kSecondsToArrive = 1.3f;
constexpr float kSecondsBetweenTaps = 0.25f;
constexpr Vec2 kEmptySpot{0.5f, 0.8f};
// A tutorial bubble that holds a dive is read and then tapped away, as any other page of the run.
constexpr const char* kTutorialInRun = "tutorial in a run";
constexpr const char* kTutorialStep = "Guide/Next";

// Tried in turn, round and round. A control that cannot be tapped is passed over.
const std::map<std::string, std::vector<std::string>> kTapsByPage = {
    {ViewPages::ChooseDirection, {"Road", "Go"}},
    {ViewPages::GameShop, {"Ware00", "Ware00/Buy", "Ware01", "Ware01/Buy", "Ware02", "Ware02/Buy", "Exit"}},
    {ViewPages::MaditationEX, {"RefreshNormal", "Exit"}},
    {ViewPages::ChooseChest, {"BtnConfirm", "LeaveBtn"}},
    {kTutorialInRun, {kTutorialStep}},
};

bool IsTutorialHoldingTheRun() {
  const GamePlayController* run = GamePlayController::Existing();
  if (!run || !run->isGaming) return false;
  // Only a step that shows has the button; the search through every control waits for one, as it is the dearest
  // thing a frame of the bot does.
  const TutorialManager* tutorial = TutorialManager::Existing();
  if (tutorial && tutorial->controller && !tutorial->controller->IsGuiding()) return false;
  return !TappableControls(kTutorialStep).empty();
}

std::string PageToAnswer() {
  if (IsTutorialHoldingTheRun()) return kTutorialInRun;
  const ViewController* pages = ViewController::Existing();
  return pages ? pages->currentViewPage->name : std::string();
}

std::optional<Vec2> PointFor(const std::string& control) {
  if (ViewController::Instance().IsOverPageLive(ViewPages::GetReward)) return kEmptySpot;
  const std::vector<Control> found = TappableControls(control);
  return found.empty() ? std::nullopt : std::optional(found.front().point);
}

}  // namespace

bool StationVisitor::IsStationPageUp() {
  const ViewController* pages = ViewController::Existing();
  return pages && kTapsByPage.contains(pages->currentViewPage->name);
}

void StationVisitor::Step() {
  if (std::exchange(isHeld, false)) return Input::PostPointerButton(false);
  const std::string current = PageToAnswer();
  if (!kTapsByPage.contains(current)) return page.clear();

  if (current != page) {
    page = current;
    nextTap = 0;
    wait = kSecondsToArrive;
  }
  wait -= Time::UnscaledDelta();
  if (wait > 0.f) return;

  wait = kSecondsBetweenTaps;
  const std::vector<std::string>& taps = kTapsByPage.at(page);
  if (const std::optional<Vec2> point = PointFor(taps[nextTap++ % taps.size()])) {
    Input::PostPointerMove(*point);
    Input::PostPointerButton(true);
    isHeld = true;
  }
}

}  // namespace lf
