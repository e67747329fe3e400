// Decides when an offer is shown on the home page.
#pragma once

#include "foundation/SceneSingleton.h"

namespace lf {

// TODO: the promotions.
class PromotePageManager : public SceneSingleton<PromotePageManager> {
 public:
  void Init() {}
};

}  // namespace lf
