// The idle star-dust generator.
#pragma once

#include "foundation/SceneSingleton.h"

namespace lf {

// TODO: production, collecting and upgrades.
class GeneratorSystem : public SceneSingleton<GeneratorSystem> {
 public:
  void Init() {}
  // From 0 to 1, which is full.
  float CurrentProgress() const { return 0.f; }
  // TODO: offer a full generator's prize, and wait for the dialog.
  Routine ShowPrompt() { return {}; }
};

}  // namespace lf
