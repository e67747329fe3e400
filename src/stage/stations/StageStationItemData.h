// What the stations offer: design rows with a record for each level, their groups, and an offer of a row at a level.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/QueryableData.h"
#include "effects/EffectInfo.h"

namespace lf {

class Hero;
class Sprite;

class StageStationItemDataBase : public QueryableData {
 public:
  std::string id;
  std::shared_ptr<Sprite> image;
  std::string title;  // a term key under the station's prefix
  bool hideInOwnedList = false;

  static void Describe(Type<StageStationItemDataBase>& t);
  std::string GetID() const override { return id; }
};

struct StageStationItemLevelData {
  std::vector<EffectInfo> effects;
  // Term keys. Without a description, each effect states its own value.
  std::string titleSuffix;
  std::string description;

  static void Describe(Type<StageStationItemLevelData>& t);
};

// One offer. Two offers of the same row are still two: each goes by its own object.
class StageStationItemDataUsageBase {
 public:
  std::shared_ptr<StageStationItemDataBase> itemData;
  int level = 1;  // from 1

  virtual ~StageStationItemDataUsageBase() = default;

  std::string GetID() const { return itemData->id; }
  // Throws when the row has no record for the level.
  virtual const StageStationItemLevelData& GetLevelData() const = 0;
  std::string LocalizedTitle() const;
  std::string LocalizedDescription() const;
  // The same, with each whole stat that the hero's ratios scale (health, attack) told as what it adds to this hero's
  // stat now: a cake of +31 health gives a hero with +7 % health 33 or 34, as the rounding falls, and says which.
  std::string LocalizedDescriptionFor(const Hero& hero) const;

 protected:
  virtual const char* TermPrefix() const = 0;
  size_t LevelIndex(size_t levelCount) const;

 private:
  std::string DescriptionOf(const std::vector<EffectInfo>& effects) const;
};

using StationOffers = std::vector<std::shared_ptr<StageStationItemDataUsageBase>>;

class StageStationItemDataGroupBase : public QueryableData {
 public:
  std::vector<std::shared_ptr<StageStationItemDataBase>> data;

  static void Describe(Type<StageStationItemDataGroupBase>& t);
  using QueryableData::GetData;
  Rows GetData() const override { return RowsOf(data); }

 protected:
  template <class Usage, class Item>
  std::vector<std::shared_ptr<Usage>> UsagesAt(int level) const {
    std::vector<std::shared_ptr<Usage>> usages;
    for (const auto& row : data) {
      Usage& usage = *usages.emplace_back(std::make_shared<Usage>());
      usage.itemData = std::dynamic_pointer_cast<Item>(row);
      usage.level = level;
    }
    return usages;
  }
};

class MonsterAltarItemData : public StageStationItemDataBase {
 public:
  std::string description;  // a term key

  static void Describe(Type<MonsterAltarItemData>& t);
};

}  // namespace lf
