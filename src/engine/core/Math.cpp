/*
 * Stateless float helpers that settle the edge cases of colours, rectangles, numbers and
 * rotations. Rectangle overlap is decided by intersecting, ping-pong and Euler angles are wrapped
 * by Repeat, and rotation axes go through the same normalising as vectors. Bad colour text gives
 * an empty optional, while degenerate vectors and NaN casts give zero.
 */
#include "engine/core/Math.h"

#include <charconv>
#include <glm/gtc/quaternion.hpp>
#include <limits>

namespace lf {
namespace {

constexpr float kVectorTolerance = 1e-5f;

// Vectors no longer than the tolerance become zero, which avoids dividing by zero or blowing up
// rounding noise.
template <class V>
V NormalizedOrZero(V v) {
  const float length = Length(v);
  return length > kVectorTolerance ? v / length : V(0.f);
}

}  // namespace

std::optional<Color> Color::FromHex(std::string_view text) {
  if (!text.starts_with('#')) return std::nullopt;
  text.remove_prefix(1);
  if (text.size() != 3 && text.size() != 4 && text.size() != 6 && text.size() != 8) return std::nullopt;

  // Short forms use one digit per channel: "#F80" gives 15/15, 8/15 and 0/15, and alpha keeps its
  // preset 1.
  const size_t digits = text.size() > 4 ? 2 : 1;
  float channels[4] = {1.f, 1.f, 1.f, 1.f};
  for (size_t i = 0; i * digits < text.size(); ++i) {
    const char* begin = text.data() + i * digits;
    unsigned value = 0;
    // Comparing the end pointer also rejects a half-valid pair such as "1G", where parsing stops
    // early.
    if (std::from_chars(begin, begin + digits, value, 16).ptr != begin + digits) return std::nullopt;
    channels[i] = static_cast<float>(value) / (digits == 2 ? 255.f : 15.f);
  }
  return Color{channels[0], channels[1], channels[2], channels[3]};
}

// The upper edges are excluded, so a point on the border of two adjoining rectangles belongs to
// one of them.
bool Rect::Contains(Vec2 point) const {
  const Vec2 max = Max();
  return point.x >= min.x && point.x < max.x && point.y >= min.y && point.y < max.y;
}

bool Rect::Overlaps(const Rect& other) const { return !Intersection(other).IsEmpty(); }

Rect Rect::Intersection(const Rect& other) const {
  const Vec2 low = glm::max(min, other.min);
  // The outer max keeps the size from going negative: disjoint or merely touching rectangles give
  // an empty one.
  return FromMinMax(low, glm::max(low, glm::min(Max(), other.Max())));
}

int TruncateToInt(float value) {
  using Limits = std::numeric_limits<int>;
  if (std::isnan(value)) return 0;
  // As a float the int maximum rounds up to 2^31, so equality must saturate too.
  if (value >= static_cast<float>(Limits::max())) return Limits::max();
  if (value <= static_cast<float>(Limits::min())) return Limits::min();
  return static_cast<int>(value);
}

// Repeat(-30, 360) is 330. A tiny negative value can round to `length` itself.
float Repeat(float value, float length) { return Clamp(value - std::floor(value / length) * length, 0.f, length); }

// With length 3, a value of 4 has passed the top by 1 and gives 2.
float PingPong(float value, float length) { return length - std::abs(Repeat(value, length * 2.f) - length); }

float MoveTowards(float current, float target, float maxStep) {
  return std::abs(target - current) <= maxStep ? target : current + Sign(target - current) * maxStep;
}

Vec3 MoveTowards(Vec3 current, Vec3 target, float maxStep) {
  const float distance = Distance(current, target);
  return distance <= maxStep || distance == 0.f ? target : current + (target - current) / distance * maxStep;
}

// The tolerance grows with the larger magnitude, about 0.001 at 1000, so near zero the test is
// almost exact.
bool Approximately(float a, float b) {
  return std::abs(a - b) <= std::max(1e-6f * std::max(std::abs(a), std::abs(b)), std::numeric_limits<float>::min());
}

bool Approximately(Vec2 a, Vec2 b) { return Distance(a, b) < kVectorTolerance; }
bool Approximately(Vec3 a, Vec3 b) { return Distance(a, b) < kVectorTolerance; }

Vec2 Normalized(Vec2 v) { return NormalizedOrZero(v); }
Vec3 Normalized(Vec3 v) { return NormalizedOrZero(v); }

Quat AngleAxis(float degrees, Vec3 axis) { return glm::angleAxis(degrees * kDegToRad, Normalized(axis)); }

Quat FromEuler(Vec3 degrees) {
  const Quat roll = AngleAxis(degrees.z, {0.f, 0.f, 1.f});
  if (degrees.x == 0.f && degrees.y == 0.f) return roll;
  // The rightmost factor acts first: z, then x, then y.
  return AngleAxis(degrees.y, {0.f, 1.f, 0.f}) * AngleAxis(degrees.x, {1.f, 0.f, 0.f}) * roll;
}

Vec3 ToEuler(Quat rotation) {
  const glm::mat3 m = glm::mat3_cast(rotation);
  // Rounding can push the sine just past 1, where asin would give NaN.
  const float sinX = Clamp(-m[2][1], -1.f, 1.f);
  // With x near 90 degrees either way, y and z turn about the same axis, so the whole turn is
  // given to y and z becomes 0.
  const bool isGimbalLocked = std::abs(sinX) > 0.99999f;
  const Vec3 radians = isGimbalLocked
                           ? Vec3(std::asin(sinX), std::atan2(-m[0][2], m[0][0]), 0.f)
                           : Vec3(std::asin(sinX), std::atan2(m[2][0], m[2][2]), std::atan2(m[0][1], m[1][1]));
  const Vec3 degrees = radians * kRadToDeg;
  return {Repeat(degrees.x, 360.f), Repeat(degrees.y, 360.f), Repeat(degrees.z, 360.f)};
}

}  // namespace lf
