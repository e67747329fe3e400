// A wave: fills the road as the run covers distance, and counts the node's fighting time meanwhile.
#pragma once

#include "stage/StagePatternBase.h"

namespace lf {

class ChapterDataBase;
class StageSpawnableBase;

class StagePatternMonster : public StagePatternBase {
 public:
  std::shared_ptr<StageSpawnableBase> stageData;
  // What the whole wave pays, in the units of the chapter's difficulty.
  float giveCoinRatio = 1.f;
  float giveSkillPowerRatio = 1.f;

  bool isEnd = false;  // the spawner has ended

  static void Describe(Type<StagePatternMonster>& t);

  // While set, a wave holds before it spawns anything.
  static bool IsWaiting();
  static void SetIsWaiting(bool isWaiting);
  // Every other run is mirrored; each run switches as it starts.
  static bool GetIsMirrored();
  static void SwitchIsMirrored();

  int CoinToGive() const;
  float SkillPowerToGive() const;

  RoadNodeType GetRoadNodeType() const override { return RoadNodeType::Monster; }
  bool IsDataValid() const override;

 protected:
  Routine PreperationCheck() override { return {}; }
  Routine GetEnumerator(NodeStage& node) override;

 private:
  Routine MonsterLevels();
  // Counts the fighting time against the node's limit in seconds (0 for none), and notes it under the chapter's id.
  Routine UpdateGamePlayFightingTime(int limit, std::string chapterId);
};

// A wave that opens with a burst of clouds.
class StagePatternFever : public StagePatternMonster {
 protected:
  Routine GetEnumerator(NodeStage& node) override;
};

}  // namespace lf
