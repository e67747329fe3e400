// Puts a running game where a player would be after some time, for tests and journeys. Screens do not hear of it.
#pragma once

namespace lf::ProgressShortcuts {

// Saves the first `count` main chapters as passed, and their areas as introduced.
void PassMainChapters(int count);

}  // namespace lf::ProgressShortcuts
