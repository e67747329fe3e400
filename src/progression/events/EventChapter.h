// The events that are a chapter themselves. A run plays a copy.
#pragma once

#include "progression/chapters/ChapterDifficultySetting.h"
#include "progression/chapters/NormalChapterData.h"
#include "progression/events/ScheduledEvent.h"

namespace lf {

class GraphEventChapter : public NormalChapterData, public PicturedEvent {
 public:
  static void Describe(Type<GraphEventChapter>& t);

  std::shared_ptr<ChapterDataBase> GetChapterData() override {
    return std::static_pointer_cast<ChapterDataBase>(shared_from_this());
  }
  std::string GetFacotryPreviousChapterId() const override { return previousChapterId; }
  std::string GetLocalizedName() const override { return NormalChapterData::GetLocalizedName(); }
  std::string GetLocalizedIndexText() const override { return IndexTextOf(chapterIndexText); }
  std::string GetDifficultyId() const override { return difficultyId; }
};

// The chapter's own row, or that of a main chapter some way behind the player.
LF_ENUM(EventDifficultyType, CustomDifficultyId, EasierMainChapter);

// The plain event: a fixed graph.
class EventChapter : public GraphEventChapter {
 public:
  using EventPlayTimeLimit = lf::EventPlayTimeLimit;
  using EventAppearDayOfWeek = lf::EventAppearDayOfWeek;

  EventDifficultyType eventDifficultyType = EventDifficultyType::CustomDifficultyId;

  static void Describe(Type<EventChapter>& t);

  std::string GetDifficultyId() const override;
  bool IsEnableDifficultyId() const override { return eventDifficultyType == EventDifficultyType::CustomDifficultyId; }
};

// Draws its nodes anew, slot by slot, each time it is entered. Between runs it has none.
class PickStageChapter_EventChapter : public EventChapter {
 public:
  struct RandomStage {
    std::string id;
    Nodes stages;        // one is drawn
    std::string nextId;  // empty for the last slot
    std::string nameKey;
    std::string subNameKey;

    static void Describe(Type<RandomStage>& t);
  };

  std::vector<RandomStage> stagePool;

  static void Describe(Type<PickStageChapter_EventChapter>& t);

  void OnEnterChapter() override;
  void OnLeaveChapter() override;
  Nodes CreateRuntimeStages() const;
};

// Random nodes without end, each a monster level harder, until the hero falls. Entering it spends a play.
class InfiniteStage_EventChapter : public GraphEventChapter {
 public:
  Nodes appearStages;

  static void Describe(Type<InfiniteStage_EventChapter>& t);

  // Built in, whatever difficultyId says.
  const ChapterDifficultyDetail& DifficultyDetail() const override;
  Routine GetChapterEnumerator() override;
  bool UseRoadNode() const override { return false; }
  void OnEnterChapter() override;
  Rows GetData() const override { return IQueryableData::GetData(); }
};

}  // namespace lf
