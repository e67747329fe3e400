// The thirty-day battle pass.
#pragma once

#include "foundation/SceneSingleton.h"

namespace lf {

// TODO: seasons, points and prizes.
class BattlePassSystem : public SceneSingleton<BattlePassSystem> {
 public:
  bool specialPass = false;

  void Init() {}
  bool IsAnyReward() const { return false; }
};

}  // namespace lf
