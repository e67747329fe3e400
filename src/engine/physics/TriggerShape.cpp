#include "engine/physics/TriggerShape.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>

namespace lf {
namespace {

Vec2 Perpendicular(Vec2 v) { return {-v.y, v.x}; }

// Half the length of the shape's shadow on `axis`, times the length of the axis.
float ReachAlong(const TriggerShape& shape, Vec2 axis) {
  return std::abs(glm::dot(shape.halfWidth, axis)) + std::abs(glm::dot(shape.halfHeight, axis)) +
         shape.radius * Length(axis);
}

bool AreApartAlong(const TriggerShape& a, const TriggerShape& b, Vec2 axis) {
  return std::abs(glm::dot(b.center - a.center, axis)) > ReachAlong(a, axis) + ReachAlong(b, axis);
}

// Convex shapes that do not overlap are apart across a side of a box, or on the line from a corner to a circle.
bool HasGapFrom(const TriggerShape& a, const TriggerShape& b) {
  if (AreApartAlong(a, b, Perpendicular(a.halfWidth)) || AreApartAlong(a, b, Perpendicular(a.halfHeight))) return true;
  if (b.radius == 0.f) return false;
  const Vec2 diagonal = a.halfWidth + a.halfHeight;
  const Vec2 otherDiagonal = a.halfWidth - a.halfHeight;
  for (const Vec2& corner : {diagonal, -diagonal, otherDiagonal, -otherDiagonal}) {
    if (AreApartAlong(a, b, b.center - a.center - corner)) return true;
  }
  return false;
}

}  // namespace

Rect TriggerShape::Bounds() const {
  return Rect::FromCenter(center, 2.f * (glm::abs(halfWidth) + glm::abs(halfHeight) + radius));
}

bool TriggerShape::Overlaps(const TriggerShape& other) const {
  return !AreApartAlong(*this, other, other.center - center) && !HasGapFrom(*this, other) && !HasGapFrom(other, *this);
}

}  // namespace lf
