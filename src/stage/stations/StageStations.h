// What the rest of a run asks of the stations as a whole.
#pragma once

namespace lf::StageStations {

// TODO: whether the shop, meditation, milestone or extra-bonus station has its view in place.
inline bool IsAnyInStationView() { return false; }

// TODO: forget the blessings and shop items of the last run.
inline void ClearOwnedItems() {}

}  // namespace lf::StageStations
