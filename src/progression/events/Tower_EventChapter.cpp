/*
 * Runs an event as a ladder of levels and keeps the player's place in a TowerChapterRecord stored
 * under the tower's id. The level comes either from the levelChapter list or, when that is empty,
 * from one levelable factory that is told which level to be. Most of the card is then answered by
 * the current level's entry. Results move the stored index up, OnDayCheck sets it back to 0 on
 * reset dates, and the leaderboard variant reports the index after each result.
 */
#include "progression/events/Tower_EventChapter.h"

#include <algorithm>
#include <utility>

#include "data/QueryableData.h"
#include "engine/assets/Assets.h"
#include "foundation/RoutineManager.h"
#include "persistence/PrefsMapper.h"
#include "persistence/PrefsProvider.h"
#include "progression/chapters/ChapterDataBase.h"
#include "progression/events/EventLeaderboard.h"
#include "run/GamePlayController.h"

namespace lf {
namespace {
const RegisterTypes<Tower_EventChapter, Leaderboard_Tower_EventChapter> registered;

// Gives the highest level index a stored record may hold. The result is empty when the id names no
// tower or its factory is not levelable, since MaxIndex would throw for the latter.
std::optional<int> TopFloor(std::string_view towerId) {
  const auto tower =
      Assets::Load<DataGroup>("design/EventChapterGroup")->TryQueryByID<Tower_EventChapter>(std::string(towerId));
  if (!tower ||
      (tower->UseLevelChapterFactory() && !dynamic_cast<ILevelableChapter*>(tower->levelChapterFactory.get())))
    return std::nullopt;
  return tower->MaxIndex();
}

}  // namespace

void TowerChapterRecord::Describe(Type<TowerChapterRecord>& t) {
  t.EntityId("id", &TowerChapterRecord::id)
      .Stored("levelIndex", &TowerChapterRecord::levelIndex)
      .NeverNegative()
      .AtMostRow(&TopFloor)
      .Stored("lastDate", &TowerChapterRecord::lastDate)
      .Happened(StoredDateRule::Unit::Day);
}

// Date and index are saved together. With the new date stored, NeedResetLevel no longer counts the
// reset dates up to that day.
void TowerChapterRecord::ResetLevelAndSave(DateTime day) {
  lastDate = day;
  levelIndex = 0;
  PrefsMapper::Save(*this);
}

std::string TowerChapterRecord::ToString() const {
  return Format("Id: {}, \nLevelIndex: {}, \nLastDate: {}", id, levelIndex, lastDate.ToString("yyyy/M/d"));
}

void Tower_EventChapter::Describe(Type<Tower_EventChapter>& t) {
  t.Field("id", &Tower_EventChapter::id)
      .Field("previousChapterId", &Tower_EventChapter::previousChapterId)
      .Field("resetDateList", &Tower_EventChapter::resetDateList)
      .Field("levelChapter", &Tower_EventChapter::levelChapter)
      .Field("levelChapterFactory", &Tower_EventChapter::levelChapterFactory);
  DescribeSchedule(t);
}

int Tower_EventChapter::GetCurrentLevelIndex() const { return PrefsMapper::Load<TowerChapterRecord>(id).levelIndex; }

TowerChapterRecord Tower_EventChapter::SetCurrentLevelIndex(int levelIndex) {
  // The record is loaded before it is changed so that lastDate survives the save. No range check
  // is made here; MoveToNextLevel caps the index itself.
  TowerChapterRecord record = PrefsMapper::Load<TowerChapterRecord>(id);
  record.levelIndex = levelIndex;
  PrefsMapper::Save(record);
  return record;
}

ILevelableChapter& Tower_EventChapter::Levelable() const {
  // A missing factory casts to null as well and throws with an empty name.
  auto* levelable = dynamic_cast<ILevelableChapter*>(levelChapterFactory.get());
  if (!levelable) Throw("{0} 型別不符", levelChapterFactory ? levelChapterFactory->name : "");
  return *levelable;
}

int Tower_EventChapter::MaxIndex() const {
  // Five listed levels give 4, the index of the last one.
  return UseLevelChapterFactory() ? Levelable().GetMaxLevelIndex() : static_cast<int>(levelChapter.size()) - 1;
}

// With a top index of 4, a win at 3 stores 4, and a win at 4 gives min(5, 4), so the top level
// stays.
void Tower_EventChapter::MoveToNextLevel() { SetCurrentLevelIndex(std::min(GetCurrentLevelIndex() + 1, MaxIndex())); }

IEventChapterData& Tower_EventChapter::GetCurrentLevelChapterFactory() const {
  const int level = GetCurrentLevelIndex();
  if (UseLevelChapterFactory()) {
    // The factory is one shared object that serves all levels, so the stored level is set on it
    // before each use. A caller that keeps the reference sees it change with the next call.
    Levelable().SetChapterLevelIndex(level);
    return Levelable();
  }
  // An index past the end of the list makes at() throw instead of reading beyond it.
  auto* entry = dynamic_cast<IEventChapterData*>(levelChapter.at(level).get());
  if (!entry) Throw("Level {} of {} is not an event chapter", level, id);
  return *entry;
}

bool Tower_EventChapter::NeedResetLevel(DateTime lastDate, DateTime targetDateTime) const {
  return std::ranges::any_of(resetDateList, [&](const std::string& text) {
    const DateTime reset = EventSchedule::GetDate(text);
    // The span excludes the last reset and includes the target day. With a reset on the 10th, a
    // last date of the 9th and a target of the 10th reset the tower; a last date of the 10th does
    // not.
    return lastDate < reset && reset <= targetDateTime;
  });
}

std::string Tower_EventChapter::GetDifficultyId() const {
  Throw("GetDifficultyId is not implemented for {}: each level has its own difficulty", id);
}

std::shared_ptr<ChapterDataBase> Tower_EventChapter::GetChapterData() {
  // CreateInstance gives the caller an instance made from the level's chapter. The level keeps its
  // own id here, unlike the plays, which go by the tower's id.
  return GetCurrentLevelChapterFactory().GetChapterData()->CreateInstance();
}

std::string Tower_EventChapter::GetLocalizedName() const { return GetCurrentLevelChapterFactory().GetLocalizedName(); }

std::string Tower_EventChapter::GetLocalizedIndexText() const {
  return GetCurrentLevelChapterFactory().GetLocalizedIndexText();
}

std::shared_ptr<Sprite> Tower_EventChapter::GetEventPicture() const {
  return GetCurrentLevelChapterFactory().GetEventPicture();
}

std::string Tower_EventChapter::GetEventPictureLocalizeTerm() const {
  return GetCurrentLevelChapterFactory().GetEventPictureLocalizeTerm();
}

std::vector<CurrencyUsageData> Tower_EventChapter::GetViewRewardList() const {
  return GetCurrentLevelChapterFactory().GetViewRewardList();
}

std::string Tower_EventChapter::GetInfoDescriptionTerm() const {
  // The term is built from the level's id, so the description changes as the player climbs.
  return DescriptionTermOf(GetCurrentLevelChapterFactory().GetID());
}

void Tower_EventChapter::OnDayCheck() {
  TowerChapterRecord record = PrefsMapper::Load<TowerChapterRecord>(id);
  // Several reset dates missed in a row cause one reset, because the saved date is today and not
  // the date that matched.
  if (NeedResetLevel(record.lastDate, Clock::Today())) record.ResetLevelAndSave(Clock::Today());
}

void Tower_EventChapter::OnEnterChapterFactory(ChapterDataBase&) {
  Log::Info("Tower({0}) LevelIndex: {1}", id, GetCurrentLevelIndex());
}

void Tower_EventChapter::OnChapterResult(ChapterDataBase&) {
  const GamePlayController& run = GamePlayController::Instance();
  // A lost, abandoned or fatal run leaves the index where it is, so the same level is offered
  // again.
  if (run.isFailed || run.isExiting || run.isPlayerDied) return;
  MoveToNextLevel();
  Log::Info("Set Tower({0}) LevelIndex:{1}", id, GetCurrentLevelIndex());
}

void Leaderboard_Tower_EventChapter::Describe(Type<Leaderboard_Tower_EventChapter>& t) {
  using Self = Leaderboard_Tower_EventChapter;
  t.Base<Tower_EventChapter>()
      .Field("googlePlayLeaderboardId", &Self::googlePlayLeaderboardId)
      .Field("gameCenterLeaderboardId", &Self::gameCenterLeaderboardId)
      .Field("viewRewardList", &Self::viewRewardList);
}

void Leaderboard_Tower_EventChapter::OnChapterResult(ChapterDataBase& chapter) {
  // The base call comes first so that the score below is read from the index after the win. After
  // a lost run it changes nothing, and the unchanged level is still reported.
  Tower_EventChapter::OnChapterResult(chapter);
  // The board is a courtesy: whatever goes wrong with it, the run still ends, pays and is saved.
  try {
    // Scores count from 1: a win at index 3 below the top stores 4 and reports 5. The min keeps
    // the score within the tower should the stored index lie above its top.
    const int score = std::min(GetCurrentLevelIndex(), MaxIndex()) + 1;
    EventLeaderboard::ReportScore(score, LeaderboardId());
    // The old value has to be read before the next line overwrites it. A score equal to the stored
    // one does not bring up the board.
    isBoardToShow = PrefsProvider::GetInt(towerKey, 0) < score;
    PrefsProvider::SetInt(towerKey, score);
  } catch (const std::exception& error) {
    Log::Warning("The leaderboard of {} was passed over: {}", id, error.what());
  }
}

void Leaderboard_Tower_EventChapter::OnLeaveChapterFactory(ChapterDataBase& chapter) {
  Tower_EventChapter::OnLeaveChapterFactory(chapter);
  // The flag is cleared as it is read, so one better score shows the board once, however often a
  // run is left.
  if (std::exchange(isBoardToShow, false)) RoutineManager::Run(EventLeaderboard::ShowLeaderboardUI());
}

std::string Leaderboard_Tower_EventChapter::GetLocalizedName() const {
  // The stored index starts at 0 while the shown level starts at 1, so index 0 reads "Lv. 1".
  return Format("{} Lv. {}", Tower_EventChapter::GetLocalizedName(), GetCurrentLevelIndex() + 1);
}

}  // namespace lf
