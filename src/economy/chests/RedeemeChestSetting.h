// The cycle of chests that are offered after a run. The place in it is saved, so it goes on after a restart.
#pragma once

#include <string>
#include <vector>

#include "engine/assets/Asset.h"

namespace lf {

class RedeemeChestSetting : public Asset {
 public:
  std::vector<std::string> chestIdList;
  int currentListIndex = 0;  // the one last offered

  static void Describe(Type<RedeemeChestSetting>& t);

  // Empty when the list is.
  std::string GetNextRedeemeChestId();
};

}  // namespace lf
