// A blessing that the power-up, meditation and extra-bonus stations offer.
#pragma once

#include <memory>

#include "data/QueryableData.h"
#include "run/visuals/ParticleType.h"

namespace lf {

class SceneObject;

// TODO: its id, texts, icon and the effects of each level.
class MeditationItemData : public QueryableData {
 public:
  Ref<SceneObject> viewObject;  // stands for it in the power-up row
  ParticleType pickParticleType = ParticleType::None;
};

// TODO: the level at which it is offered.
class MeditationItemDataUsage {
 public:
  std::shared_ptr<MeditationItemData> meditationItemData;
};

}  // namespace lf
