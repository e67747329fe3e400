// What a Tween handle points at: a clock with a delay and loops. Only the tween folder needs this.
#pragma once

#include <vector>

#include "engine/tween/Tween.h"

namespace lf {

// By itself it only waits and calls back.
class TweenState {
 public:
  TweenState(Owner target, float duration) : target(std::move(target)), duration(duration > 0.f ? duration : 0.f) {}
  virtual ~TweenState() = default;

  bool IsKilled() const { return isKilled || !target.IsAlive(); }
  bool IsActive() const { return !IsKilled() && (!isDone || isKept); }
  bool IsPlaying() const { return !IsKilled() && !isDone && !isPaused; }
  bool IsEndless() const { return loops < 0; }
  // With the delay. An endless tween counts one loop.
  float TotalTime() const { return delay + duration * static_cast<float>(IsEndless() ? 1 : loops); }

  void Advance(float seconds) { GoTo(elapsed + seconds); }
  // An exception is logged and kills the tween.
  void GoTo(double time);
  void Complete();
  void Rewind();

  Owner target;
  float duration;
  float delay = 0.f;
  int loops = 1;
  LoopType loopType = LoopType::Restart;
  Ease ease = Ease::Linear;
  std::function<float(float)> customEase;
  Callback<> onUpdate;
  Callback<> onComplete;
  bool isUnscaled = false;
  bool isKept = false;
  bool isPaused = false;
  bool isKilled = false;
  bool isDone = false;
  bool isNested = false;

 protected:
  // `share` is the eased progress through one loop.
  virtual void Show(float /*share*/) {}
  virtual void ShowStart() { Show(0.f); }

 private:
  void ShowAt(double time);
  void ShowProgress(float progress);

  double elapsed = 0.0;  // a float would stutter after hours of an endless loop
  int64_t loop = 0;
  bool hasShown = false;
};

class ValueTween : public TweenState {
 public:
  ValueTween(Owner target, TweenAccess access, Vec4 to, float duration);

  void StartFrom(Vec4 start);
  void Reverse();

  // When set, the tween strays from its start by this much and has no goal.
  std::function<Vec3(float)> wobble;

 private:
  void Show(float share) override;

  TweenAccess access;
  std::optional<Vec4> from;
  Vec4 to;
};

class SequenceTween : public TweenState {
 public:
  explicit SequenceTween(Owner target) : TweenState(std::move(target), 0.f) {}

  void Insert(float time, std::shared_ptr<TweenState> tween);

  float lastAppendTime = 0.f;

 private:
  struct Item {
    float start;
    std::shared_ptr<TweenState> tween;
  };

  void Show(float share) override;
  void ShowStart() override;
  void TakeBackTo(float time);

  std::vector<Item> items;  // by start
  float shownTime = 0.f;
};

}  // namespace lf
