/*
 * Shows the altar's page while the station is in view and an empty page before and after, until an
 * answer clears isInStation and so ends the visit.
 */
#include "stage/stations/MonsterAltarController.h"

#include "engine/reflect/Type.h"
#include "view/ViewPages.h"

namespace lf {
namespace {
const RegisterTypes<MonsterAltarController> registered;
}

void MonsterAltarController::Enter() {
  StageStation::Enter();
  StartRoutine(ShowPage(ViewPages::PlayEmpty));
}

void MonsterAltarController::ViewEnter() {
  StageStation::ViewEnter();
  StartRoutine(ShowPage(ViewPages::MonsterAltar));
}

void MonsterAltarController::ViewLeave() { StartRoutine(ShowPage(ViewPages::PlayEmpty)); }

void MonsterAltarController::ClickBtn(bool isAccept) {
  // A click during the approach or the departure is logged and dropped.
  if (!isInStation || !isInStationView) return Log::Info("Is not in station. Can not click item.");
  Log::Info("{}", isAccept ? "Yes" : "No");
  SetInStation(false);
}

}  // namespace lf
