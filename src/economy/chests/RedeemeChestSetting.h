// The cycle of chests that are offered after a run.
#pragma once

#include <string>

#include "engine/assets/Asset.h"

namespace lf {

// TODO: the list and the stored place in it.
class RedeemeChestSetting : public Asset {
 public:
  std::string GetNextRedeemeChestId() { return {}; }
};

}  // namespace lf
