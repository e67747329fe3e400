/*
 * Supplies the nodes and the difficulty of chapters that are events. The plain event keeps its
 * fixed graph, the picking one fills its node list on entry and empties it on leaving, and the
 * endless one draws each node while the run is going on. Both drawing kinds go through DrawCopy,
 * so they change copies and leave their pools as designed.
 */
#include "progression/events/EventChapter.h"

#include "engine/assets/Assets.h"
#include "engine/core/Random.h"
#include "engine/reflect/Type.h"
#include "engine/render/Sprite.h"
#include "progression/chapters/ChapterManager.h"
#include "progression/events/EventChapterSystemManager.h"
#include "run/GamePlayController.h"
#include "stage/NodeStage.h"

namespace lf {
namespace {

const RegisterTypes<EventChapter, PickStageChapter_EventChapter, InfiniteStage_EventChapter> registered;

std::shared_ptr<NodeStage> DrawCopy(const ChapterDataBase::Nodes& pool, const std::string& chapterId) {
  // An empty pool has no index to draw, so it is reported with the chapter's id.
  if (pool.empty()) Throw("Chapter {} has no stage to draw", chapterId);
  // The callers rename the node and change its links or monster level. Without the clone those
  // changes would stay in the pool and show up in later draws.
  return Assets::Clone(*pool[Random::Range(0, static_cast<int>(pool.size()))]);
}

ChapterDifficultyDetail EndlessDifficulty() {
  ChapterDifficultyDetail row;
  row.atkBase = 35.f;
  row.atkAdditive = 38.f;
  row.hpBase = 33.f;
  row.hpAdditive = 10.f;
  row.difficultyLevel = 1;
  row.giveCoinUnit = 50;
  return row;
}

}  // namespace

void GraphEventChapter::Describe(Type<GraphEventChapter>& t) { DescribeCardAndSchedule(t.Base<NormalChapterData>()); }

void EventChapter::Describe(Type<EventChapter>& t) {
  t.Base<GraphEventChapter>().Field("eventDifficultyType", &EventChapter::eventDifficultyType);
}

std::string EventChapter::GetDifficultyId() const {
  switch (eventDifficultyType) {
    case EventDifficultyType::CustomDifficultyId: return difficultyId;
    case EventDifficultyType::EasierMainChapter: return ChapterManager::Instance().GetEasierChapterDifficultyId();
  }
  // Reached only by a value outside the two named ones.
  Throw("怎麼可能？");
}

void PickStageChapter_EventChapter::RandomStage::Describe(Type<RandomStage>& t) {
  t.Field("id", &RandomStage::id)
      .Field("stages", &RandomStage::stages)
      .Field("nextId", &RandomStage::nextId)
      .Field("nameKey", &RandomStage::nameKey)
      .Field("subNameKey", &RandomStage::subNameKey);
}

void PickStageChapter_EventChapter::Describe(Type<PickStageChapter_EventChapter>& t) {
  t.Base<EventChapter>().Field("stagePool", &PickStageChapter_EventChapter::stagePool);
}

void PickStageChapter_EventChapter::OnEnterChapter() {
  EventChapter::OnEnterChapter();
  stages = CreateRuntimeStages();
}

void PickStageChapter_EventChapter::OnLeaveChapter() {
  EventChapter::OnLeaveChapter();
  stages.clear();
}

ChapterDataBase::Nodes PickStageChapter_EventChapter::CreateRuntimeStages() const {
  Nodes nodes;
  for (const RandomStage& slot : stagePool) {
    // The reference points to the stage and not into the vector, so it stays good when the vector
    // grows.
    NodeStage& node = *nodes.emplace_back(DrawCopy(slot.stages, id));
    node.ChangeID(slot.id).ChangerNameAndSubNameKey(slot.nameKey, slot.subNameKey);
    // The drawn stage's own links are replaced by the slot's. With slots A (nextId B) and B
    // (nextId empty), A leads to B whatever stage was drawn for it, and B leads nowhere.
    node.nextNodeInfos.clear();
    if (!slot.nextId.empty()) node.nextNodeInfos.emplace_back().stageId = slot.nextId;
  }
  return nodes;
}

void InfiniteStage_EventChapter::Describe(Type<InfiniteStage_EventChapter>& t) {
  t.Base<GraphEventChapter>().Field("appearStages", &InfiniteStage_EventChapter::appearStages);
}

const ChapterDifficultyDetail& InfiniteStage_EventChapter::DifficultyDetail() const {
  // Built on the first call and then shared by all endless events, so the returned reference stays
  // valid.
  static const ChapterDifficultyDetail row = EndlessDifficulty();
  return row;
}

Routine InfiniteStage_EventChapter::GetChapterEnumerator() {
  ResetWalk();
  // Checked only between nodes: a node that has begun is played until its own routine ends.
  while (GamePlayController::Instance().isGaming) {
    const std::shared_ptr<NodeStage> node = currentStage = DrawCopy(appearStages, id);
    // Raised before it is used, so level and id agree: index 7 gives monster level 7 and the id
    // S07.
    node->stageMonsterLevel = ++currentStageIndex;
    node->ChangeID(Format("S{:02}", currentStageIndex)).ChangerNameAndSubNameKey("", "");
    co_await node->GetEnumerator(*this);
  }
}

void InfiniteStage_EventChapter::OnEnterChapter() {
  // The play is counted and saved before the chapter is entered, so breaking off the run does not
  // give it back. An id outside the event group throws here.
  EventChapterSystemManager::GetEventChapterProccess(id).AddPlayTime();
  GraphEventChapter::OnEnterChapter();
}

}  // namespace lf
