// Presents prizes that have been granted.
#pragma once

#include "foundation/SceneSingleton.h"

namespace lf {

struct PrizeResult;

// TODO: the toast and the reward pages.
class RewardViewManager : public SceneSingleton<RewardViewManager> {
 public:
  void Init() {}
  // A toast that starts at a point of the screen, in pixels.
  void ShowSimpleGetReward(const PrizeResult& /*prizeResult*/, Vec3 /*startPosition*/) {}
};

}  // namespace lf
