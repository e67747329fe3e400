// The player's chests and the keys that open them.
#pragma once

#include "foundation/SceneSingleton.h"

namespace lf {

// TODO: the chest stack, opening, and keys that come back with time.
class ChestSystem : public SceneSingleton<ChestSystem> {
 public:
  void Init() {}
  bool CanGetNewChest() const { return false; }
  void GetNewChestById(const std::string& /*settingId*/) {}
};

}  // namespace lf
