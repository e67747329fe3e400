// The game's one source of chance. The same seed gives the same draws with every compiler and library.
#pragma once

#include <cstdint>

#include "engine/core/Math.h"

namespace lf {

// A sequence of its own, for looks (particles, shakes) that must not disturb the draws of the rules.
class RandomStream {
 public:
  explicit RandomStream(uint64_t seed = 0) : state(seed) {}

  uint32_t Next();
  // The upper bound is never drawn; an empty range gives `low`.
  int Range(int low, int high);
  // Both bounds can be drawn.
  float Range(float low, float high) { return LerpUnclamped(low, high, Value()); }
  float Value();
  Vec2 InsideUnitCircle();
  Vec3 InsideUnitSphere();

 private:
  uint64_t state;
};

namespace Random {

RandomStream& Stream();
inline void Seed(uint64_t seed) { Stream() = RandomStream(seed); }
inline int Range(int low, int high) { return Stream().Range(low, high); }
inline float Range(float low, float high) { return Stream().Range(low, high); }
// 0 to 1, both included.
inline float Value() { return Stream().Value(); }
inline Vec2 InsideUnitCircle() { return Stream().InsideUnitCircle(); }
inline Vec3 InsideUnitSphere() { return Stream().InsideUnitSphere(); }

}  // namespace Random
}  // namespace lf
