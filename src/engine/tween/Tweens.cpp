/*
 * Builds ready-made tweens by pairing a getter and a setter with a goal or an offset function.
 * Whole drives a full value, Axis one component of it, and Angles a rotation through Euler
 * degrees, while Punch and Shake supply offsets that are added to the value found at the start.
 * The closures hold the bare target pointer, so the same pointer is also passed as the tween's
 * owner, whose destruction ends the tween. Text is revealed by tweening a count of letters.
 */
#include "engine/tween/Tweens.h"

#include <glm/common.hpp>
#include <type_traits>
#include <vector>

#include "engine/core/PerGame.h"
#include "engine/core/Random.h"

namespace lf {
namespace {

// Apart from the draws of the rules, so that a shake never changes a run.
struct ShakeChance {
  RandomStream stream;
};

// The member functions are template arguments, so that each closure holds only its target and axis. That fits
// inside the function object, and a frame of many tweens reaches no closure on the heap.
template <auto get, auto set, class T>
TweenAccess Whole(T* target) {
  using V = std::decay_t<std::invoke_result_t<decltype(get), T*>>;
  return {[=] { return (target->*get)(); }, [=](TweenNumbers value) { (target->*set)(value.As<V>()); }};
}

template <auto get, auto set, class T>
TweenAccess Axis(T* target, int axis) {
  using V = std::decay_t<std::invoke_result_t<decltype(get), T*>>;
  return {[=] { return (target->*get)()[axis]; },
          [=](TweenNumbers value) {
            // The whole value is read afresh at each step, so the other components keep what
            // others gave them meanwhile. This lets TweenMoveX and TweenMoveY run on one transform
            // together.
            V whole = (target->*get)();
            whole[axis] = value.As<float>();
            (target->*set)(whole);
          }};
}

// The declared type picks the Vec3 form of the setter, as a template argument must name one
// definite function.
constexpr void (Transform::*kSetLocalScale)(Vec3) = &Transform::SetLocalScale;

TweenAccess LocalPosition(Transform* target) {
  return Whole<&Transform::LocalPosition, &Transform::SetLocalPosition>(target);
}

TweenAccess LocalScale(Transform* target) { return Whole<&Transform::LocalScale, kSetLocalScale>(target); }

// Reads each angle as the one nearest to the goal.
template <auto get, auto set>
TweenAccess Angles(Transform* target, Vec3 goal) {
  return {[=] {
            const Vec3 angles = ToEuler((target->*get)());
            // Adds whole turns so that the tween goes the short way. From 350 to 10 the rounding
            // gives -1, the angle reads as -10, and the turn is 20 degrees, not 340. A goal of 360
            // from 0 therefore does not turn at all, unless From gives the start, which is used as
            // it stands.
            return angles + 360.f * glm::round((goal - angles) / 360.f);
          },
          [=](TweenNumbers value) { (target->*set)(FromEuler(value.As<Vec3>())); }};
}

// A vibrato of 10 over 0.3 s makes 3. With fewer than 2, a shake would have no stop between its
// fixed ends and would not move.
int SwingCount(int vibrato, float seconds) { return std::max(2, RoundToInt(static_cast<float>(vibrato) * seconds)); }

std::function<Vec3(float)> Punch(Vec3 punch, int swings, float elasticity) {
  // The first crest lies at half a swing, where it is to have the full strength.
  const float gain = 1.f / (1.f - 0.5f / static_cast<float>(swings));
  return [=](float progress) {
    // With 4 swings the gain is 8/7 and the first crest comes at 0.125, where 0.875 * 8/7 is
    // exactly 1. The cap holds the strength at full until then; afterwards it falls in a straight
    // line to 0 at the end.
    const float swing = std::sin(progress * static_cast<float>(swings) * kPi) * std::min(1.f, (1.f - progress) * gain);
    // Only the swings against the punch are scaled: an elasticity of 0 removes them, and 1 lets
    // them go back at full strength.
    return punch * (swing < 0.f ? swing * Clamp01(elasticity) : swing);
  };
}

std::function<Vec3(float)> Shake(Vec3 strength, int jumps) {
  // The stream is used only while the stops are drawn, here and not during playback, so each loop
  // of the tween repeats the same shake.
  RandomStream& chance = PerGame<ShakeChance>().stream;
  // One stop more than there are jumps. The first and last stay 0, so the shake begins and ends at
  // the resting value.
  std::vector<Vec3> stops(jumps + 1, Vec3(0.f));
  for (int i = 1; i < jumps; ++i) {
    // With 4 jumps, stops 1 to 3 reach up to 1, 0.75 and 0.5 of the strength.
    const float fade = 1.f - static_cast<float>(i - 1) / static_cast<float>(jumps);
    for (int axis = 0; axis < 3; ++axis) stops[i][axis] = strength[axis] * fade * chance.Range(-1.f, 1.f);
  }
  return [jumps, stops = std::move(stops)](float progress) {
    const float place = Clamp01(progress) * static_cast<float>(jumps);
    // At progress 1 the place equals `jumps`, which has no stop after it, so the last pair is used
    // and blended fully to its end.
    const int stop = std::min(FloorToInt(place), jumps - 1);
    return Lerp(stops[stop], stops[stop + 1], place - static_cast<float>(stop));
  };
}

// The lengths at which the text may be cut: before each letter, and at its end.
std::vector<size_t> CutsOf(const std::string& text) {
  std::vector<size_t> cuts;
  for (size_t i = 0; i < text.size(); ++i) {
    // A tag is passed over as a whole, so no cut falls inside it and it does not count as a
    // letter. A '<' without a later '>' is treated as an ordinary letter.
    const size_t tagEnd = text[i] == '<' ? text.find('>', i) : std::string::npos;
    // In UTF-8 each byte after the first of a letter has 10 as its top bits, so a letter of
    // several bytes gets one cut, before its first byte.
    const bool continuesLetter = (text[i] & 0xC0) == 0x80;
    if (tagEnd != std::string::npos) {
      i = tagEnd;
    } else if (!continuesLetter) {
      cuts.push_back(i);
    }
  }
  // Entry n is thus the length that shows n letters: "a<b>c" gives 0, 4 and 5. Empty text still
  // has this one cut, so the list is never empty.
  cuts.push_back(text.size());
  return cuts;
}

}  // namespace

Tween TweenMove(TweenTarget<Transform> target, Vec3 to, float seconds) {
  return StartTween(target.pointer, Whole<&Transform::Position, &Transform::SetPosition>(target.pointer), to, seconds);
}

Tween TweenMoveX(TweenTarget<Transform> target, float to, float seconds) {
  return StartTween(target.pointer, Axis<&Transform::Position, &Transform::SetPosition>(target.pointer, 0), to,
                    seconds);
}

Tween TweenMoveY(TweenTarget<Transform> target, float to, float seconds) {
  return StartTween(target.pointer, Axis<&Transform::Position, &Transform::SetPosition>(target.pointer, 1), to,
                    seconds);
}

Tween TweenLocalMove(TweenTarget<Transform> target, Vec3 to, float seconds) {
  return StartTween(target.pointer, LocalPosition(target.pointer), to, seconds);
}

Tween TweenLocalMoveX(TweenTarget<Transform> target, float to, float seconds) {
  const TweenAccess x = Axis<&Transform::LocalPosition, &Transform::SetLocalPosition>(target.pointer, 0);
  return StartTween(target.pointer, x, to, seconds);
}

Tween TweenLocalMoveY(TweenTarget<Transform> target, float to, float seconds) {
  const TweenAccess y = Axis<&Transform::LocalPosition, &Transform::SetLocalPosition>(target.pointer, 1);
  return StartTween(target.pointer, y, to, seconds);
}

Tween TweenScale(TweenTarget<Transform> target, Vec3 to, float seconds) {
  return StartTween(target.pointer, LocalScale(target.pointer), to, seconds);
}

Tween TweenScale(TweenTarget<Transform> target, float to, float seconds) {
  return TweenScale(target.pointer, Vec3(to), seconds);
}

Tween TweenRotate(TweenTarget<Transform> target, Vec3 to, float seconds) {
  const TweenAccess angles = Angles<&Transform::Rotation, &Transform::SetRotation>(target.pointer, to);
  // The goal is needed twice: in the access, to choose the nearest turn when the start is read,
  // and as the end of the tween.
  return StartTween(target.pointer, angles, to, seconds);
}

Tween TweenLocalRotate(TweenTarget<Transform> target, Vec3 to, float seconds) {
  const TweenAccess angles = Angles<&Transform::LocalRotation, &Transform::SetLocalRotation>(target.pointer, to);
  return StartTween(target.pointer, angles, to, seconds);
}

Tween TweenAnchoredPosition(TweenTarget<RectTransform> target, Vec2 to, float seconds) {
  const TweenAccess place =
      Whole<&RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition>(target.pointer);
  return StartTween(target.pointer, place, to, seconds);
}

Tween TweenAnchoredX(TweenTarget<RectTransform> target, float to, float seconds) {
  const TweenAccess x = Axis<&RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition>(target.pointer, 0);
  return StartTween(target.pointer, x, to, seconds);
}

Tween TweenAnchoredY(TweenTarget<RectTransform> target, float to, float seconds) {
  const TweenAccess y = Axis<&RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition>(target.pointer, 1);
  return StartTween(target.pointer, y, to, seconds);
}

Tween TweenSize(TweenTarget<RectTransform> target, Vec2 to, float seconds) {
  const TweenAccess size = Whole<&RectTransform::SizeDelta, &RectTransform::SetSizeDelta>(target.pointer);
  return StartTween(target.pointer, size, to, seconds);
}

Tween TweenPunchScale(TweenTarget<Transform> target, Vec3 punch, float seconds, int vibrato, float elasticity) {
  const auto offset = Punch(punch, SwingCount(vibrato, seconds), elasticity);
  // The offset is added, not multiplied: a punch of 0.2 on a scale of 1 peaks at 1.2.
  return StartWobble(target.pointer, LocalScale(target.pointer), offset, seconds);
}

Tween TweenPunchPosition(TweenTarget<Transform> target, Vec3 punch, float seconds, int vibrato, float elasticity) {
  const auto offset = Punch(punch, SwingCount(vibrato, seconds), elasticity);
  return StartWobble(target.pointer, LocalPosition(target.pointer), offset, seconds);
}

Tween TweenShakePosition(TweenTarget<Transform> target, Vec3 strength, float seconds, int vibrato) {
  const auto offset = Shake(strength, SwingCount(vibrato, seconds));
  return StartWobble(target.pointer, LocalPosition(target.pointer), offset, seconds);
}

Tween TweenShakeRotation(TweenTarget<Transform> target, Vec3 strength, float seconds, int vibrato) {
  // Angles needs a goal to choose the nearest turn, and a shake has none, so the Euler angles are
  // read as they are.
  const TweenAccess angles = Whole<&Transform::LocalEuler, &Transform::SetLocalEuler>(target.pointer);
  return StartWobble(target.pointer, angles, Shake(strength, SwingCount(vibrato, seconds)), seconds);
}

Tween detail::TweenText(Owner target, std::string text, float seconds, std::function<void(const std::string&)> set) {
  const std::vector<size_t> cuts = CutsOf(text);
  const int letters = static_cast<int>(cuts.size()) - 1;
  // Clamped because an ease that the caller sets later, such as OutBack, can push the count past
  // either end of `cuts`. The closure keeps its own copies of the text and the cuts.
  const auto show = [=](int count) { set(text.substr(0, cuts[Clamp(count, 0, letters)])); };
  // Linear replaces the default ease so that letters come at an even pace: 10 letters in 2 s is
  // one every 0.2 s.
  return TweenValue(std::move(target), 0, letters, seconds, show).SetEase(Ease::Linear);
}

}  // namespace lf
