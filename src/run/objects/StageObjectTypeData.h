// The table that gives each kind of stage object its template and its share of a wave's rewards.
#pragma once

#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "run/objects/StageObjectEnum.h"

namespace lf {

class ContentNode;
class SceneObject;

class StageObjectTypeData : public Asset {
 public:
  struct StageObjectTypeItemData {
    StageObjectEnum index{};
    std::string name;  // a label for designers
    Ref<SceneObject> objectTemplate;
    int unitCoinCount_Weight = 0;
    int unitSkillPower_Weight = 0;

    static void Describe(Type<StageObjectTypeItemData>& t);
  };

  std::vector<StageObjectTypeItemData> data;

  static void Describe(Type<StageObjectTypeData>& t);
  void OnRead(const ContentNode& node);

  // A kind without a row has no template and weights of 0.
  StageObjectTypeItemData GetData(StageObjectEnum kind) const;
  StageObjectTypeItemData operator[](StageObjectEnum kind) const { return GetData(kind); }
};

}  // namespace lf
