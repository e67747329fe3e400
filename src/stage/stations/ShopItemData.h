// The wares of the shop inside a run.
#pragma once

#include "stage/stations/StageStationItemData.h"

namespace lf {

class ShopItemData : public StageStationItemDataBase {
 public:
  struct ShopItemLevelData : StageStationItemLevelData {
    int price = 0;  // in the run's coins

    static void Describe(Type<ShopItemLevelData>& t);
  };

  std::vector<ShopItemLevelData> levelData;  // by the chapter's difficulty level

  static void Describe(Type<ShopItemData>& t);
};

class ShopItemDataUsage : public StageStationItemDataUsageBase {
 public:
  const ShopItemData::ShopItemLevelData& GetLevelData() const override;

 protected:
  const char* TermPrefix() const override { return "StageShop/"; }
};

class ShopItemDataGroup : public StageStationItemDataGroupBase {
 public:
  // A new offer for each row.
  std::vector<std::shared_ptr<ShopItemDataUsage>> GetDataUsage(int difficultyLevel) const {
    return UsagesAt<ShopItemDataUsage, ShopItemData>(difficultyLevel);
  }
};

}  // namespace lf
