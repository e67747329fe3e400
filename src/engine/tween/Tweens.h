// The ready-made tweens. Each is controlled through, and ends with, the component that it is given: a reference, a
// pointer or a Ref.
#pragma once

#include <string>

#include "engine/scene/RectTransform.h"
#include "engine/tween/Tween.h"

namespace lf {
namespace detail {

template <class T>
auto& Pointee(T&& target) {
  if constexpr (requires { target.operator->(); } || std::is_pointer_v<std::remove_reference_t<T>>) {
    if (!target) ThrowEmptyRef(false);
    return *target;
  } else {
    return target;
  }
}

Tween TweenText(Owner target, std::string text, float seconds, std::function<void(const std::string&)> set);

}  // namespace detail

template <class T>
struct TweenTarget {
  template <class Given>
  TweenTarget(Given&& given) : pointer(&detail::Pointee(given)) {}

  T* pointer;
};

Tween TweenMove(TweenTarget<Transform> target, Vec3 to, float seconds);
Tween TweenMoveX(TweenTarget<Transform> target, float to, float seconds);
Tween TweenMoveY(TweenTarget<Transform> target, float to, float seconds);
Tween TweenLocalMove(TweenTarget<Transform> target, Vec3 to, float seconds);
Tween TweenLocalMoveX(TweenTarget<Transform> target, float to, float seconds);
Tween TweenLocalMoveY(TweenTarget<Transform> target, float to, float seconds);
Tween TweenScale(TweenTarget<Transform> target, Vec3 to, float seconds);
Tween TweenScale(TweenTarget<Transform> target, float to, float seconds);
// In degrees, the short way round. For a longer turn, give the start with From.
Tween TweenRotate(TweenTarget<Transform> target, Vec3 to, float seconds);
Tween TweenLocalRotate(TweenTarget<Transform> target, Vec3 to, float seconds);

Tween TweenAnchoredPosition(TweenTarget<RectTransform> target, Vec2 to, float seconds);
Tween TweenAnchoredX(TweenTarget<RectTransform> target, float to, float seconds);
Tween TweenAnchoredY(TweenTarget<RectTransform> target, float to, float seconds);
// The size delta.
Tween TweenSize(TweenTarget<RectTransform> target, Vec2 to, float seconds);

// Swings out by `punch` and dies down. `vibrato` is swings a second; `elasticity` (0 to 1) is how far it swings back
// past its start.
Tween TweenPunchScale(TweenTarget<Transform> target, Vec3 punch, float seconds, int vibrato = 10,
                      float elasticity = 1.f);
Tween TweenPunchPosition(TweenTarget<Transform> target, Vec3 punch, float seconds, int vibrato = 10,
                         float elasticity = 1.f);
// Jumps about at random, `vibrato` times a second and by up to `strength` on each local axis, and dies down.
Tween TweenShakePosition(TweenTarget<Transform> target, Vec3 strength, float seconds, int vibrato = 10);
Tween TweenShakeRotation(TweenTarget<Transform> target, Vec3 strength, float seconds, int vibrato = 10);

// A graphic or a sprite renderer.
template <class Target>
Tween TweenColor(Target&& target, Color to, float seconds) {
  auto* it = &detail::Pointee(target);
  if constexpr (requires { it->SetColor(to); }) {
    return TweenProperty(
        it, [it] { return it->GetColor(); }, [it](Color color) { it->SetColor(color); }, to, seconds);
  } else {
    return TweenField(it, it->color, to, seconds);
  }
}

// A canvas group, a graphic, a figure or a sprite renderer.
template <class Target>
Tween TweenAlpha(Target&& target, float to, float seconds) {
  auto* it = &detail::Pointee(target);
  if constexpr (requires { it->SetAlpha(it->Alpha()); }) {
    return TweenProperty(
        it, [it] { return it->Alpha(); }, [it](float alpha) { it->SetAlpha(alpha); }, to, seconds);
  } else if constexpr (requires { it->alpha; }) {
    return TweenField(it, it->alpha, to, seconds);
  } else {
    return TweenField(it, it->color.a, to, seconds);
  }
}

template <class Target>
Tween TweenFill(Target&& image, float to, float seconds) {
  auto* it = &detail::Pointee(image);
  return TweenProperty(
      it, [it] { return it->FillAmount(); }, [it](float fill) { it->SetFillAmount(fill); }, to, seconds);
}

// The normalised position of a scroll view: 1 is the top.
template <class Target>
Tween TweenScrollY(Target&& view, float to, float seconds) {
  auto* it = &detail::Pointee(view);
  const auto set = [it](float position) { it->SetVerticalPosition(position); };
  return TweenProperty(
      it, [it] { return it->VerticalPosition(); }, set, to, seconds);
}

// Types the text out, letter by letter. Tags are never cut.
template <class Target>
Tween TweenText(Target&& label, std::string text, float seconds) {
  auto* it = &detail::Pointee(label);
  return detail::TweenText(it, std::move(text), seconds, [it](const std::string& shown) { it->SetText(shown); });
}

}  // namespace lf
