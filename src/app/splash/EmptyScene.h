// For a port whose first scene must be a bare one: it loads the splash scene in its place.
#pragma once

#include "engine/scene/Component.h"

namespace lf {

class EmptyScene : public Component {
 private:
  void OnStarted() override;
};

}  // namespace lf
