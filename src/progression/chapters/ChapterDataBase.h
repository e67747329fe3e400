// A chapter as a run plays it: its walk, its difficulty and its records. What the player selects is an entry
// (IChapterFactory), which yields one of these.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "data/QueryableData.h"
#include "engine/core/Enum.h"
#include "engine/tasks/Routine.h"

namespace lf {

class ChapterDifficultyDetail;
class NodeStage;
struct ChapterRecordData;

// How monsters grow with the level of their stage.
struct StageObjectRankInfo {
  float atkBase = 0.f;
  float atkAdditive = 0.f;
  float hpBase = 0.f;
  float hpAdditive = 0.f;

  float GetAtkByLevel(int level) const { return atkBase + atkAdditive * static_cast<float>(level); }
  float GetHpByLevel(int level) const { return hpBase + hpAdditive * static_cast<float>(level); }
};

class ChapterDataBase : public QueryableData {
 public:
  LF_NESTED_ENUM(ChapterMode, Unknown, Main, Event);
  using StageObjectRankInfo = lf::StageObjectRankInfo;
  using Nodes = std::vector<std::shared_ptr<NodeStage>>;

  bool isContinueAvailable = true;
  bool isAutoFightAvailable = true;
  std::string _playerParameterId;
  std::string environmentId;
  int enterMilestoneEnvironmentState = 0;  // 0 to 2

  // The state of the walk.
  std::shared_ptr<NodeStage> currentStage;
  ChapterMode mode = ChapterMode::Unknown;
  bool isStageOver = false;
  bool isFighting = false;

  static void Describe(Type<ChapterDataBase>& t);

  // The walk. The run may drop it at any of its waits.
  virtual Routine GetChapterEnumerator() = 0;

  // Throws when the table has no such row.
  virtual const ChapterDifficultyDetail& DifficultyDetail() const = 0;
  virtual std::string GetDifficultyId() const = 0;
  // The chapter to pass before this one; empty for none.
  virtual std::string GetPreviousChapterId() const = 0;
  virtual std::string GetLocalizedName() const = 0;
  virtual std::string GetLocalizedIndexText() const = 0;
  virtual std::string GetPlayerParameterId() const = 0;

  // In choice order, with null in the place of an id that no node has.
  virtual Nodes GetNextStageNodes(const NodeStage& stage) const = 0;
  virtual Nodes GetStageNodes() const = 0;
  virtual StageObjectRankInfo GetStageObjectRankInfo() const = 0;
  // The current and the deepest reachable depth of the walk.
  virtual std::pair<int, int> GetCurrentAndMaxDepth() const = 0;

  virtual bool IsPassed() const = 0;
  // Reaches the save when the chapter is left.
  virtual void SetStageIsPassedRecord(const std::string& stageId) = 0;
  virtual void SetStageIsPassedRuntimeRecord(const std::string& stageId) = 0;
  virtual ChapterRecordData& GetChapterRecordData() = 0;
  // Stores the record now, before the chapter is left.
  virtual void SaveRecordData() = 0;

  virtual void OnEnterChapter() = 0;
  virtual void OnLeaveChapter() = 0;

  // A copy that may be changed, or the chapter itself when it is one already.
  virtual std::shared_ptr<ChapterDataBase> CreateInstance() = 0;
  virtual ChapterDataBase& ChangeID(std::string id) = 0;
  virtual ChapterDataBase& ChangeChapterNameKey(std::string nameKey) = 0;
  virtual ChapterDataBase& ChangeChapterIndexKey(std::string indexKey) = 0;
  virtual ChapterDataBase& ChangeDifficultyId(std::string difficultyId) = 0;
  virtual ChapterDataBase& ChangePreviousChapterId(std::string previousChapterId) = 0;
  virtual ChapterDataBase& ChangeEnterMilestoneEnvironmentState(int state) = 0;
  virtual ChapterDataBase& ChangePlayerParameter(std::string playerParameterId) = 0;
};

}  // namespace lf
