/*
 * Answers questions about a chapter's stage graph and keeps the record of its completed stages.
 * Nodes name their successors by stage id, so every step through the graph goes through
 * GetStageById, which gives null for an unknown id. The depth and look-ahead methods read
 * currentStage and currentStageIndex, which the chapter's walk moves on. Completed stages gather
 * in a record that is loaded on first use and written when the chapter is left; both changing and
 * saving it make the chapter manager forget its cached answer.
 */
#include "progression/chapters/NormalChapterData.h"

#include <algorithm>

#include "engine/assets/Assets.h"
#include "engine/core/Strings.h"
#include "engine/reflect/Type.h"
#include "progression/chapters/ChapterDifficultySetting.h"
#include "progression/chapters/ChapterManager.h"
#include "stage/NodeStage.h"
#include "stage/StagePatternBase.h"

namespace lf {
namespace {

const RegisterTypes<NormalChapterData> registered;

constexpr int kLookAheadNodes = 2;
constexpr int kLookAheadPatterns = 100;

int Deepest(const std::vector<int>& depths) {
  // The largest element of an empty list cannot be read, so no depths count as 0. Callers
  // therefore cannot tell "not found" from "at the start".
  return depths.empty() ? 0 : *std::max_element(depths.begin(), depths.end());
}

}  // namespace

void NormalChapterData::Describe(Type<NormalChapterData>& t) {
  t.Base<ChapterDataBase>()
      .Field("id", &NormalChapterData::id)
      .Field("difficultyId", &NormalChapterData::difficultyId)
      .Field("enterStageId", &NormalChapterData::enterStageId)
      .Field("stages", &NormalChapterData::stages)
      .Field("stageIdOfPassedChapter", &NormalChapterData::stageIdOfPassedChapter)
      .Field("previousChapterId", &NormalChapterData::previousChapterId)
      .Field("chapterName", &NormalChapterData::chapterName)
      .Field("chapterIndexText", &NormalChapterData::chapterIndexText);
}

IQueryableData::Rows NormalChapterData::GetData() const { return RowsOf(stages); }

std::string NormalChapterData::GetLocalizedName() const { return ChapterText(chapterName); }

std::string NormalChapterData::GetLocalizedIndexText() const { return ChapterText(chapterIndexText); }

const ChapterDifficultyDetail& NormalChapterData::DifficultyDetail() const {
  const auto row = ChapterDifficultySetting::Instance().TryQueryByID<ChapterDifficultyDetail>(difficultyId);
  if (!row) Throw("Chapter {} names the unknown difficulty \"{}\"", id, difficultyId);
  return *row;
}

StageObjectRankInfo NormalChapterData::GetStageObjectRankInfo() const {
  const ChapterDifficultyDetail& row = DifficultyDetail();
  return {row.atkBase, row.atkAdditive, row.hpBase, row.hpAdditive};
}

std::shared_ptr<ChapterDataBase> NormalChapterData::CreateInstance() {
  // A copy returns itself, so a chapter that is already a run's own instance is not cloned a
  // second time.
  if (isDynamicInstance) return std::static_pointer_cast<ChapterDataBase>(shared_from_this());
  const std::shared_ptr<NormalChapterData> copy = Assets::Clone(*this);
  copy->isDynamicInstance = true;
  return copy;
}

bool NormalChapterData::IsPassed() const { return ChapterManager::Instance().IsNormalChapterPassed(*this); }

ChapterRecordData& NormalChapterData::GetChapterRecordData() {
  // Loaded once, then kept in memory, so stages that were added but not yet saved stay visible to
  // later callers.
  if (!recordLoadedUnder) {
    recordLoadedUnder = &ChapterManager::Instance();
    _chapterRecordData = recordLoadedUnder->GetChapterRecord(id);
  }
  return _chapterRecordData;
}

void NormalChapterData::SetStageIsPassedRecord(const std::string& stageId) {
  // A stage that was already recorded changes nothing, so the cached answer is dropped only for a
  // new one. The save itself is left to SaveRecordData.
  if (GetChapterRecordData().Add(stageId)) ChapterManager::Instance().ForgetPassed(id);
}

void NormalChapterData::SaveRecordData() {
  const ChapterRecordData& record = GetChapterRecordData();
  record.Save();
  // Whoever asked between the last stage and this save was told "not passed".
  ChapterManager::Instance().ForgetPassed(id);
  Log::Info("[{}] chapterRecordData: {}", id, Strings::Join(record.passedStages, ", "));
}

void NormalChapterData::OnLeaveChapter() {
  ChapterManager::ResetAllText();
  SaveRecordData();
}

std::shared_ptr<NodeStage> NormalChapterData::GetStageById(const std::string& stageId) const {
  for (const std::shared_ptr<NodeStage>& node : stages) {
    if (node && node->id == stageId) return node;
  }
  return nullptr;
}

ChapterDataBase::Nodes NormalChapterData::GetNextStageNodes(const NodeStage& stage) const {
  Nodes next;
  // An unknown id puts a null in the list instead of being left out, so the size always equals the
  // number of links. Callers have to check the entries.
  for (const NodeStage::NextNodeInfo& info : stage.nextNodeInfos) next.push_back(GetStageById(info.stageId));
  return next;
}

std::pair<int, int> NormalChapterData::GetCurrentAndMaxDepth() const {
  const int ahead = currentStage ? CountChapterDepth(*currentStage) : 0;
  // On the third stage (index 2) with two more ahead this gives {2, 5}, and {3, 5} once the stage
  // is over. The second number follows the longest way on from here, so it can shrink when a fork
  // is taken towards a shorter branch.
  return {currentStageIndex + (isStageOver ? 1 : 0), currentStageIndex + ahead + 1};
}

// Gives one depth for each path that reaches a match, and does not look beyond the match. If A
// leads to B and D, and B leads to D, searching from A for D gives {2, 1}. No visited nodes are
// remembered, so the graph must not contain a cycle.
std::vector<int> NormalChapterData::SearchDepthByCondition(
    const NodeStage& startNode, const std::function<bool(const NodeStage&)>& condition) const {
  if (condition(startNode)) return {0};
  std::vector<int> depths;
  for (const std::shared_ptr<NodeStage>& next : GetNextStageNodes(startNode)) {
    if (!next) continue;
    for (const int depth : SearchDepthByCondition(*next, condition)) depths.push_back(depth + 1);
  }
  return depths;
}

int NormalChapterData::CountChapterDepth(const NodeStage& beginNodeStage) const {
  // Counts the steps on the longest way to a node without successors, so such a node itself gives
  // 0.
  return Deepest(SearchDepthByCondition(beginNodeStage, [](const NodeStage& it) { return it.nextNodeInfos.empty(); }));
}

int NormalChapterData::FindNodeMaxDepthInChapter(const NodeStage& node) const {
  const std::shared_ptr<NodeStage> start = EnterStage();
  // Compares addresses, not ids: the node must be this chapter's own object, and a clone with the
  // same id is not found and gives 0.
  return start ? Deepest(SearchDepthByCondition(*start, [&](const NodeStage& it) { return &it == &node; })) : 0;
}

RoadNodeType NormalChapterData::GetNextPatternRoadNodeType(const StagePatternBase& currentPattern) const {
  std::shared_ptr<NodeStage> node = currentStage;
  size_t next = 0;
  // The index moves on as part of the test, so on a match it already points past the current
  // pattern: if that is the second of three, the loop stops at 2. If the pattern is not in this
  // node, the index ends at the size and the search goes on with the successors.
  while (node && next < node->stagePatterns.size() && node->stagePatterns[next++].get() != &currentPattern) {
  }
  // Each pass uses up either one pattern or one move to another node. Patterns of type None are
  // stepped over until one has a type to show.
  for (int round = 0, steps = 0; round < kLookAheadPatterns; ++round) {
    if (!node) return RoadNodeType::None;
    if (next < node->stagePatterns.size()) {
      const RoadNodeType type = node->stagePatterns[next++]->GetRoadNodeType();
      if (type != RoadNodeType::None) return type;
      continue;
    }
    const Nodes successors = GetNextStageNodes(*node);
    // Which way the run will go is not settled yet, so the fork itself is the answer.
    if (successors.size() > 1) return RoadNodeType::Fork;
    // Two moves are allowed, so the patterns of the current node and the next two are searched;
    // the third move gives None.
    if (successors.empty() || ++steps > kLookAheadNodes) return RoadNodeType::None;
    node = successors.front();
    next = 0;
  }
  // Reached only when 100 passes have brought no answer, as every other way out returns.
  Throw("TOO MUCH");
}

}  // namespace lf
