/*
 * Maps a style to its function through a table and builds the rest on that lookup. Blend asks the
 * function for a share and interpolates with it, and EaseOverTime calls Blend once a frame until
 * the duration is used up. The curve and Bezier makers stand apart: they return delegates that
 * hold their own data and know no style.
 */
#include "foundation/easing/EaseUtility.h"

#include "engine/animation/Curve.h"
#include "engine/core/Time.h"

namespace lf::EaseUtility {
namespace {

// In the order of EaseStyle.
constexpr Function kFunctions[] = {
    LinearEaseNone,   LinearEaseIn, LinearEaseOut, LinearEaseInOut, QuadEaseIn,    QuadEaseInOut,
    QuadEaseOut,      BounceEaseIn, BounceEaseOut, BounceEaseInOut, CircleEaseIn,  CircleEaseOut,
    CircleEaseInOut,  CubicEaseIn,  CubicEaseOut,  CubicEaseInOut,  ElasticEaseIn, ElasticEaseOut,
    ElasticEaseInOut, ExpoEaseIn,   ExpoEaseOut,   ExpoEaseInOut,   BackEaseIn,    BackEaseOut,
    BackEaseInOut,    QuartEaseIn,  QuartEaseOut,  QuartEaseInOut,  QuintEaseIn,   QuintEaseOut,
    QuintEaseInOut,   SineEaseIn,   SineEaseOut,   SineEaseInOut,   StrongEaseIn,  StrongEaseOut,
    StrongEaseInOut,
};

// With b = 0 and c = d = 1 the function returns the bare share. It may leave 0 to 1, as Back and
// Elastic do, and the unclamped lerp keeps that overshoot.
template <class V>
V Blend(V from, V to, float t, EaseStyle style) {
  const Function ease = Get(style);
  if (!ease) Throw<std::invalid_argument>("{} is no easing style", style);
  return LerpUnclamped(from, to, ease(t, 0.f, 1.f, 1.f));
}

template <class V>
Routine EaseOverTime(V start, V end, float duration, EaseStyle style, Callback<V> onUpdate, Callback<> onComplete) {
  // The time is added after the wait, so it is the new frame's. With a duration of 1 and frames of
  // 0.4 the shares are 0, 0.4 and 0.8, then the end. A duration of zero or less skips the loop,
  // and with it the division.
  for (float elapsed = 0.f; elapsed < duration; elapsed += Time::Delta()) {
    onUpdate(Blend(start, end, elapsed / duration, style));
    co_await NextFrame();
  }
  onUpdate(end);
  onComplete();
}

}  // namespace

// The style's number is the table index, so the enum and the table must change together. A
// negative number becomes a huge size_t and fails the same test.
Function Get(EaseStyle style) {
  const auto index = static_cast<size_t>(style);
  return index < std::size(kFunctions) ? kFunctions[index] : nullptr;
}

float EasedLerp(float from, float to, float t, EaseStyle easeStyle) { return Blend(from, to, t, easeStyle); }
Vec2 EasedLerp(Vec2 from, Vec2 to, float t, EaseStyle easeStyle) { return Blend(from, to, t, easeStyle); }
Vec3 EasedLerp(Vec3 from, Vec3 to, float t, EaseStyle easeStyle) { return Blend(from, to, t, easeStyle); }

float EasedLerp(float, float, float t, const Curve& curve) { return curve.Evaluate(t); }
Vec2 EasedLerp(Vec2, Vec2, float t, const Curve& curve) { return Vec2(curve.Evaluate(t)); }
Vec3 EasedLerp(Vec3, Vec3, float t, const Curve& curve) { return Vec3(curve.Evaluate(t)); }

// The curve is captured by copy, so the delegate may outlive the caller's.
EaseDelegate FromAnimationCurve(const Curve& curve) {
  return [curve](float t, float, float, float) { return curve.Evaluate(t); };
}

// With b = 10, c = 30 and a curve value of 0.5 this gives 20. A duration of zero or less gives the
// end value at once.
EaseDelegate FromScalingAnimationCurve(const Curve& curve) {
  return
      [curve](float t, float b, float c, float d) { return d <= 0.f ? c : LerpUnclamped(b, c, curve.Evaluate(t / d)); };
}

EaseDelegate FromVerticalScalingAnimationCurve(const Curve& curve) { return FromScalingAnimationCurve(curve); }

// The four numbers are heights at evenly spaced times, not points with x and y. 0, 0, 1, 1 at half
// time give 0.375 + 0.125 = 0.5. The result starts at b only if p0 is 0.
EaseDelegate CubicBezier(float p0, float p1, float p2, float p3) {
  return [=](float t, float b, float c, float d) {
    const float u = t / d;
    const float v = 1.f - u;
    return (v * v * v * p0 + 3.f * u * v * v * p1 + 3.f * u * u * v * p2 + u * u * u * p3) * c + b;
  };
}

Routine To(float start, float end, float dur, EaseStyle ease, Callback<float> onUpdate, Callback<> onComplete) {
  return EaseOverTime(start, end, dur, ease, std::move(onUpdate), std::move(onComplete));
}

Routine To(Vec3 start, Vec3 end, float dur, EaseStyle ease, Callback<Vec3> onUpdate, Callback<> onComplete) {
  return EaseOverTime(start, end, dur, ease, std::move(onUpdate), std::move(onComplete));
}

}  // namespace lf::EaseUtility
