/*
 * Turns each station step of a stage into a routine. A pattern hands its own data to the station's
 * shared controller, then lets Visit enter the station, wait for the choice and wait for the way
 * out. The data is written before Visit is called, so that Enter finds the values of this step and
 * not those of an earlier one. Shop and milestone also run the station's recovery beside the
 * visit.
 */
#include "stage/patterns/StationPatterns.h"

#include <algorithm>

#include "app/AssetManager.h"
#include "engine/reflect/Type.h"
#include "progression/chapters/ChapterDataBase.h"
#include "progression/chapters/ChapterDifficultySetting.h"
#include "run/GamePlayController.h"
#include "stage/NodeStage.h"
#include "stage/stations/ExtraBonusController.h"
#include "stage/stations/MonsterAltarController.h"
#include "stage/stations/PowerUpController.h"
#include "stage/stations/ShopController.h"

namespace lf {
namespace {

// StagePatternBlessing is not in the list, as it only serves as the shared base of two patterns
// that are.
const RegisterTypes<StagePatternShop, StagePatternMeditation, StagePatternExtraBonus, StagePatternMileStone,
                    StagePatternMonsterAltar>
    registered;

// There are two waits because a visit ends in two stages. isInStation falls when the player has
// finished, Leave then starts the way out, and the step is over only when isInStationView has
// fallen too.
Routine Visit(Ref<StageStation> station) {
  station->Enter();
  co_await While([station] { return station->isInStation; });
  station->Leave();
  co_await While([station] { return station->isInStationView; });
}

Routine VisitWhile(Routine recovery, Ref<StageStation> station) {
  TaskExecutor both;
  both.Add(std::move(recovery));
  both.Add(Visit(station));
  co_await both.RunToEnd();
}

}  // namespace

void StagePatternShop::Describe(Type<StagePatternShop>& t) {
  t.Base<StagePatternBase>().Field("ItemGroupData", &StagePatternShop::ItemGroupData);
}

// The size is checked as well as the entries, so an empty or short list fails just as one with a
// null group does.
bool StagePatternShop::IsDataValid() const {
  return ItemGroupData.size() == ShopController::kSlotCount && std::ranges::count(ItemGroupData, nullptr) == 0;
}

// The cast keeps the fraction that the rounding up needs. A unit of 12 gives 24 / 5 = 4.8, so 5
// steps and 25 coins; a unit of 10 gives exactly 4 steps and 20 coins.
int StagePatternShop::AdMoney(int giveCoinUnit) { return CeilToInt(static_cast<float>(giveCoinUnit) * 2.f / 5.f) * 5; }

Routine StagePatternShop::GetEnumerator(NodeStage& node) {
  GamePlayController::Instance().LockPauseButton(false);
  ShopController& shop = ShopController::Instance();
  shop.ItemGroupData = ItemGroupData;
  shop.adChestCoin = AdMoney(node.Chapter().DifficultyDetail().giveCoinUnit);
  return VisitWhile(shop.StageRecover(), &shop);
}

void StagePatternBlessing::Describe(Type<StagePatternBlessing>& t) {
  t.Base<StagePatternBase>().Field("itemDataAddress", &StagePatternBlessing::itemDataAddress);
}

std::shared_ptr<MeditationItemDataGroup> StagePatternBlessing::ItemData() const {
  return AssetManager::GetAsset<MeditationItemDataGroup>(itemDataAddress);
}

Routine StagePatternMeditation::GetEnumerator(NodeStage&) {
  PowerUpController& station = PowerUpController::Instance();
  station.itemData = ItemData();
  station.SpawnPowerUp();
  return Visit(&station);
}

Routine StagePatternExtraBonus::GetEnumerator(NodeStage&) {
  GamePlayController::Instance().LockPauseButton(false);
  ExtraBonusController& station = ExtraBonusController::Instance();
  station.group = ItemData();
  return Visit(&station);
}

void StagePatternMileStone::Describe(Type<StagePatternMileStone>& t) {
  t.Base<StagePatternBase>()
      .Field("chestSettingId", &StagePatternMileStone::chestSettingId)
      .Field("isShowVictory", &StagePatternMileStone::isShowVictory)
      .Field("chooseItem", &StagePatternMileStone::chooseItem);
}

Routine StagePatternMileStone::GetEnumerator(NodeStage&) {
  GamePlayController::Instance().LockPauseButton(false);
  MileStoneController& station = MileStoneController::Instance();
  // Nothing is copied from the pattern to the station here, unlike in the other patterns.
  return VisitWhile(station.StageRecover(), &station);
}

void StagePatternMonsterAltar::Describe(Type<StagePatternMonsterAltar>& t) {
  t.Base<StagePatternBase>().Field("randomItemData", &StagePatternMonsterAltar::randomItemData);
}

bool StagePatternMonsterAltar::IsDataValid() const { Throw("StagePatternMonsterAltar 目前不應該被使用"); }

Routine StagePatternMonsterAltar::GetEnumerator(NodeStage&) {
  GamePlayController::Instance().LockPauseButton(true);
  MonsterAltarController& station = MonsterAltarController::Instance();
  station.randomItemData = randomItemData;
  return Visit(&station);
}

}  // namespace lf
