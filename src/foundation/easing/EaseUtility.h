// Easing by style: the style's function, eased blends between two values, and routines that ease one over time.
#pragma once

#include <functional>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/tasks/Routine.h"
#include "foundation/easing/EaseImplement.h"
#include "foundation/easing/EaseStyle.h"

namespace lf {

class Curve;

namespace EaseUtility {

using EaseDelegate = std::function<float(float current, float initialValue, float totalChange, float duration)>;

// Every function can be named here too: EaseUtility::QuadEaseOut.
using namespace EaseImplement;

// Null for a number that is no style.
Function Get(EaseStyle style);

// `t` is not clamped. These throw for a number that is no style.
float EasedLerp(float from, float to, float t, EaseStyle easeStyle);
Vec2 EasedLerp(Vec2 from, Vec2 to, float t, EaseStyle easeStyle);
Vec3 EasedLerp(Vec3 from, Vec3 to, float t, EaseStyle easeStyle);

// The curve's own value at `t`, in every component: `from` and `to` play no part.
float EasedLerp(float from, float to, float t, const Curve& curve);
Vec2 EasedLerp(Vec2 from, Vec2 to, float t, const Curve& curve);
Vec3 EasedLerp(Vec3 from, Vec3 to, float t, const Curve& curve);

// The curve's value at the current time.
EaseDelegate FromAnimationCurve(const Curve& curve);
// The curve stretched over the duration. These two take their third argument as the end value, not as the change.
EaseDelegate FromScalingAnimationCurve(const Curve& curve);
EaseDelegate FromVerticalScalingAnimationCurve(const Curve& curve);
EaseDelegate CubicBezier(float p0, float p1, float p2, float p3);

// Reports a value in each frame of scaled time: the start in its first step, and exactly `end` in its last.
Routine To(float start, float end, float dur, EaseStyle ease, Callback<float> onUpdate, Callback<> onComplete = {});
Routine To(Vec3 start, Vec3 end, float dur, EaseStyle ease, Callback<Vec3> onUpdate, Callback<> onComplete = {});

}  // namespace EaseUtility
}  // namespace lf
