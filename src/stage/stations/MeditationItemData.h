// The blessings that the power-up, meditation and extra-bonus stations offer.
#pragma once

#include "run/visuals/ParticleType.h"
#include "stage/stations/StageStationItemData.h"

namespace lf {

class SceneObject;

class MeditationItemData : public StageStationItemDataBase {
 public:
  using MeditationItemLevelData = StageStationItemLevelData;

  Ref<SceneObject> viewObject;  // stands for it in the power-up row
  ParticleType pickParticleType = ParticleType::None;
  std::shared_ptr<Sprite> effectTexture;  // the big icon, once it is taken
  bool isShowDescription = true;          // at the meditation station
  bool isShowInBlessInfo = true;
  std::vector<MeditationItemLevelData> levelData;

  static void Describe(Type<MeditationItemData>& t);
};

class MeditationItemDataUsage : public StageStationItemDataUsageBase {
 public:
  const MeditationItemData& GetMeditationItemData() const { return static_cast<MeditationItemData&>(*itemData); }
  const MeditationItemData::MeditationItemLevelData& GetLevelData() const override;

 protected:
  const char* TermPrefix() const override { return "Meditation/"; }
};

using Blessings = std::vector<std::shared_ptr<MeditationItemDataUsage>>;

class MeditationItemDataGroup : public StageStationItemDataGroupBase {
 public:
  // A new offer for each row.
  Blessings GetDataUsage(int difficultyLevel) const {
    return UsagesAt<MeditationItemDataUsage, MeditationItemData>(difficultyLevel);
  }
};

}  // namespace lf
