// A collider as it stands in the world: a circle, or a box that may be turned and sheared.
#pragma once

#include "engine/core/Math.h"

namespace lf {

struct TriggerShape {
  Vec2 center{0.f};
  // From the centre of a box to the middles of two sides.
  Vec2 halfWidth{0.f};
  Vec2 halfHeight{0.f};
  float radius = 0.f;  // 0 for a box

  Rect Bounds() const;
  // Shapes that only touch overlap too.
  bool Overlaps(const TriggerShape& other) const;
};

}  // namespace lf
