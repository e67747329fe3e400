// The idle star-dust generator.
#pragma once

#include "foundation/SceneSingleton.h"

namespace lf {

// TODO: production, collecting and upgrades.
class GeneratorSystem : public SceneSingleton<GeneratorSystem> {
 public:
  void Init() {}
};

}  // namespace lf
