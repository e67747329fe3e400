// Counts the crowns that the player collects.
#pragma once

#include "foundation/SceneSingleton.h"

namespace lf {

// TODO: the count and its chest.
class CrownCollectSystem : public SceneSingleton<CrownCollectSystem> {
 public:
  void Init() {}
};

}  // namespace lf
