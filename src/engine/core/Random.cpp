/*
 * Draws numbers and points from a 64-bit state that each Next() advances, so the order of calls
 * decides the results. Stream() hands out the stream that lasts for one game.
 */
#include "engine/core/Random.h"

#include "engine/core/PerGame.h"

namespace lf {

// SplitMix64.
uint32_t RandomStream::Next() {
  uint64_t z = state += 0x9e3779b97f4a7c15;
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9;
  z = (z ^ (z >> 27)) * 0x94d049bb133111eb;
  return static_cast<uint32_t>((z ^ (z >> 31)) >> 32);
}

int RandomStream::Range(int low, int high) {
  if (high <= low) return low;
  // Subtracting in 64 bits keeps a span wider than an int from overflowing. For Range(0, 6), a
  // draw of 0x80000000 gives 3.
  const auto span = static_cast<uint64_t>(int64_t{high} - low);
  return static_cast<int>(low + static_cast<int64_t>(Next() * span >> 32));
}

float RandomStream::Value() {
  constexpr uint32_t kLargestExactFloat = (1 << 24) - 1;
  return static_cast<float>(Next() >> 8) / kLargestExactFloat;
}

Vec2 RandomStream::InsideUnitCircle() {
  while (true) {
    // The braces fix the order of the draws, x before y.
    const Vec2 point{Range(-1.f, 1.f), Range(-1.f, 1.f)};
    if (Length(point) <= 1.f) return point;
  }
}

Vec3 RandomStream::InsideUnitSphere() {
  while (true) {
    const Vec3 point{Range(-1.f, 1.f), Range(-1.f, 1.f), Range(-1.f, 1.f)};
    if (Length(point) <= 1.f) return point;
  }
}

RandomStream& Random::Stream() { return PerGame<RandomStream>(); }

}  // namespace lf
