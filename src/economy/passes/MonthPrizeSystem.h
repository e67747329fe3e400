// The daily prizes of the monthly pass.
#pragma once

#include "foundation/SceneSingleton.h"

namespace lf {

// TODO: the pass and its prizes.
class MonthPrizeSystem : public SceneSingleton<MonthPrizeSystem> {
 public:
  void Init() {}
};

}  // namespace lf
