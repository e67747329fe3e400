// An event of ordered levels. A win moves the player one up, the top level repeats, and reset dates send everybody back
// to the first. Plays are counted under the tower's id, passed stages under the level's.
#pragma once

#include "engine/core/Clock.h"
#include "progression/events/ScheduledEvent.h"

namespace lf {

struct TowerChapterRecord {
  std::string id;
  int levelIndex = 0;
  DateTime lastDate = Clock::Today();  // of the last reset

  static void Describe(Type<TowerChapterRecord>& t);

  void ResetLevelAndSave(DateTime day);
  std::string ToString() const;
};

class Tower_EventChapter : public QueryableData, public ScheduledEvent, public ITower_EventChapter {
 public:
  std::string id;
  std::string previousChapterId;
  std::vector<std::string> resetDateList;                    // "yyyy/M/d"
  std::vector<std::shared_ptr<QueryableData>> levelChapter;  // event entries, the lowest first
  std::shared_ptr<QueryableData> levelChapterFactory;        // a levelable entry, used when that list is empty

  static void Describe(Type<Tower_EventChapter>& t);

  int GetCurrentLevelIndex() const override;
  TowerChapterRecord SetCurrentLevelIndex(int levelIndex) override;
  bool UseLevelChapterFactory() const { return levelChapter.empty(); }
  int MaxIndex() const;
  void MoveToNextLevel();
  IEventChapterData& GetCurrentLevelChapterFactory() const;
  bool NeedResetLevel(DateTime lastDate, DateTime targetDateTime) const;

  std::string GetID() const override { return id; }
  std::string GetFacotryPreviousChapterId() const override { return previousChapterId; }
  // Throws: ask the level.
  std::string GetDifficultyId() const override;

  // Those of the current level.
  std::shared_ptr<ChapterDataBase> GetChapterData() override;
  std::string GetLocalizedName() const override;
  std::string GetLocalizedIndexText() const override;
  std::shared_ptr<Sprite> GetEventPicture() const override;
  std::string GetEventPictureLocalizeTerm() const override;
  std::vector<CurrencyUsageData> GetViewRewardList() const override;
  std::string GetInfoDescriptionTerm() const override;

  void OnDayCheck() override;
  void OnEnterChapterFactory(ChapterDataBase& chapter) override;
  // A floor won moves the tower on.
  void OnChapterResult(ChapterDataBase& chapter) override;

 private:
  ILevelableChapter& Levelable() const;
};

// Also reports the level reached to a leaderboard, after every run.
class Leaderboard_Tower_EventChapter : public Tower_EventChapter {
 public:
  // The preference that holds the score last reported.
  static constexpr const char* towerKey = "Leaderboard_Tower_Max";

  std::string googlePlayLeaderboardId;
  std::string gameCenterLeaderboardId;  // the same board on the other phone platform
  std::vector<CurrencyUsageData> viewRewardList;

  static void Describe(Type<Leaderboard_Tower_EventChapter>& t);

  const std::string& LeaderboardId() const { return googlePlayLeaderboardId; }

  // The score is reported and kept with the result; the board shows when the run is left.
  void OnChapterResult(ChapterDataBase& chapter) override;
  void OnLeaveChapterFactory(ChapterDataBase& chapter) override;
  std::vector<CurrencyUsageData> GetViewRewardList() const override { return viewRewardList; }
  std::string GetInfoDescriptionTerm() const override { return DescriptionTermOf(id); }
  std::string GetLocalizedName() const override;

 private:
  bool isBoardToShow = false;
};

}  // namespace lf
