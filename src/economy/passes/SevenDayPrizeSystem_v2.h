// The login prizes of seven days.
#pragma once

#include "foundation/SceneSingleton.h"

namespace lf {

// TODO: the days and their prizes.
class SevenDayPrizeSystem_v2 : public SceneSingleton<SevenDayPrizeSystem_v2> {
 public:
  void Init() {}
  bool IsSystemStart() const { return false; }
};

}  // namespace lf
