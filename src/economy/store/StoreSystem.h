// Holds the store items and renews their groups.
#pragma once

#include "foundation/SceneSingleton.h"

namespace lf {

// TODO: the items and the refresh groups.
class StoreSystem : public SceneSingleton<StoreSystem> {
 public:
  void Init() {}
};

}  // namespace lf
