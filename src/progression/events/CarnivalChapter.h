// A race that is paid for with chest keys. The time left over becomes a score for a leaderboard.
#pragma once

#include "progression/events/EventChapter.h"

namespace lf {

class CarnivalChapter : public EventChapter {
 public:
  int requireKey = 5;
  std::string playerParameterId;
  std::string googlePlayLeaderboardId;
  std::string gameCenterLeaderboardId;  // the same board on the other phone platform

  int finalScore = 0;  // of the current run

  static void Describe(Type<CarnivalChapter>& t);

  int GetRequireKey() const { return requireKey; }
  const std::string& CarnivalLeaderboardId() const { return googlePlayLeaderboardId; }
  std::string GetPlayerParameterId() const override { return playerParameterId; }

  std::string GetPlayableText() const override;
  std::string GetUnPlayableText() const override;
  // Keys count, and plays do not.
  EventChapterPlayStatus GetPlayStatus() const override;
  bool GetNotifyDotStatus() const override { return false; }
  // Offers keys.
  void OnLimitedAction() override;

  void OnEnterChapterFactory(ChapterDataBase& chapter) override;
  void OnLeaveChapterFactory(ChapterDataBase& chapter) override;
  void OnClosingAtGoal(ChapterDataBase& chapter) override { ReportScore(chapter); }
  // The run's score to the leaderboard, as the run's end reports it; its end also shows the board.
  void ReportScore(const ChapterDataBase& chapter) const;

  // Adds the seconds to the score, and gives the score before and after.
  std::pair<int, int> ConvertLeftTimeToScore(float time);
};

}  // namespace lf
