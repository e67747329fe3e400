// What the rest of a run asks of the stations as a whole.
#pragma once

namespace lf::StageStations {

// A station that takes the steering away has its view in place. At the power-up station the player steers on.
bool IsAnyInStationView();

// Forgets the blessings and shop items of the last run.
void ClearOwnedItems();

}  // namespace lf::StageStations
