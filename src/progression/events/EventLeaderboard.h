// How an event's score reaches the platform's leaderboard. A failure there never disturbs the end of a run.
#pragma once

#include <string>

#include "engine/tasks/Routine.h"

namespace lf::EventLeaderboard {

void ReportScore(int score, const std::string& leaderboardId);
// Covers the screen for a moment, then opens the platform's display.
Routine ShowLeaderboardUI();

}  // namespace lf::EventLeaderboard
