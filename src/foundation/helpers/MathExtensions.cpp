/*
 * Plane vectors from random numbers, angles and 3D vectors; FromAngle supplies the unit vectors
 * that the random direction and Rotate build on.
 */
#include "foundation/helpers/MathExtensions.h"

#include "engine/core/Random.h"

namespace lf::Vector2Extension {

Vec2 RandomInSqaure() { return {Random::Range(-1.f, 1.f), Random::Range(-1.f, 1.f)}; }

Vec2 RandomOnCircle() { return FromAngle(Random::Range(0.f, 360.f)); }

// Multiplies by the unit vector of the angle: (1, 0) turned by 90 becomes (0, 1).
Vec2 Rotate(Vec2 v, float degrees) {
  const Vec2 turn = FromAngle(degrees);
  return {v.x * turn.x - v.y * turn.y, v.x * turn.y + v.y * turn.x};
}

Vec2 FromVector3(Vec3 v, CovertMethod method) {
  switch (method) {
    case CovertMethod::xy: return {v.x, v.y};
    case CovertMethod::xz: return {v.x, v.z};
    case CovertMethod::yz: return {v.y, v.z};
  }
  return {};
}

// Takes the angle's size and mirrors it below the x axis: (0, -1) gives 90, then 270.
float ToAngle(Vec2 vector) {
  if (Length(vector) == 0.f) return 0.f;
  const float degrees = std::abs(std::atan2(vector.y, vector.x)) * kRadToDeg;
  return vector.y < 0.f ? 360.f - degrees : degrees;
}

Vec2 FromAngle(float angle) { return {std::cos(angle * kDegToRad), std::sin(angle * kDegToRad)}; }

}  // namespace lf::Vector2Extension
