/*
 * Holds the selected chapter and answers which chapters are passed or unlocked. Selecting an entry
 * takes its chapter data and sets the scenery and the kind of play that missions count along with
 * it. Answers about passing rest on saved records, kept in two caches: one result per chapter id,
 * and the order of the main chapters with the furthest one passed. Both go stale when a record
 * changes, until ForgetPassed drops them.
 */
#include "progression/chapters/ChapterManager.h"

#include <algorithm>

#include "app/ApplicationController.h"
#include "engine/assets/Assets.h"
#include "engine/core/Strings.h"
#include "engine/text/Localization.h"
#include "persistence/PrefsMapper.h"
#include "progression/chapters/MainChapter.h"
#include "services/analytics/AnalyticsManager.h"
#include "stage/environment/EnvironmentManager.h"

namespace lf {
namespace {

const RegisterTypes<ChapterManager> registered;

constexpr int kEasierChapterSteps = 5;

// Throws std::bad_cast for any other kind of chapter. The reference does not own the chapter, so
// the entry has to keep it alive.
NormalChapterData& GraphOf(IMainChapterData& entry) {
  return dynamic_cast<NormalChapterData&>(*entry.GetChapterData());
}

void UseTemporaryScenery(const ChapterDataBase& chapter) {
  EnvironmentManager& scenery = EnvironmentManager::Instance();
  scenery.UseTemporarilyEnvironmentId = true;
  scenery.SetTemporarilyEnvironment(chapter.environmentId);
}

}  // namespace

void ChapterManager::Describe(Type<ChapterManager>& t) {
  t.Stored("currentProgressChapterId", &ChapterManager::currentProgressChapterId);
}

void ChapterManager::Init() {
  PrefsMapper::Load(*this);
  // The records decide the first selection, not the loaded id, which SetChapter replaces and saves
  // again.
  SetChapter(GetMinUnPassedMainChapter());
}

std::shared_ptr<ChapterDataBase> ChapterManager::SetChapter(const std::shared_ptr<IMainChapterData>& mainChapter) {
  // Checked before anything changes, so a failed call leaves the earlier selection whole.
  if (!mainChapter) Throw("There is no such main chapter to set");
  currentChapter = mainChapter->GetChapterData();
  currentChapterFactory = mainChapter;
  currentChapter->mode = ChapterDataBase::ChapterMode::Main;

  currentProgressChapterId = mainChapter->GetID();
  PrefsMapper::Save(*this);
  AnalyticsManager::Instance().LogUserProperties(AnalysicDefine::Property::MainChapterId, currentProgressChapterId);

  EnvironmentManager& scenery = EnvironmentManager::Instance();
  // Ends the temporary scenery that an event chapter or __SetChapter may have switched on.
  scenery.UseTemporarilyEnvironmentId = false;
  scenery.SetMainEnvironment(currentChapter->environmentId);

  currentAchievementType = AchievementType::ChapterPlay_Main;
  Log::Info("Set MainChapter = {}", currentProgressChapterId);
  return currentChapter;
}

std::shared_ptr<ChapterDataBase> ChapterManager::SetChapter(const std::shared_ptr<IEventChapterData>& eventChapter) {
  if (!eventChapter) Throw("There is no such event chapter to set");
  currentChapterFactory = eventChapter;
  // Works on an instance that may be changed, so that the mode and difficulty set below stay off
  // the entry's shared data. currentProgressChapterId is left alone: playing an event does not
  // move the main progress.
  const std::shared_ptr<ChapterDataBase> copy = eventChapter->GetChapterData()->CreateInstance();
  copy->ChangeDifficultyId(copy->GetDifficultyId());
  copy->mode = ChapterDataBase::ChapterMode::Event;
  currentChapter = copy;
  UseTemporaryScenery(*copy);
  currentAchievementType = AchievementType::ChapterPlay_Event;
  Log::Info("Set EventChapter = {} (DifficultyId={})", eventChapter->GetID(), copy->GetDifficultyId());
  return copy;
}

// The chapter must not be null. Its mode stays as the caller set it, and currentChapterFactory
// keeps the entry selected before.
void ChapterManager::__SetChapter(std::shared_ptr<ChapterDataBase> chapter) {
  currentChapter = std::move(chapter);
  UseTemporaryScenery(*currentChapter);
  currentAchievementType = AchievementType::ChapterPlay_Main;
  Log::Info("Set Chapter = {}", currentChapter->GetID());
}

const DataGroup& ChapterManager::ChapterGroup() const { return *Assets::Load<DataGroup>("design/ChapterGroup"); }

const DataGroup& ChapterManager::EventChapterGroup() const {
  return *Assets::Load<DataGroup>("design/EventChapterGroup");
}

std::vector<std::shared_ptr<IEventChapterData>> ChapterManager::GetEventChapterGroup() const {
  return EventChapterGroup().GetData<IEventChapterData>();
}

std::shared_ptr<IMainChapterData> ChapterManager::GetMainChapter(const std::string& chapterId) const {
  return ChapterGroup().QueryByID<IMainChapterData>(chapterId);
}

std::shared_ptr<IEventChapterData> ChapterManager::GetEventChapter(const std::string& chapterId) const {
  return EventChapterGroup().QueryByID<IEventChapterData>(chapterId);
}

// Main chapters come first, so an id found in both groups gives the main one. Null if neither has
// it.
std::shared_ptr<IChapterFactory> ChapterManager::FindEntry(const std::string& chapterId) const {
  auto entry = ChapterGroup().TryQueryByID<IChapterFactory>(chapterId);
  return entry ? entry : EventChapterGroup().TryQueryByID<IChapterFactory>(chapterId);
}

std::shared_ptr<IChapterFactory> ChapterManager::GetChapterFactoryByID(const std::string& chapterId) const {
  auto entry = FindEntry(chapterId);
  if (!entry) Log::Error("試問{}是什麼不存在的東東", chapterId);
  return entry;
}

ChapterRecordData ChapterManager::GetChapterRecord(const std::string& id) const {
  return PrefsMapper::Load<ChapterRecordData>(id);
}

std::shared_ptr<IMainChapterData> ChapterManager::GetNextMainChapter(
    const std::shared_ptr<IMainChapterData>& chapter) const {
  for (const auto& entry : GetMainChapterGroup()) {
    if (entry->GetChapterData()->GetPreviousChapterId() == chapter->GetID()) return entry;
  }
  // No entry follows the last chapter, so it gives itself back; a caller can tell the end by
  // comparing.
  return chapter;
}

bool ChapterManager::IsChapterPassed(const std::string& chapterId) const {
  const auto entry = GetChapterFactoryByID(chapterId);
  return entry && entry->GetChapterData()->IsPassed();
}

bool ChapterManager::IsNormalChapterPassed(const NormalChapterData& chapter) {
  // A chapter also counts as passed when a later main chapter is. If only the one at place 3 has
  // its own record, places 0 to 2 count too, while place 4 does not.
  if (IsPassedByOwnRecord(chapter)) return true;
  if (!mainChapterPlaces) {
    // Filled locally and moved in at the end: should a chapter without passing stages throw
    // midway, no half-built table stays behind.
    MainChapterPlaces places;
    const MainChapters chapters = GetMainChapterGroup();
    for (int i = 0; i < static_cast<int>(chapters.size()); ++i) {
      places.placeById.emplace(chapters[i]->GetID(), i);
      const auto* graph = dynamic_cast<const NormalChapterData*>(chapters[i]->GetChapterData().get());
      // Asks for the own record only, so the loop cannot lead back into this method. Places rise,
      // so the last hit is the furthest.
      if (graph && IsPassedByOwnRecord(*graph)) places.furthestPassed = i;
    }
    mainChapterPlaces = std::move(places);
  }
  // An event chapter is none of the main chapters: only its own record tells.
  const auto place = mainChapterPlaces->placeById.find(chapter.GetID());
  return place != mainChapterPlaces->placeById.end() && place->second < mainChapterPlaces->furthestPassed;
}

bool ChapterManager::IsPassedByOwnRecord(const NormalChapterData& chapter) {
  const std::string id = chapter.GetID();
  if (chapter.stageIdOfPassedChapter.empty()) {
    Throw("章節 {} 沒有填入 stageIdOfPassedChapter ，這不該發生，請填入值，不然我就一直跳Exception給你看。", id);
  }
  const auto cached = normalChapterPassedCache.find(id);
  if (cached != normalChapterPassedCache.end()) return cached->second;
  // A "not passed" is cached as well, so a pass saved later stays unseen until ForgetPassed.
  return normalChapterPassedCache[id] = IsStagePassed(id, chapter.stageIdOfPassedChapter);
}

void ChapterManager::ForgetPassed(const std::string& chapterId) {
  if (chapterId.empty()) {
    normalChapterPassedCache.clear();
  } else {
    normalChapterPassedCache.erase(chapterId);
  }
  // Dropped even for a single id, since one chapter's record can change the answer for all those
  // before it.
  mainChapterPlaces.reset();
}

bool ChapterManager::IsStagePassed(const std::string& chapterId, const std::vector<std::string>& stageIds) const {
  const ChapterRecordData record = GetChapterRecord(chapterId);
  // One passed stage is enough; an empty list gives false.
  return std::any_of(stageIds.begin(), stageIds.end(), [&](const std::string& id) { return record.Contains(id); });
}

bool ChapterManager::IsChapterUnlock(const std::string& chapterId) const {
  const auto entry = chapterId.empty() ? nullptr : GetChapterFactoryByID(chapterId);
  if (!entry) return false;
  const std::string previous = entry->GetFacotryPreviousChapterId();
  // A previous id that no entry has counts as not passed, and keeps this chapter locked.
  return previous.empty() || IsChapterPassed(previous);
}

// Takes the group id, which is 1 for "CH00", not the number in the chapter's id. An area without
// chapters gives true.
bool ChapterManager::IsAllChapterPassInEnvironment(int enviromentID) const {
  for (const auto& entry : GetMainChapterGroup()) {
    if (entry->GetChapterEnvironmentGroupId() == enviromentID && !entry->GetChapterData()->IsPassed()) return false;
  }
  return true;
}

bool ChapterManager::IsShowFinalEventChapter() const {
  const MainChapters chapters = GetMainChapterGroup();
  return !chapters.empty() && chapters.back()->GetChapterData()->IsPassed();
}

bool ChapterManager::IsBossChapter(const std::string& chapterId) {
  // Matches anywhere in the id, not just at its end.
  return chapterId == "CH00_03" || Strings::Contains(chapterId, "_05");
}

// Never gives null: when all are passed it falls back to the top one, then to the first, and
// throws if there are none.
std::shared_ptr<IMainChapterData> ChapterManager::GetMinUnPassedMainChapter() const {
  const MainChapters chapters = GetMainChapterGroup();
  for (const auto& entry : chapters) {
    if (!entry->GetChapterData()->IsPassed()) return entry;
  }
  Log::Warning("LastPassID equals empty, so set to max passed chapter");
  if (auto top = GetTopPassedMainChapter()) return top;
  Log::Warning("LastPassID still equals empty, so set to first chapter");
  if (chapters.empty()) Throw("The chapter group has no main chapter");
  return chapters.front();
}

std::shared_ptr<IMainChapterData> ChapterManager::GetTopPassedMainChapter() const {
  const MainChapters chapters = GetMainChapterGroup();
  // Stops before index 0: if only the first chapter is passed, the result is null.
  for (int i = static_cast<int>(chapters.size()) - 1; i >= 1; --i) {
    if (chapters[i]->GetChapterData()->IsPassed()) return chapters[i];
  }
  return nullptr;
}

std::string ChapterManager::GetEasierChapterDifficultyId() const {
  const int frontier = GetMinUnPassedMainChapter()->GetMainChapterProgressIndex();
  // A frontier at index 7 gives the difficulty of index 2; one at index 3 is held at 0.
  return GetMainChapterGroup()[std::max(0, frontier - kEasierChapterSteps)]->GetChapterData()->GetDifficultyId();
}

ChapterManager::MainChapterIndex ChapterManager::GetMainChapterIndex(const std::string& chapterId) const {
  const auto chapter = GetMainChapter(chapterId);
  if (!chapter) return {.position = 1};
  MainChapterIndex index;
  for (const auto& entry : GetMainChapterGroup()) {
    if (entry->GetChapterEnvironmentGroupId() != chapter->GetChapterEnvironmentGroupId()) continue;
    ++index.count;
    index.lastChapterId = entry->GetID();
    // The count so far is the position, and the loop runs on for the total: the third of five gets
    // position 3, count 5 and the fifth one's id.
    if (entry == chapter) index.position = index.count;
  }
  return index;
}

std::string ChapterManager::GetChapterIDByAchievementLevelIndex(int index) const {
  // 305 gives area 2 and position 5, thus "CH02_05"; without such an entry the text is
  // "2_5:CH02_05". Anything below 100 gives area -1, the tutorial.
  const int area = index / 100 - 1;
  const int position = index % 100;
  if (area < 0) return Localization::Translate("ChapterTutorial");
  const std::string id = GetMainChapterIDByIntInt(area, position);
  const auto entry = FindEntry(id);
  return entry ? entry->GetChapterData()->GetID() : Format("{0}_{1}:{2}", area, position, id);
}

std::string ChapterManager::GetMainChapterIDByIntInt(int enviromentID, int levelIndex) {
  return Format("CH{:02}_{:02}", enviromentID, levelIndex);
}

bool ChapterManager::IsSameBigChapter(const std::string& chA, const std::string& chB) const {
  return IsSameBigChapter(GetMainChapter(chA), GetMainChapter(chB));
}

bool ChapterManager::IsSameBigChapter(const std::shared_ptr<IMainChapterData>& chapterA,
                                      const std::shared_ptr<IMainChapterData>& chapterB) {
  const auto* a = dynamic_cast<const OverrideMainChapter*>(chapterA.get());
  const auto* b = dynamic_cast<const OverrideMainChapter*>(chapterB.get());
  // An unknown id whose lookup gives null ends here too, since casting null gives null.
  if (!a || !b) Throw("Can not parse to Main Chapter");
  return a->chapterEnvironmentGroupId == b->chapterEnvironmentGroupId;
}

void ChapterManager::CheatFullPass() {
  for (const auto& entry : GetMainChapterGroup()) {
    NormalChapterData& chapter = GraphOf(*entry);
    for (const std::string& stageId : chapter.stageIdOfPassedChapter) chapter.SetStageIsPassedRecord(stageId);
    // Needed for each chapter, because a mark alone reaches the save only when the chapter is
    // left.
    chapter.SaveRecordData();
  }
  ApplicationController::ReloadGame();
}

void ChapterManager::ResetMainChapterToCertainChapter(const std::string& chapterIDToSet) {
  bool isClearing = false;
  for (const auto& entry : GetMainChapterGroup()) {
    NormalChapterData& chapter = GraphOf(*entry);
    // Clears from the chosen chapter, or from an earlier one not passed, to the end. With 0 to 4
    // passed, choosing 2 clears from 2 on, and choosing 6 from 5 on. Later records must go too,
    // since a later pass would count for the chapters before it. Once clearing has begun, IsPassed
    // is no longer asked.
    isClearing = isClearing || entry->GetID() == chapterIDToSet || !chapter.IsPassed();
    if (!isClearing) continue;
    chapter.GetChapterRecordData().passedStages.clear();
    chapter.SaveRecordData();
  }
}

}  // namespace lf
