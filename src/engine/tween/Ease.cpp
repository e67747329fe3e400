/*
 * Computes eased progress from a table of "in" curves, one row for each run of three names in the
 * enumeration. Row and variant both come from a value's place in the enumeration, so table and
 * names must keep the same order. The clamped form settles the ends and leaves the rest to the
 * unclamped one.
 */
#include "engine/tween/Ease.h"

#include <array>
#include <cmath>

#include "engine/core/Math.h"

namespace lf {
namespace {

constexpr float kBackOvershoot = 1.70158f;
constexpr float kElasticPeriod = 0.3f;

float Sine(float t) { return 1.f - std::cos(t * kPi / 2.f); }
float Quad(float t) { return t * t; }
float Cubic(float t) { return t * t * t; }
float Quart(float t) { return Quad(Quad(t)); }
float Quint(float t) { return Quart(t) * t; }
float Expo(float t) { return std::exp2(10.f * (t - 1.f)); }
float Circ(float t) { return 1.f - std::sqrt(1.f - t * t); }

float ElasticWith(float t, float period) { return Expo(t) * std::cos((t - 1.f) * 2.f * kPi / period); }
float Elastic(float t) { return ElasticWith(t, kElasticPeriod); }
float SlowElastic(float t) { return ElasticWith(t, kElasticPeriod * 1.5f); }

float BackWith(float t, float overshoot) { return t * t * ((overshoot + 1.f) * t - overshoot); }
float Back(float t) { return BackWith(t, kBackOvershoot); }
float DeepBack(float t) { return BackWith(t, kBackOvershoot * 1.525f); }

// Four parabolas, each a quarter as high as the next.
float Bounce(float t) {
  // Runs backwards, as this is the "in" shape: t = 1 gives x = 0 and the value 1. Neighbouring
  // arcs meet at 0, as at x = 2, where 0.25 - 0.5² and 0.0625 - 0.25² agree.
  const float x = (1.f - t) * 2.75f;
  if (x < 1.f) return 1.f - Quad(x);
  if (x < 2.f) return 0.25f - Quad(x - 1.5f);
  if (x < 2.5f) return 0.0625f - Quad(x - 2.25f);
  return 0.015625f - Quad(x - 2.625f);
}

// A family is given by its "in" shape; "out" mirrors it, and "in-out" joins two halves.
struct Family {
  float (*in)(float);
  // Serves both halves of "in-out". It may differ from `in`, as with the longer period of Elastic.
  float (*half)(float);
};

// In the order of the enumeration.
constexpr auto kFamilies = std::to_array<Family>({{Sine, Sine},
                                                  {Quad, Quad},
                                                  {Cubic, Cubic},
                                                  {Quart, Quart},
                                                  {Quint, Quint},
                                                  {Expo, Expo},
                                                  {Circ, Circ},
                                                  {Elastic, SlowElastic},
                                                  {Back, DeepBack},
                                                  {Bounce, Bounce}});

}  // namespace

float Eased(Ease ease, float progress) {
  // Written as a negation so that NaN gives 0 too.
  if (!(progress > 0.f)) return 0.f;
  return progress >= 1.f ? 1.f : EasedUnclamped(ease, progress);
}

float EasedUnclamped(Ease ease, float progress) {
  // Keeps the ends exact for shapes that miss them: Expo gives about 0.001 at 0.
  if (ease == Ease::Linear || progress == 0.f || progress == 1.f) return progress;
  if (ease == Ease::Step) return progress < 1.f ? 0.f : 1.f;

  // InOutQuad lies 5 after InSine, so it takes row 1 and variant 2.
  const auto index = static_cast<size_t>(ease) - static_cast<size_t>(Ease::InSine);
  const Family& family = kFamilies.at(index / 3);
  if (index % 3 == 0) return family.in(progress);
  if (index % 3 == 1) return 1.f - family.in(1.f - progress);
  // InOutQuad gives Quad(0.5) / 2 = 0.125 at 0.25, and 1 - 0.125 = 0.875 at 0.75.
  return progress < 0.5f ? family.half(2.f * progress) / 2.f : 1.f - family.half(2.f - 2.f * progress) / 2.f;
}

}  // namespace lf
