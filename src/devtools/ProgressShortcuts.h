// Puts a running game where a player would be after some time, for tests and journeys. Screens do not hear of it.
#pragma once

namespace lf::ProgressShortcuts {

// Saves the first `count` main chapters as passed, their areas as introduced, and as finished the tutorials that come
// before the next chapter's end.
void PassMainChapters(int count);
// Saves every tutorial as finished, so that none starts.
void FinishTutorials();

}  // namespace lf::ProgressShortcuts
