// The easing functions in their four-argument form: at time t of the duration d, the value that starts at b and changes
// by c. Unlike a tween's easing, they carry on beyond both ends.
#pragma once

#include "engine/tween/Ease.h"

namespace lf::EaseImplement {

using Function = float (*)(float t, float b, float c, float d);

// Turns a shape over 0 to 1 into the four-argument form: t / d goes in, and the result is scaled
// by c and moved by b. Linear with t = 1, b = 10, c = 20, d = 4 gives 0.25 * 20 + 10 = 15. The
// shape is a template argument, so each one is a plain function whose address fits Function. d
// must not be zero.
template <Ease kShape>
float Shaped(float t, float b, float c, float d) {
  return c * EasedUnclamped(kShape, t / d) + b;
}

// These are constexpr so that a constant table can be built from them, as EaseUtility.cpp does.
// The linear names share one instantiation, hence one address: comparing pointers cannot tell them
// apart.
inline constexpr Function LinearEaseNone = Shaped<Ease::Linear>;
inline constexpr Function LinearEaseIn = Shaped<Ease::Linear>;
inline constexpr Function LinearEaseOut = Shaped<Ease::Linear>;
inline constexpr Function LinearEaseInOut = Shaped<Ease::Linear>;
inline constexpr Function QuadEaseIn = Shaped<Ease::InQuad>;
inline constexpr Function QuadEaseOut = Shaped<Ease::OutQuad>;
inline constexpr Function QuadEaseInOut = Shaped<Ease::InOutQuad>;
inline constexpr Function CubicEaseIn = Shaped<Ease::InCubic>;
inline constexpr Function CubicEaseOut = Shaped<Ease::OutCubic>;
inline constexpr Function CubicEaseInOut = Shaped<Ease::InOutCubic>;
inline constexpr Function QuartEaseIn = Shaped<Ease::InQuart>;
inline constexpr Function QuartEaseOut = Shaped<Ease::OutQuart>;
inline constexpr Function QuartEaseInOut = Shaped<Ease::InOutQuart>;
inline constexpr Function QuintEaseIn = Shaped<Ease::InQuint>;
inline constexpr Function QuintEaseOut = Shaped<Ease::OutQuint>;
inline constexpr Function QuintEaseInOut = Shaped<Ease::InOutQuint>;
// The Strong names are the Quint functions again, so a change to one shape changes both.
inline constexpr Function StrongEaseIn = Shaped<Ease::InQuint>;
inline constexpr Function StrongEaseOut = Shaped<Ease::OutQuint>;
inline constexpr Function StrongEaseInOut = Shaped<Ease::InOutQuint>;
inline constexpr Function SineEaseIn = Shaped<Ease::InSine>;
inline constexpr Function SineEaseOut = Shaped<Ease::OutSine>;
inline constexpr Function SineEaseInOut = Shaped<Ease::InOutSine>;
// The ease-in of this family is a real function further down, because it corrects the shape's
// result.
inline constexpr Function ExpoEaseOut = Shaped<Ease::OutExpo>;
inline constexpr Function ExpoEaseInOut = Shaped<Ease::InOutExpo>;
inline constexpr Function CircleEaseIn = Shaped<Ease::InCirc>;
inline constexpr Function CircleEaseOut = Shaped<Ease::OutCirc>;
inline constexpr Function CircleEaseInOut = Shaped<Ease::InOutCirc>;
// The four-argument form leaves no room for amplitude or period; ElasticEaseInFull and its
// siblings take them.
inline constexpr Function ElasticEaseIn = Shaped<Ease::InElastic>;
inline constexpr Function ElasticEaseOut = Shaped<Ease::OutElastic>;
inline constexpr Function ElasticEaseInOut = Shaped<Ease::InOutElastic>;
// Likewise, the overshoot is the shape's own here, and an argument in the Full forms.
inline constexpr Function BackEaseIn = Shaped<Ease::InBack>;
inline constexpr Function BackEaseOut = Shaped<Ease::OutBack>;
inline constexpr Function BackEaseInOut = Shaped<Ease::InOutBack>;
inline constexpr Function BounceEaseIn = Shaped<Ease::InBounce>;
inline constexpr Function BounceEaseOut = Shaped<Ease::OutBounce>;
inline constexpr Function BounceEaseInOut = Shaped<Ease::InOutBounce>;

// Stops a thousandth short of the end.
float ExpoEaseIn(float t, float b, float c, float d);

// With the overshoot s.
float BackEaseInFull(float t, float b, float c, float d, float s);
// Overshoots past b + c near the end, where the ease-in dips behind b near the start.
float BackEaseOutFull(float t, float b, float c, float d, float s);
// Scales s by 1.525 before using it in both halves, so the same s does not mean the same dip as in
// the one-sided forms.
float BackEaseInOutFull(float t, float b, float c, float d, float s);

// With the amplitude a and the period p; 0 stands for the usual one.
float ElasticEaseInFull(float t, float b, float c, float d, float a, float p);
// An amplitude below |c| is replaced by c, as in the other two.
float ElasticEaseOutFull(float t, float b, float c, float d, float a, float p);
// The usual period is 0.45 of the duration here, against 0.3 in the one-sided forms.
float ElasticEaseInOutFull(float t, float b, float c, float d, float a, float p);

}  // namespace lf::EaseImplement
