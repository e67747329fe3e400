// The road of rewards along the main chapters.
#pragma once

#include "foundation/SceneSingleton.h"

namespace lf {

// TODO: the steps and claiming them.
class HeroRoadSystem : public SceneSingleton<HeroRoadSystem> {
 public:
  void Init() {}
};

}  // namespace lf
