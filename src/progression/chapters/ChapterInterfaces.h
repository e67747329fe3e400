// Entries: what screens show and the player selects. An entry yields the chapter data that a run plays.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/QueryableData.h"
#include "engine/core/Enum.h"
#include "engine/core/Math.h"

namespace lf {

class ChapterDataBase;
class Sprite;
struct CurrencyUsageData;
struct TowerChapterRecord;

class IChapterFactory {
 public:
  virtual ~IChapterFactory() = default;

  virtual std::shared_ptr<ChapterDataBase> GetChapterData() = 0;
  // The chapter that unlocks this entry; empty for none.
  virtual std::string GetFacotryPreviousChapterId() const = 0;
  virtual std::string GetLocalizedName() const = 0;
  virtual std::string GetLocalizedIndexText() const = 0;
  // Before the chapter's OnEnterChapter, and after its OnLeaveChapter.
  virtual void OnEnterChapterFactory(ChapterDataBase& chapter) = 0;
  virtual void OnLeaveChapterFactory(ChapterDataBase& chapter) = 0;
  // What the entry keeps of a run, once a run, in the frame that keeps the chapter's record (before
  // OnLeaveChapterFactory, and perhaps before the run is over: see GamePlayController::TakeResult).
  virtual void OnChapterResult(ChapterDataBase&) {}
  // The game closes cleanly after the run's goal and never reaches OnLeaveChapterFactory: what the entry tells the
  // outside at its leaving (a score) is told here, without pages.
  virtual void OnClosingAtGoal(ChapterDataBase&) {}
};

class IMainChapterData : public virtual IQueryableData, public IChapterFactory {
 public:
  // The area's number plus one: 1 for "CH00".
  virtual int GetChapterEnvironmentGroupId() const = 0;
  // From 0, among all main chapters.
  virtual int GetMainChapterProgressIndex() const = 0;
  virtual std::shared_ptr<Sprite> GetChapterHeroRoadBackgroundImage() const = 0;
  virtual std::shared_ptr<Sprite> GetChapterCardBackgroundImage() const = 0;
  virtual std::vector<Color> GetChapterCardRewardBackgroundGradientColor() const = 0;
  virtual Color GetChapterCardShadowColor() const = 0;
};

// Plays a day; the value is their number.
LF_ENUM(EventPlayTimeLimit, Infinite, Play1Time, Play2Times, Play3Times, Play4Times, Play5Times, Play6Times, Play7Times,
        Play8Times, Play9Times, Play10Times);

// Outside its days; locked or out of plays; playable; open, but held back by something that OnLimitedAction handles.
LF_ENUM(EventChapterPlayStatus, NotActive = -1, NotAllow = 0, Allow = 1, Limited = 2);

class IEventChapterData : public virtual IQueryableData, public IChapterFactory {
 public:
  virtual std::shared_ptr<Sprite> GetEventPicture() const = 0;
  virtual std::string GetEventPictureLocalizeTerm() const = 0;
  virtual EventPlayTimeLimit GetPlayTimeLimit() const = 0;
  // For display only.
  virtual std::vector<CurrencyUsageData> GetViewRewardList() const = 0;
  virtual std::string GetTimeDescription() const = 0;
  virtual std::string GetInfoDescriptionTerm() const = 0;
  virtual std::string GetDifficultyId() const = 0;
  // At start-up and whenever a card is bound: the time to reset dated state.
  virtual void OnDayCheck() = 0;
  virtual std::string GetPlayableText() const = 0;
  virtual std::string GetUnPlayableText() const = 0;
  virtual EventChapterPlayStatus GetPlayStatus() const = 0;
  virtual void OnLimitedAction() = 0;
  virtual bool GetNotifyDotStatus() const = 0;
};

class ILevelableChapter : public IEventChapterData {
 public:
  // Selects the level that all other operations use.
  virtual void SetChapterLevelIndex(int levelIndex) = 0;
  virtual int GetMaxLevelIndex() const = 0;
};

class ITower_EventChapter {
 public:
  virtual ~ITower_EventChapter() = default;

  virtual int GetCurrentLevelIndex() const = 0;
  // Gives the record as it was saved.
  virtual TowerChapterRecord SetCurrentLevelIndex(int levelIndex) = 0;
};

}  // namespace lf
