// A chapter with a graph of stage nodes. Its walk enters the first node, plays it, moves to the successor (the player
// chooses at a fork) and ends the run after the last.
#pragma once

#include <functional>

#include "progression/chapters/ChapterDataBase.h"
#include "progression/chapters/ChapterRecordData.h"
#include "stage/StageTypes.h"

namespace lf {

class ChapterManager;
class StagePatternBase;

class NormalChapterData : public ChapterDataBase {
 public:
  using RoadNodeType = lf::RoadNodeType;

  std::string id;
  std::string difficultyId;
  std::string enterStageId;
  Nodes stages;
  std::vector<std::string> stageIdOfPassedChapter;  // completing any of them passes the chapter
  std::string previousChapterId;
  // Term keys under "Chapter/".
  std::string chapterName;
  std::string chapterIndexText;

  bool isDynamicInstance = false;
  ChapterRecordData chapterRuntimeRecordData;  // the nodes reached in this run
  int currentStageIndex = -1;                  // 0 in the first node

  static void Describe(Type<NormalChapterData>& t);

  std::string GetID() const override { return id; }
  using QueryableData::GetData;
  Rows GetData() const override;

  Routine GetChapterEnumerator() override;

  const ChapterDifficultyDetail& DifficultyDetail() const override;
  std::string GetDifficultyId() const override { return difficultyId; }
  std::string GetPreviousChapterId() const override { return previousChapterId; }
  std::string GetLocalizedName() const override;
  std::string GetLocalizedIndexText() const override;
  std::string GetPlayerParameterId() const override { return _playerParameterId; }

  Nodes GetNextStageNodes(const NodeStage& stage) const override;
  Nodes GetStageNodes() const override { return stages; }
  StageObjectRankInfo GetStageObjectRankInfo() const override;
  std::pair<int, int> GetCurrentAndMaxDepth() const override;

  bool IsPassed() const override;
  void SetStageIsPassedRecord(const std::string& stageId) override;
  void SetStageIsPassedRuntimeRecord(const std::string& stageId) override { chapterRuntimeRecordData.Add(stageId); }
  ChapterRecordData& GetChapterRecordData() override;
  void SaveRecordData() override;

  void OnEnterChapter() override { chapterRuntimeRecordData = {}; }
  void OnLeaveChapter() override;

  std::shared_ptr<ChapterDataBase> CreateInstance() override;
  ChapterDataBase& ChangeID(std::string value) override { return Change(id, std::move(value)); }
  ChapterDataBase& ChangeChapterNameKey(std::string key) override { return Change(chapterName, std::move(key)); }
  ChapterDataBase& ChangeChapterIndexKey(std::string key) override { return Change(chapterIndexText, std::move(key)); }
  ChapterDataBase& ChangeDifficultyId(std::string value) override { return Change(difficultyId, std::move(value)); }
  ChapterDataBase& ChangePreviousChapterId(std::string value) override {
    return Change(previousChapterId, std::move(value));
  }
  ChapterDataBase& ChangeEnterMilestoneEnvironmentState(int state) override {
    return Change(enterMilestoneEnvironmentState, state);
  }
  ChapterDataBase& ChangePlayerParameter(std::string value) override {
    return Change(_playerParameterId, std::move(value));
  }

  // Hints for whoever edits a chapter; the game reads neither.
  virtual bool UseRoadNode() const { return true; }
  virtual bool IsEnableDifficultyId() const { return true; }

  std::shared_ptr<NodeStage> EnterStage() const { return GetStageById(enterStageId); }
  // Null when no node has the id.
  std::shared_ptr<NodeStage> GetStageById(const std::string& stageId) const;

  // The kind of the next pattern that stands for a road node, looking at most two nodes ahead.
  RoadNodeType GetNextPatternRoadNodeType(const StagePatternBase& currentPattern) const;
  // The depths, from 0, of the first nodes on each path that meet the condition.
  std::vector<int> SearchDepthByCondition(const NodeStage& startNode,
                                          const std::function<bool(const NodeStage&)>& condition) const;
  int CountChapterDepth(const NodeStage& beginNodeStage) const;
  int FindNodeMaxDepthInChapter(const NodeStage& node) const;

 protected:
  // The steps of the walk, for the kinds that put them together in their own way.
  void ResetWalk();
  Routine PlayTitle();
  Routine PlayCurrentStage();
  Routine MoveToNextStage();
  static Routine EndRun();
  static void SetViewBarProgressName(const std::string& text);
  static void OnStageCompelete(const NodeStage& stage);

 private:
  template <class T>
  ChapterDataBase& Change(T& field, T value) {
    field = std::move(value);
    return *this;
  }

  ChapterRecordData _chapterRecordData;
  // A reload may replace the save, and this asset outlives it: the record is good only while that manager lives.
  Ref<ChapterManager> recordLoadedUnder;
};

}  // namespace lf
