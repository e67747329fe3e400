// Presents prizes that have been granted.
#pragma once

#include "foundation/SceneSingleton.h"

namespace lf {

// TODO: the toast and the reward pages.
class RewardViewManager : public SceneSingleton<RewardViewManager> {
 public:
  void Init() {}
};

}  // namespace lf
