// Tweens move a value to a goal over time:
//
//   TweenScale(icon, 1.f, 0.3f).From(1.2f).SetEase(Ease::OutBack);
//   co_await TweenAlpha(group, 0.f, 0.2f);
//
// A tween starts from the value that it finds when its delay is over, and eases OutQuad unless told otherwise. It goes
// on while its target is inactive and ends when the target is destroyed. Tweens.h has the ready-made ones.
#pragma once

#include <functional>
#include <memory>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/tween/Ease.h"

namespace lf {

class Curve;
class TweenState;

LF_ENUM(LoopType, Restart, Yoyo);

// The numbers of any value that can be tweened. A single number fills every place, so it serves as an even scale.
struct TweenNumbers {
  Vec4 numbers;

  TweenNumbers(float value) : numbers(value) {}
  TweenNumbers(Vec2 value) : numbers(value, 0.f, 0.f) {}
  TweenNumbers(Vec3 value) : numbers(value, 0.f) {}
  TweenNumbers(Vec4 value) : numbers(value) {}
  TweenNumbers(Color value) : numbers(value.r, value.g, value.b, value.a) {}

  template <class T>
  T As() const {
    if constexpr (std::is_same_v<T, float>) {
      return numbers.x;
    } else if constexpr (std::is_same_v<T, Color>) {
      return {numbers.x, numbers.y, numbers.z, numbers.w};
    } else {
      return T(numbers);
    }
  }
};

// A handle, copied freely; dropping it does not stop the tween. Calls on an empty or ended one do nothing.
class Tween {
 public:
  static constexpr int kEndless = -1;

  Tween() = default;
  explicit Tween(std::weak_ptr<TweenState> state) : state(std::move(state)) {}

  Tween SetEase(Ease ease) const;
  // Both map the progress, 0 to 1, to the share of the way.
  Tween SetEase(const Curve& curve) const;
  Tween SetEase(std::function<float(float)> ease) const;
  Tween SetDelay(float seconds) const;
  Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
  // Runs in real time, whatever the time scale.
  Tween SetUnscaled(bool isUnscaled = true) const;
  // Stays after completing, so that it can be restarted, until it is killed or its target is destroyed.
  Tween KeepWhenDone() const;
  // Jumps to `start` at once and moves from there.
  Tween From(TweenNumbers start) const;
  // Jumps to the goal at once and moves from there to the value that it found.
  Tween From() const;

  // After each step, the last included.
  Tween OnUpdate(Callback<> callback) const;
  Tween OnComplete(Callback<> callback) const;

  void Play() const;
  void Pause() const;
  // Back to the start, paused.
  void Rewind() const;
  void Restart() const;
  // Jumps to the end and runs the callbacks. An endless tween goes on.
  void Complete() const;
  // Stops where it is, without callbacks.
  void Kill() const;

  // Not killed, and either unfinished or kept.
  bool IsActive() const;
  bool IsPlaying() const;
  // Completed or killed: what a routine waits for.
  bool IsDone() const;

 protected:
  friend class Sequence;
  // Null once the tween is killed.
  std::shared_ptr<TweenState> Live() const;

 private:
  std::weak_ptr<TweenState> state;
};

// Tweens and calls on one clock. It starts by itself, so fill it in the frame that makes it. A tween that is added
// belongs to the sequence from then on: set it up before, and control the sequence in its place.
class Sequence : public Tween {
 public:
  Sequence() = default;
  explicit Sequence(Owner owner);

  // After everything so far.
  Sequence Append(const Tween& tween) const;
  // Together with what was appended last.
  Sequence Join(const Tween& tween) const;
  Sequence Insert(float time, const Tween& tween) const;
  Sequence AppendInterval(float seconds) const;
  Sequence AppendCallback(Callback<> callback) const;
  Sequence InsertCallback(float time, Callback<> callback) const;
};

Tween DelayedCall(float seconds, Callback<> callback);

// Each acts on every tween made for `target`. A transform, an image and their object are three different targets.
void KillTweens(const Owner& target);
void CompleteTweens(const Owner& target);
void RewindTweens(const Owner& target);
void PauseTweens(const Owner& target);
void PlayTweens(const Owner& target);
bool IsTweening(const Owner& target);

// How a tween reads and writes its value.
struct TweenAccess {
  std::function<TweenNumbers()> get;
  std::function<void(TweenNumbers)> set;
};

Tween StartTween(Owner target, TweenAccess access, TweenNumbers to, float seconds);
// Adds `offset(progress)` to the value that it finds, and ends on that value.
Tween StartWobble(Owner target, TweenAccess access, std::function<Vec3(float)> offset, float seconds);

// Any float, vector or colour behind a getter and a setter, which are only called while `target` lives.
template <class Get, class Set>
Tween TweenProperty(Owner target, Get get, Set set, std::decay_t<std::invoke_result_t<Get>> to, float seconds) {
  using T = decltype(to);
  return StartTween(std::move(target), {get, [set](TweenNumbers value) { set(value.As<T>()); }}, to, seconds);
}

// Hands `set` each value between two. Whole numbers are rounded.
template <class T, class Set>
Tween TweenValue(Owner target, T from, std::type_identity_t<T> to, float seconds, Set set) {
  if constexpr (std::is_integral_v<T>) {
    // Through the share of the way, since a float cannot hold a large count exactly.
    const double span = static_cast<double>(to) - static_cast<double>(from);
    return TweenValue(std::move(target), 0.f, 1.f, seconds, [=](float share) {
      set(share == 1.f ? to : static_cast<T>(std::nearbyint(static_cast<double>(from) + span * share)));
    });
  } else {
    return TweenProperty(
        std::move(target), [from] { return from; }, set, to, seconds);
  }
}

// A field of `target` itself.
template <class T>
Tween TweenField(Owner target, T& field, std::type_identity_t<T> to, float seconds) {
  return TweenProperty(
      std::move(target), [&field] { return field; }, [&field](T value) { field = value; }, to, seconds);
}

}  // namespace lf
