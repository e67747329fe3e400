// What a wave spawns: layouts of numbered places, and the kinds that take those places.
#pragma once

#include "data/QueryableData.h"
#include "run/objects/StageObjectEnum.h"

namespace lf {

class ContentNode;

struct StageSpawnItemData {
  float relativeDistance = 0.f;  // after the spawn before it
  bool isDesignateX = false;     // else it takes a free rail
  float x = 0.f;                 // -1 is the left edge of the field, 1 the right
  StageObjectEnum monsterType{};
};

struct StageSpawnRawData {
  std::vector<StageSpawnItemData> spawnList;
};

// A layout. In content a place is `[gap, group]`, or `[gap, group, x]`.
class StageObjectGroupPositionData : public QueryableData {
 public:
  struct StageObjectGroupPositionItemData {
    float relativeDistance = 0.f;
    bool isDesignateX = false;
    float x = 0.f;
    int groupIndex = 0;

    static StageObjectGroupPositionItemData Read(const ContentNode& node);
    StageSpawnItemData ConvertToStageSpawnItemData(StageObjectEnum monsterType) const {
      return {relativeDistance, isDesignateX, x, monsterType};
    }
  };

  std::vector<StageObjectGroupPositionItemData> data;

  static void Describe(Type<StageObjectGroupPositionData>& t);
};

class StageSpawnableBase : public QueryableData {
 public:
  // Drawn anew at each call. Throws when the data cannot give a list.
  virtual StageSpawnRawData GetStageSpawnData() const = 0;
};

// One of several layouts, drawn at random.
class StagePatternData : public StageSpawnableBase {
 public:
  struct GroupPositionTypeData {
    StageObjectEnum monsterType{};

    static void Describe(Type<GroupPositionTypeData>& t);
  };

  std::vector<std::shared_ptr<StageObjectGroupPositionData>> groupPositionDataList;
  std::vector<GroupPositionTypeData> groupPositionTypeList;  // by a place's group

  static void Describe(Type<StagePatternData>& t);

  StageSpawnRawData GetStageSpawnData() const override;
  // Lists one draw.
  std::string ToString() const;
};

// The drawn layout several times over.
class RepeatStagePatternData : public StagePatternData {
 public:
  int repeatTime = 1;
  int repeatInterval = 0;  // distance added before each round, the first too

  static void Describe(Type<RepeatStagePatternData>& t);

  StageSpawnRawData GetStageSpawnData() const override;
};

}  // namespace lf
