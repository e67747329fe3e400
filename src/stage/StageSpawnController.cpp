/*
 * Turns a spawn list into objects on the road as the run's distance grows. The constructor fixes
 * what one unit of weight is worth; the routine then advances the distance frame by frame, spawns
 * the entries that are due, and ends once the list is spent and the field is clear. Each spawn
 * moves startDistance up, so an entry's relativeDistance counts from the spawn before it.
 */
#include "stage/StageSpawnController.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "run/GamePlayController.h"
#include "run/items/ItemChest.h"
#include "run/items/StageItem.h"
#include "run/movement/StageObjectMovement.h"
#include "run/objects/Monster.h"
#include "run/objects/MonsterBoss.h"
#include "run/objects/StageObjectTypeData.h"
#include "run/states/StatableMonster.h"

namespace lf {
namespace {

struct UnitValues {
  float coin = 0.f;
  float skillPower = 0.f;
};

// A total of 100 over a weight of 40 gives 2.5 a unit; no weight gives 0 rather than a division by
// zero.
float PerWeight(float total, int weight) { return weight == 0 ? 0.f : total / static_cast<float>(weight); }

bool IsFieldClear() {
  return StageObject::IsStageObjectEmpty(
      {typeid(MonsterBoss), typeid(Monster), typeid(ItemChest), typeid(StageItem), typeid(StatableMonster)});
}

}  // namespace

StageSpawnController::StageSpawnController(GamePlayController& controller, StageSpawnRawData spawnData,
                                           float startDistance, int totalCoinToGive, float totalSkillPowerToGive)
    : gamePlayController(&controller), startDistance(startDistance), stageSpawnData(std::move(spawnData)) {
  const auto kinds = GamePlayController::GetStageObjectTypeData();
  int coinWeight = 0;
  int skillPowerWeight = 0;
  for (const StageSpawnItemData& entry : stageSpawnData.spawnList) {
    const auto row = kinds->GetData(entry.monsterType);
    coinWeight += row.unitCoinCount_Weight;
    skillPowerWeight += row.unitSkillPower_Weight;
  }
  // Kept per game, so the static getters still answer after this spawner is gone.
  PerGame<UnitValues>() = {PerWeight(static_cast<float>(totalCoinToGive), coinWeight),
                           PerWeight(totalSkillPowerToGive, skillPowerWeight)};
  // Skill power is not held to this rule: with no weight to carry it, its unit value is simply 0.
  if (totalCoinToGive != 0 && coinWeight == 0) {
    Throw(
        "StageSpawnItemData 中的金錢權重總和(currentTotalCoinWeight)為0，"
        "但此StagePattern給的金錢總量(totalCoinToGive)不為0，請檢查資料是否是正確的。");
  }
}

float StageSpawnController::GetCurrentCoinUnitValue() { return PerGame<UnitValues>().coin; }

float StageSpawnController::GetSkillPowerUnitValue() { return PerGame<UnitValues>().skillPower; }

Routine StageSpawnController::GetEnumerator(bool isMirrored) {
  // Reading the skip flag clears it, so one request ends one wave and does not carry over to the
  // next.
  while (gamePlayController->isGaming && !std::exchange(gamePlayController->isSkipMonsterLevels, false)) {
    Advance();
    if (!HasNext()) {
      if (IsFieldClear()) break;
    } else if (CanRollStageObject()) {
      // Each roll sets the relative distance back to 0, so after the first entry only those with a
      // relativeDistance of 0 or less join it in this frame.
      Rails rails{};
      while (CanRollStageObject()) RollStageObject(GetNextRollStageObjectData(), rails, isMirrored);
    } else if (StageObject::IsAllStageObjectEmpty()) {
      Advance();  // an empty field is crossed at double speed
    }
    co_await NextFrame();
  }
}

void StageSpawnController::Advance() {
  gamePlayController->currentGameDistance += Time::Delta() * StageObjectMovement::FixedWorldFallSpeed();
}

float StageSpawnController::RelativeCurrentDistance() const {
  return gamePlayController->currentGameDistance - startDistance;
}

bool StageSpawnController::CanRollStageObject() const {
  return HasNext() && GetNextRollStageObjectData().relativeDistance <= RelativeCurrentDistance();
}

const StageSpawnItemData& StageSpawnController::GetNextRollStageObjectData() const {
  // The index starts at -1 and names the latest spawn. Ask HasNext first, since at() throws past
  // the end.
  return stageSpawnData.spawnList.at(currentSpawnIndex + 1);
}

void StageSpawnController::RollStageObject(const StageSpawnItemData& entry, Rails& rails, bool isMirrored) {
  ++currentSpawnIndex;
  // Takes the distance reached, not the distance due: an entry due at 10 but spawned at 10.3 puts
  // a following one with 5 at 15.3.
  startDistance = gamePlayController->currentGameDistance;

  const float halfWidth = GamePlayController::GameSize().x;
  float x = halfWidth * entry.x;
  if (!entry.isDesignateX) {
    const int rail = ChooseRailIndex(rails);
    // The middle of the rail: a half width of 5 puts the five rails at -4, -2, 0, 2 and 4. A sixth
    // entry in the same frame finds none free and lands anywhere across the width.
    x = rail >= 0 ? 2.f * halfWidth / railCount * (static_cast<float>(rail) + 0.5f) - halfWidth
                  : halfWidth * Random::Range(-1.f, 1.f);
  }
  const auto row = GamePlayController::GetStageObjectTypeData()->GetData(entry.monsterType);
  gamePlayController->SpawnStageObject(entry, isMirrored ? -x : x, row.unitCoinCount_Weight, row.unitSkillPower_Weight);
}

int StageSpawnController::ChooseRailIndex(Rails& rails) {
  // Goes round from a random rail, so a free one is found if there is any: a start of 3 tries 3,
  // 4, 0, 1, 2.
  const int start = Random::Range(0, railCount);
  for (int k = 0; k < railCount; ++k) {
    const int rail = (start + k) % railCount;
    if (!std::exchange(rails[rail], true)) return rail;
  }
  return -1;
}

}  // namespace lf
