// Many levels made of a few chapters, which repeat under each level's own id and difficulty. Only a tower holds one:
// it cannot answer before a level is selected.
#pragma once

#include "economy/currency/CurrencyUsageData.h"
#include "progression/chapters/ChapterInterfaces.h"

namespace lf {

// Stands in for one event chapter at a time, chosen by index from a longer list of levels.
// SetChapterLevelIndex comes first; after it, GetID answers from the level's own list, while
// names, pictures, limits and play status are passed on to the repeated chapter. GetChapterData
// joins the two in a fresh copy for the run.
class LevelableChapter : public QueryableData, public ILevelableChapter {
 public:
  std::vector<std::shared_ptr<QueryableData>> levelChapters;  // event entries
  // One for every level.
  std::vector<std::string> levelId;
  // Read only while overrideDifficultyId is set; it then needs an entry for each level that is
  // played.
  std::vector<std::string> levelDifficulty;
  bool overrideDifficultyId = true;

  static void Describe(Type<LevelableChapter>& t);

  // The index is not checked here. A bad one shows up later, as an exception from GetID, Level or
  // GetChapterData.
  void SetChapterLevelIndex(int levelIndex) override { currentLevelIndex = levelIndex; }
  int GetMaxLevelIndex() const override;
  // Before a level is selected, -1 turns into a huge index and at() throws std::out_of_range.
  std::string GetID() const override { return levelId.at(currentLevelIndex); }
  std::shared_ptr<ChapterDataBase> GetChapterData() override;
  // Entering and leaving are not passed on to the repeated chapter, unlike most calls below.
  void OnEnterChapterFactory(ChapterDataBase&) override {}
  void OnLeaveChapterFactory(ChapterDataBase&) override {}

  std::string GetFacotryPreviousChapterId() const override { return Level().GetFacotryPreviousChapterId(); }
  std::string GetLocalizedName() const override { return Level().GetLocalizedName(); }
  std::string GetLocalizedIndexText() const override { return Level().GetLocalizedIndexText(); }
  std::shared_ptr<Sprite> GetEventPicture() const override { return Level().GetEventPicture(); }
  std::string GetEventPictureLocalizeTerm() const override { return Level().GetEventPictureLocalizeTerm(); }
  EventPlayTimeLimit GetPlayTimeLimit() const override { return Level().GetPlayTimeLimit(); }
  std::vector<CurrencyUsageData> GetViewRewardList() const override { return Level().GetViewRewardList(); }
  std::string GetTimeDescription() const override { return Level().GetTimeDescription(); }
  std::string GetInfoDescriptionTerm() const override { return Level().GetInfoDescriptionTerm(); }
  // The repeated chapter's own id, even when overrideDifficultyId is set: only the copy from
  // GetChapterData carries the level's.
  std::string GetDifficultyId() const override { return Level().GetDifficultyId(); }
  void OnDayCheck() override { Level().OnDayCheck(); }
  std::string GetPlayableText() const override { return Level().GetPlayableText(); }
  std::string GetUnPlayableText() const override { return Level().GetUnPlayableText(); }
  EventChapterPlayStatus GetPlayStatus() const override { return Level().GetPlayStatus(); }
  void OnLimitedAction() override { Level().OnLimitedAction(); }
  bool GetNotifyDotStatus() const override { return Level().GetNotifyDotStatus(); }

 private:
  IEventChapterData& Level() const;

  // -1 until a level is selected.
  int currentLevelIndex = -1;
};

}  // namespace lf
