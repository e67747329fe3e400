// Base of components that move themselves in every frame.
#pragma once

#include "engine/scene/Transform.h"

namespace lf {

class TransformCacheBase : public Component {
 public:
  // Costs no look-up: the object keeps its transform at hand.
  Transform& TransformCache() const { return GetTransform(); }
};

}  // namespace lf
