/*
 * Hands a score to the platform's game service and opens its leaderboard behind a short loading
 * cover. Reporting turns exceptions into a log line, so a caller ending a run can go on.
 */
#include "progression/events/EventLeaderboard.h"

#include "platform/GameService.h"
#include "platform/Platform.h"
#include "view/ViewController.h"

namespace lf::EventLeaderboard {
namespace {
constexpr float kCoverSeconds = 0.3f;
}

void ReportScore(int score, const std::string& leaderboardId) {
  try {
    Platform::Get<GameService>().ReportScore(score, leaderboardId);
  } catch (const std::exception& error) {
    Log::Warning("The score for {} was not reported: {}", leaderboardId, error.what());
  }
}

Routine ShowLeaderboardUI() {
  // A leave is refused while the show is still running.
  co_await ViewController::OverlayPageChanger().SetPage(ViewPages::Loading).Show();
  co_await Seconds(kCoverSeconds);
  // The page may have been closed during the wait, so it is left only if it is still up.
  if (ViewController::Instance().IsOverPageLive(ViewPages::Loading)) {
    ViewController::OverlayPageChanger().SetPage(ViewPages::Loading).Leave();
  }
  Platform::Get<GameService>().ShowLeaderboardUI();
}

}  // namespace lf::EventLeaderboard
