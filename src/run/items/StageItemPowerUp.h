// The power-up station's row of blessings. When it is level with the hero, the hero's lane decides which one is taken.
#pragma once

#include <memory>

#include "run/items/StageItem.h"

namespace lf {

class MeditationItemDataUsage;

class StageItemPowerUp : public StageItem {
 public:
  using Items = std::vector<std::shared_ptr<MeditationItemDataUsage>>;

  Ref<SceneObject> viewerRoot;

  static void Describe(Type<StageItemPowerUp>& t);

  using StageItem::Init;
  // Lays out the offer. The station calls it before the spawn.
  void Init(Items items);
  void OnGamePlayUpdate(float deltaTime) override;
  bool ApprovedAddEffect(const EffectInfo&) override { return false; }
  // Ends the visit, also when nothing was on offer.
  void OnTriggerChoose();

  // Of `count` equal lanes across the field, from the left. Beyond an edge it is the outermost.
  static int LaneAt(float x, int count);

 private:
  bool IsOutOfPlay() const override;

  Items powerUpItems;
  std::vector<Ref<SceneObject>> viewers;
};

}  // namespace lf
