/*
 * Puts questions and orders to several stations at once through Instance, which throws for a
 * station that the scene lacks.
 */
#include "stage/stations/StageStations.h"

#include "stage/stations/ExtraBonusController.h"
#include "stage/stations/MeditationController.h"
#include "stage/stations/MileStoneController.h"
#include "stage/stations/ShopController.h"

namespace lf {

// Stays true through a station's exit timeline, until OnLeaveEnd clears the flag.
bool StageStations::IsAnyInStationView() {
  return ShopController::Instance().isInStationView || MeditationController::Instance().isInStationView ||
         MileStoneController::Instance().isInStationView || ExtraBonusController::Instance().isInStationView;
}

void StageStations::ClearOwnedItems() {
  ShopController::Instance().ownedShopItem.clear();
  MeditationController::Instance().ownedMeditationItem.clear();
}

}  // namespace lf
