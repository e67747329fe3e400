// The one owner of the current chapter, and the one who knows what is passed and unlocked. The questions may be asked
// before Init. It also plays the four big texts of a run.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "foundation/SceneSingleton.h"
#include "progression/achievements/AchievementType.h"
#include "progression/chapters/ChapterInterfaces.h"

namespace lf {

class NormalChapterData;
class WorldText;
struct ChapterRecordData;

class ChapterManager : public SceneSingleton<ChapterManager> {
 public:
  using MainChapters = std::vector<std::shared_ptr<IMainChapterData>>;
  // The text and how far its stay has come, from 0 to 1.
  using StayUpdate = Callback<WorldText&, float>;

  // Where a chapter stands in its area.
  struct MainChapterIndex {
    int position = 0;  // from 1
    int count = 0;
    std::string lastChapterId;
  };

  // What Play offers once every main chapter is passed.
  static constexpr const char* endlessEventChapterId = "EVEndlessTower";

  std::shared_ptr<ChapterDataBase> currentChapter;
  std::shared_ptr<IChapterFactory> currentChapterFactory;
  AchievementType currentAchievementType = AchievementType::ChapterPlay_Main;
  // The main chapter that was last made current. Stored.
  std::string currentProgressChapterId;
  // By chapter id: the chapters that override entries have built, and whether a chapter's own record passes it.
  // Change the second through ForgetPassed, as other chapters' answers depend on it.
  std::map<std::string, std::shared_ptr<IMainChapterData>> mainChapterCache;
  std::map<std::string, bool> normalChapterPassedCache;

  static void Describe(Type<ChapterManager>& t);

  void Init();
  std::shared_ptr<ChapterDataBase> SetChapter(const std::shared_ptr<IMainChapterData>& mainChapter);
  // The run plays a copy, whose difficulty is fixed now.
  std::shared_ptr<ChapterDataBase> SetChapter(const std::shared_ptr<IEventChapterData>& eventChapter);
  // Leaves the entry and the mode as they are.
  void __SetChapter(std::shared_ptr<ChapterDataBase> chapter);

  // Look-ups. An unknown id is logged and gives null.
  const DataGroup& ChapterGroup() const;
  const DataGroup& EventChapterGroup() const;
  MainChapters GetMainChapterGroup() const { return ChapterGroup().GetData<IMainChapterData>(); }
  MainChapters GetAllMainChapter() const { return GetMainChapterGroup(); }
  std::vector<std::shared_ptr<IEventChapterData>> GetEventChapterGroup() const;
  std::shared_ptr<IMainChapterData> GetMainChapter(const std::string& chapterId) const;
  std::shared_ptr<IEventChapterData> GetEventChapter(const std::string& chapterId) const;
  std::shared_ptr<IChapterFactory> GetChapterFactoryByID(const std::string& chapterId) const;
  // Read anew from the save.
  ChapterRecordData GetChapterRecord(const std::string& id) const;
  // The chapter itself when none follows it.
  std::shared_ptr<IMainChapterData> GetNextMainChapter(const std::shared_ptr<IMainChapterData>& chapter) const;

  bool IsChapterPassed(const std::string& chapterId) const;
  // By the chapter's own record, or, for a main chapter, by a later main chapter's: one cannot be passed without
  // those before it, so a record that was damaged or lost costs no progress.
  bool IsNormalChapterPassed(const NormalChapterData& chapter);
  // For a chapter whose record changed, or every chapter when the id is empty.
  void ForgetPassed(const std::string& chapterId);
  // Whether the save holds any of the stages.
  bool IsStagePassed(const std::string& chapterId, const std::vector<std::string>& stageIds) const;
  bool IsChapterUnlock(const std::string& chapterId) const;
  bool IsAllChapterPassInEnvironment(int enviromentID) const;
  bool IsShowFinalEventChapter() const;
  static bool IsBossChapter(const std::string& chapterId);
  static int GetCurrentAvaliableHeroLevelByChapter() { return 150; }

  // The frontier: the first main chapter that is not passed, or the last when all are.
  std::shared_ptr<IMainChapterData> GetMinUnPassedMainChapter() const;
  std::shared_ptr<IMainChapterData> CurrentMainChapter() const { return GetMinUnPassedMainChapter(); }
  std::shared_ptr<IMainChapterData> GetLastMainChapter() const { return GetMinUnPassedMainChapter(); }
  int GetTopAreaIndex() const { return GetMinUnPassedMainChapter()->GetChapterEnvironmentGroupId(); }
  // Null when there is none. The very first chapter does not count.
  std::shared_ptr<IMainChapterData> GetTopPassedMainChapter() const;
  // The difficulty of five chapters before the frontier.
  std::string GetEasierChapterDifficultyId() const;

  MainChapterIndex GetMainChapterIndex(const std::string& chapterId) const;
  // Achievements store a chapter as one number: 100 times its environment group, plus its position.
  static int GetChapterAchievemtLevelIndex(int environmentGroup, int position) {
    return position + 100 * environmentGroup;
  }
  std::string GetChapterIDByAchievementLevelIndex(int index) const;
  static std::string GetMainChapterIDByIntInt(int enviromentID, int levelIndex);
  // Both throw unless the two are override chapters.
  bool IsSameBigChapter(const std::string& chA, const std::string& chB) const;
  static bool IsSameBigChapter(const std::shared_ptr<IMainChapterData>& chapterA,
                               const std::shared_ptr<IMainChapterData>& chapterB);

  // Each ends when its text is hidden again. Durations are in seconds.
  static Routine PlayTitleHint(std::string text, float inDuration = 1.f, float stayDuration = 1.f,
                               float outDuration = 0.5f, StayUpdate onStayUpdate = {});
  static Routine PlayWhiteHint(std::string text, float inDuration = 1.f, float stayDuration = 1.f,
                               float outDuration = 0.5f, StayUpdate onStayUpdate = {});
  static Routine PlayRedWarn(std::string text, float inDuration = 1.f, float stayDuration = 1.f,
                             float outDuration = 0.5f, StayUpdate onStayUpdate = {});
  static Routine PlayYellowWarn(std::string text, float inDuration = 1.f, float stayDuration = 1.f,
                                float outDuration = 0.5f, StayUpdate onStayUpdate = {});
  static void ResetAllText();

  // For developers.
  void CheatFullPass();
  void ResetMainChapterToCertainChapter(const std::string& chapterIDToSet);

 private:
  bool IsPassedByOwnRecord(const NormalChapterData& chapter);

  // The main chapters by id, with their places, and the place of the last one that its own record passes (-1 for
  // none). Known once asked, until ForgetPassed.
  struct MainChapterPlaces {
    std::map<std::string, int, std::less<>> placeById;
    int furthestPassed = -1;
  };
  std::optional<MainChapterPlaces> mainChapterPlaces;

  std::shared_ptr<IChapterFactory> FindEntry(const std::string& chapterId) const;
};

}  // namespace lf
