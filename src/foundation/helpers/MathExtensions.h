// Directions and angles in the plane of play, in degrees counter-clockwise from +x; and mapping one range to another.
#pragma once

#include "engine/core/Enum.h"
#include "engine/core/Math.h"

namespace lf {

namespace Vector2Extension {

LF_ENUM(CovertMethod, xy, xz, yz);

// Each coordinate from -1 to 1.
Vec2 RandomInSqaure();
Vec2 RandomOnCircle();
Vec2 Rotate(Vec2 v, float degrees);
Vec2 FromVector3(Vec3 v, CovertMethod method);
// From 0 up to 360; 0 for the zero vector.
float ToAngle(Vec2 vector);
Vec2 FromAngle(float angle);

}  // namespace Vector2Extension

namespace QVFloatExtension {

// Not clamped.
constexpr float Remap(float value, float from1, float to1, float from2, float to2) {
  return (value - from1) / (to1 - from1) * (to2 - from2) + from2;
}

}  // namespace QVFloatExtension
}  // namespace lf
