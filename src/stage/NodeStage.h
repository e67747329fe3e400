// One node of a chapter's graph: patterns that are played in order, and the nodes that may follow.
#pragma once

#include "data/QueryableData.h"
#include "engine/tasks/Routine.h"

namespace lf {

class ChapterDataBase;
class ContentNode;
class StagePatternBase;

// The translation of the term "Chapter/" + key.
std::string ChapterText(const std::string& key);

class NodeStage : public QueryableData {
 public:
  struct NextNodeInfo {
    std::string stageId;
    // Term keys under "Chapter/", shown at a fork.
    std::string title;
    std::string content;

    static void Describe(Type<NextNodeInfo>& t);
  };

  std::string id;  // unique within its chapter
  std::vector<std::shared_ptr<StagePatternBase>> stagePatterns;
  std::vector<NextNodeInfo> nextNodeInfos;
  int stageMonsterLevel = 0;
  int fightingTime = 0;  // seconds for all of its waves; 0 is no limit
  // Term keys under "Chapter/".
  std::string nameKey;
  std::string subNameKey;

  // The one that is running, its delays included.
  std::shared_ptr<StagePatternBase> currentPattern;

  static void Describe(Type<NodeStage>& t);
  // A node written in place goes by its id.
  void OnRead(const ContentNode& node);

  std::string GetID() const override { return id; }
  using QueryableData::GetData;
  Rows GetData() const override;

  // The current chapter, and this node's successors in it.
  ChapterDataBase& Chapter() const;
  std::vector<std::shared_ptr<NodeStage>> NextNodes() const;
  bool HasNextNodeStage() const { return !NextNodes().empty(); }
  bool IsFork() const { return NextNodes().size() > 1; }

  std::string LocalizedName() const { return ChapterText(nameKey); }
  std::string LocalizedSubName() const { return ChapterText(subNameKey); }
  // Both are empty for a node without names.
  std::string GetEnterHintFloatTitleText() const;
  std::string GetProgressTitleText() const;

  // For copies.
  NodeStage& ChangeID(std::string newId);
  NodeStage& ChangerNameAndSubNameKey(std::string newNameKey, std::string newSubNameKey);

  // Plays the node. The chapter's walk moves on afterwards.
  Routine GetEnumerator(ChapterDataBase& chapter);

 private:
  void Begin(ChapterDataBase& chapter);
  void SetCurrentPattern(std::shared_ptr<StagePatternBase> pattern);
};

}  // namespace lf
