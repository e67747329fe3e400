// The steps of a stage that visit a station.
#pragma once

#include "stage/StagePatternBase.h"
#include "stage/stations/MileStoneController.h"

namespace lf {

class MeditationItemDataGroup;
class ShopItemDataGroup;

class StagePatternShop : public StagePatternBase {
 public:
  std::vector<std::shared_ptr<ShopItemDataGroup>> ItemGroupData;  // one for each slot

  static void Describe(Type<StagePatternShop>& t);
  RoadNodeType GetRoadNodeType() const override { return RoadNodeType::Shop; }
  EnvironmentSymbol GetEnvironmentSymbol() const override { return EnvironmentSymbol::Shop; }
  bool IsDataValid() const override;

  // The coins in the shop's chest: twice a wave's pay, rounded up to fives.
  static int AdMoney(int giveCoinUnit);

 protected:
  Routine GetEnumerator(NodeStage& node) override;
};

// A pattern that offers from a group of blessings.
class StagePatternBlessing : public StagePatternBase {
 public:
  std::string itemDataAddress;  // one of the groups that the asset manager preloads

  static void Describe(Type<StagePatternBlessing>& t);
  bool IsDataValid() const override { return !itemDataAddress.empty(); }
  std::shared_ptr<MeditationItemDataGroup> ItemData() const;
};

// Leads to the power-up station.
class StagePatternMeditation : public StagePatternBlessing {
 public:
  RoadNodeType GetRoadNodeType() const override { return RoadNodeType::Meditation; }
  EnvironmentSymbol GetEnvironmentSymbol() const override { return EnvironmentSymbol::Meditation; }

 protected:
  Routine GetEnumerator(NodeStage& node) override;
};

class StagePatternExtraBonus : public StagePatternBlessing {
 public:
  RoadNodeType GetRoadNodeType() const override { return RoadNodeType::ExtraBonus; }
  EnvironmentSymbol GetEnvironmentSymbol() const override { return EnvironmentSymbol::ExtraBonus; }

 protected:
  Routine GetEnumerator(NodeStage& node) override;
};

// The station reads these from the running node.
class StagePatternMileStone : public StagePatternBase {
 public:
  std::string chestSettingId;
  bool isShowVictory = true;
  MileStoneController::ChooseResult chooseItem = MileStoneController::ChooseResult::None;

  static void Describe(Type<StagePatternMileStone>& t);
  RoadNodeType GetRoadNodeType() const override { return RoadNodeType::Milestone; }
  EnvironmentSymbol GetEnvironmentSymbol() const override { return EnvironmentSymbol::Milestone; }
  bool IsDataValid() const override { return true; }

 protected:
  Routine GetEnumerator(NodeStage& node) override;
};

class StagePatternMonsterAltar : public StagePatternBase {
 public:
  std::shared_ptr<DataGroup> randomItemData;

  static void Describe(Type<StagePatternMonsterAltar>& t);
  // Throws: the altar has nothing to give, so no chapter may use it.
  bool IsDataValid() const override;

 protected:
  Routine GetEnumerator(NodeStage& node) override;
};

}  // namespace lf
