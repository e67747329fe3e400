/*
 * Back and elastic easing with adjustable strength, built on two helpers, BackShape and Swing. The
 * in, out and in-out forms differ in how they mirror, halve and offset these, and both halves of
 * an in-out form meet at b + c / 2.
 */
#include "foundation/easing/EaseImplement.h"

#include <cmath>

namespace lf::EaseImplement {
namespace {

constexpr float kFullTurn = 6.2831855f;
constexpr float kUsualPeriod = 0.3f;  // as a share of the duration
constexpr float kInOutPeriodFactor = 1.5f;
constexpr float kInOutOvershootFactor = 1.525f;

// Runs from 0 at u = 0 to 1 at u = 1, and is negative while u is below s / (s + 1): that dip is
// the overshoot.
float BackShape(float u, float s) { return u * u * ((s + 1.f) * u - s); }

// The swing at w durations from the moment of greatest amplitude, dying away by `decay` powers of two a duration.
float Swing(float w, float decay, float c, float d, float a, float p) {
  // asin needs |c / a| of at most 1, so a smaller amplitude gives way to c. The test for zero also
  // avoids 0 / 0 when c is 0. Either way the swing is -c at w = 0, on which the callers' offsets
  // rely.
  const bool usesChange = a == 0.f || a < std::abs(c);
  const float amplitude = usesChange ? c : a;
  const float shift = usesChange ? p / 4.f : p / kFullTurn * std::asin(c / a);
  return amplitude * std::exp2(decay * w) * std::sin((w * d - shift) * kFullTurn / p);
}

float PeriodOr(float p, float usual) { return p == 0.f ? usual : p; }

}  // namespace

float ExpoEaseIn(float t, float b, float c, float d) {
  return t == 0.f ? b : Shaped<Ease::InExpo>(t, b, c, d) - 0.001f * c;
}

float BackEaseInFull(float t, float b, float c, float d, float s) { return c * BackShape(t / d, s) + b; }

// The ease-in run backwards from the end.
float BackEaseOutFull(float t, float b, float c, float d, float s) { return c * (1.f - BackShape(1.f - t / d, s)) + b; }

float BackEaseInOutFull(float t, float b, float c, float d, float s) {
  s *= kInOutOvershootFactor;
  return t < d / 2.f ? BackEaseInFull(t, b, c / 2.f, d / 2.f, s)
                     : BackEaseOutFull(t - d / 2.f, b + c / 2.f, c / 2.f, d / 2.f, s);
}

float ElasticEaseInFull(float t, float b, float c, float d, float a, float p) {
  // The decayed swing is small but not zero at the far end, so both ends are returned without it.
  if (t == 0.f || t == d) return LinearEaseNone(t, b, c, d);
  return b - Swing(t / d - 1.f, 10.f, c, d, a, PeriodOr(p, kUsualPeriod * d));
}

float ElasticEaseOutFull(float t, float b, float c, float d, float a, float p) {
  if (t == 0.f || t == d) return LinearEaseNone(t, b, c, d);
  return Swing(t / d, -10.f, c, d, a, PeriodOr(p, kUsualPeriod * d)) + c + b;
}

float ElasticEaseInOutFull(float t, float b, float c, float d, float a, float p) {
  if (t == 0.f || t == d) return LinearEaseNone(t, b, c, d);
  p = PeriodOr(p, kUsualPeriod * kInOutPeriodFactor * d);
  // From -1 to 1, with the swing growing up to the middle and dying away after it.
  const float w = t / (d / 2.f) - 1.f;
  return w < 0.f ? b - 0.5f * Swing(w, 10.f, c, d, a, p) : 0.5f * Swing(w, -10.f, c, d, a, p) + c + b;
}

}  // namespace lf::EaseImplement
