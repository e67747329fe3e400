// Plays one wave's spawn list: advances the run's distance and places each entry when it is due.
#pragma once

#include <array>

#include "engine/tasks/Routine.h"
#include "stage/StageSpawnData.h"

namespace lf {

class GamePlayController;

class StageSpawnController {
 public:
  static constexpr int railCount = 5;
  using Rails = std::array<bool, railCount>;  // true where taken in this frame

  // Shares the totals out over the weights of the list. Throws when there are coins and nothing to carry them.
  StageSpawnController(GamePlayController& gamePlayController, StageSpawnRawData stageSpawnData, float startDistance,
                       int totalCoinToGive, float totalSkillPowerToGive);

  // What one unit of weight is worth in the newest wave. Survivors of an older one pay the same.
  static float GetCurrentCoinUnitValue();
  static float GetSkillPowerUnitValue();

  // Ends when the list is spent and nothing that holds a wave is left. This object must outlive it.
  Routine GetEnumerator(bool isMirrored);

  float RelativeCurrentDistance() const;
  bool HasNext() const { return currentSpawnIndex + 1 < std::ssize(stageSpawnData.spawnList); }
  bool CanRollStageObject() const;
  const StageSpawnItemData& GetNextRollStageObjectData() const;
  void RollStageObject(const StageSpawnItemData& entry, Rails& rails, bool isMirrored);
  // Takes a free rail; -1 when there is none.
  static int ChooseRailIndex(Rails& rails);

 private:
  void Advance();

  Ref<GamePlayController> gamePlayController;
  float startDistance;  // of the wave, then of its latest spawn
  StageSpawnRawData stageSpawnData;
  int currentSpawnIndex = -1;
};

}  // namespace lf
