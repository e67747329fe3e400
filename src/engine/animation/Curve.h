// Shapes that designers key by hand: a number over time, a colour over time, and a way through space.
#pragma once

#include <initializer_list>
#include <vector>

#include "engine/core/Math.h"
#include "engine/tween/Ease.h"

namespace lf {

class ContentNode;

// A number over time, level before its first key and after its last. Without keys it is 0.
class Curve {
 public:
  struct Key {
    float time = 0.f;
    float value = 0.f;
    Ease ease = Ease::Linear;  // of the stretch that arrives at this key
  };

  Curve() = default;
  Curve(std::initializer_list<Key> keys) : Curve(std::vector<Key>(keys)) {}
  explicit Curve(std::vector<Key> keys);

  static Curve Constant(float value) { return {{0.f, value}}; }
  // From one value at time 0 to another at time 1.
  static Curve Between(float from, float to, Ease ease = Ease::Linear) { return {{0.f, from}, {1.f, to, ease}}; }

  // A number; the name of an ease, from 0 to 1; values spread evenly over 0..1; or keys [time, value, ease if any].
  static Curve Read(const ContentNode& node);

  float Evaluate(float time) const;
  bool IsEmpty() const { return keys.empty(); }
  float EndTime() const { return keys.empty() ? 0.f : keys.back().time; }
  const std::vector<Key>& Keys() const { return keys; }

 private:
  std::vector<Key> keys;
};

// A colour over time, level outside its keys. Without keys it is white.
class Gradient {
 public:
  struct Key {
    float time = 0.f;
    Color color;
  };

  Gradient() = default;
  Gradient(std::initializer_list<Key> keys) : Gradient(std::vector<Key>(keys)) {}
  explicit Gradient(std::vector<Key> keys);

  // A colour; colours spread evenly over 0..1; or keys [time, colour].
  static Gradient Read(const ContentNode& node);

  Color Evaluate(float time) const;
  bool IsEmpty() const { return keys.empty(); }
  const std::vector<Key>& Keys() const { return keys; }

 private:
  std::vector<Key> keys;
};

// A smooth line through points, walked at an even speed.
class Path {
 public:
  Path() = default;
  explicit Path(const std::vector<Vec3>& points);

  // A list of points.
  static Path Read(const ContentNode& node);

  float Length() const { return samples.empty() ? 0.f : samples.back().distance; }
  // The point after that share of the length, clamped to the ends. An empty path stays at the origin.
  Vec3 PointAt(float share) const;

 private:
  struct Sample {
    float distance;
    Vec3 point;
  };
  std::vector<Sample> samples;
};

}  // namespace lf
