/*
 * Keeps the running tweens in one list per game and steps them once in each tween phase. The
 * runner holds the owning pointers, while a handle holds a weak one and looks its state up again
 * for each call, so a handle may outlive its tween. Killing, pausing and finishing only set flags
 * on the state; the runner reads them at its next step and drops what is no longer active. A tween
 * put into a sequence leaves the list and is driven by the sequence's clock instead.
 */
#include "engine/tween/Tween.h"

#include "engine/animation/Curve.h"
#include "engine/app/Engine.h"
#include "engine/core/PerGame.h"
#include "engine/core/Time.h"
#include "engine/tween/TweenState.h"

namespace lf {
namespace {

constexpr Ease kDefaultEase = Ease::OutQuad;

// Owns the tweens and steps them in the order in which they were made.
class TweenRunner : public Tracked {
 public:
  TweenRunner() {
    Engine::On(FramePhase::Tweens).Add(this, [this] { Step(); });
  }

  template <class State, class... Args>
  std::shared_ptr<State> Start(Args&&... args) {
    auto state = std::make_shared<State>(std::forward<Args>(args)...);
    tweens.push_back(state);
    return state;
  }

  // Tweens that `visit` makes are left for the next time.
  template <class Visit>
  void ForEach(Visit visit) {
    // The count is taken beforehand and the list is indexed, because a tween made by `visit` may
    // move the vector's storage. Nothing may be erased during the walk; Step does that afterwards.
    for (size_t i = 0, count = tweens.size(); i < count; ++i) {
      if (!tweens[i]->isNested) visit(*tweens[i]);
    }
  }

 private:
  void Step() {
    const float scaled = Time::Delta();
    const float unscaled = Time::UnscaledDelta();
    ForEach([&](TweenState& tween) {
      // Asked at each tween's turn, so one that an earlier callback killed or paused in this frame
      // no longer moves.
      if (tween.IsPlaying()) tween.Advance(tween.isUnscaled ? unscaled : scaled);
    });
    // The sequence has its own pointer to a nested tween, so dropping it here does not free it.
    // Paused tweens count as active and stay.
    std::erase_if(tweens, [](const auto& tween) { return tween->isNested || !tween->IsActive(); });
  }

  std::vector<std::shared_ptr<TweenState>> tweens;
};

template <class Visit>
void ForEachOf(const Owner& target, Visit visit) {
  PerGame<TweenRunner>().ForEach([&](TweenState& tween) {
    // Tweens inside a sequence are not reached, since ForEach leaves them out.
    if (tween.target == target && tween.IsActive()) visit(tween);
  });
}

void RewindAndPause(TweenState& tween) {
  tween.Rewind();
  tween.isPaused = true;
}

}  // namespace

std::shared_ptr<TweenState> Tween::Live() const {
  // The locked pointer keeps the state alive while the caller works on it. A tween whose target is
  // destroyed counts as killed, so it gives null as well.
  std::shared_ptr<TweenState> tween = state.lock();
  return tween && !tween->IsKilled() ? tween : nullptr;
}

Tween Tween::SetEase(Ease ease) const {
  if (const auto tween = Live()) tween->ease = ease;
  // Clears any custom ease, which would otherwise win over the named one.
  return SetEase(std::function<float(float)>());
}

Tween Tween::SetEase(const Curve& curve) const {
  if (curve.IsEmpty()) return SetEase(Ease::Linear);
  // Stretches progress over the curve's own time: a curve that ends at 2 is read at 1 when
  // progress is 0.5. The copy in the closure lets the caller's curve go.
  return SetEase([curve](float progress) { return curve.Evaluate(progress * curve.EndTime()); });
}

Tween Tween::SetEase(std::function<float(float)> ease) const {
  if (const auto tween = Live()) tween->customEase = std::move(ease);
  return *this;
}

Tween Tween::SetDelay(float seconds) const {
  if (const auto tween = Live()) tween->delay = std::max(0.f, seconds);
  return *this;
}

Tween Tween::SetLoops(int count, LoopType type) const {
  if (const auto tween = Live()) {
    // A count of 0 becomes one loop; a negative count is endless.
    tween->loops = count == 0 ? 1 : count;
    tween->loopType = type;
  }
  return *this;
}

Tween Tween::SetUnscaled(bool isUnscaled) const {
  if (const auto tween = Live()) tween->isUnscaled = isUnscaled;
  return *this;
}

Tween Tween::KeepWhenDone() const {
  if (const auto tween = Live()) tween->isKept = true;
  return *this;
}

Tween Tween::From(TweenNumbers start) const {
  // The cast gives null for a sequence or a delayed call, which have no value to start from, so
  // nothing happens there.
  if (const auto tween = std::dynamic_pointer_cast<ValueTween>(Live())) tween->StartFrom(start.numbers);
  return *this;
}

Tween Tween::From() const {
  if (const auto tween = std::dynamic_pointer_cast<ValueTween>(Live())) tween->Reverse();
  return *this;
}

Tween Tween::OnUpdate(Callback<> callback) const {
  if (const auto tween = Live()) tween->onUpdate = std::move(callback);
  return *this;
}

Tween Tween::OnComplete(Callback<> callback) const {
  if (const auto tween = Live()) tween->onComplete = std::move(callback);
  return *this;
}

void Tween::Play() const {
  if (const auto tween = Live()) tween->isPaused = false;
}

void Tween::Pause() const {
  if (const auto tween = Live()) tween->isPaused = true;
}

void Tween::Rewind() const {
  if (const auto tween = Live()) RewindAndPause(*tween);
}

void Tween::Restart() const {
  // Rewinding leaves the tween paused, so Play has to come second.
  Rewind();
  Play();
}

void Tween::Complete() const {
  if (const auto tween = Live()) tween->Complete();
}

void Tween::Kill() const {
  if (const auto tween = Live()) tween->isKilled = true;
}

bool Tween::IsActive() const {
  const auto tween = Live();
  return tween && tween->IsActive();
}

bool Tween::IsPlaying() const {
  const auto tween = Live();
  return tween && tween->IsPlaying();
}

bool Tween::IsDone() const {
  const auto tween = Live();
  // A handle that is empty or whose state is gone counts as done, so a routine waiting on it goes
  // on.
  return !tween || tween->isDone;
}

Sequence::Sequence(Owner owner) : Tween(PerGame<TweenRunner>().Start<SequenceTween>(std::move(owner))) {}

Sequence Sequence::Append(const Tween& tween) const {
  // The cast needs no check: a Sequence is only ever built around a SequenceTween.
  if (const auto sequence = std::static_pointer_cast<SequenceTween>(Live())) {
    // Join places the tween at the former end. After appending 1 s and then 2 s this is 1, so a
    // joined tween starts at 1 too, and the next append starts at 3 or later.
    sequence->lastAppendTime = sequence->duration;
  }
  return Join(tween);
}

Sequence Sequence::Join(const Tween& tween) const {
  const auto sequence = std::static_pointer_cast<SequenceTween>(Live());
  return sequence ? Insert(sequence->lastAppendTime, tween) : *this;
}

Sequence Sequence::Insert(float time, const Tween& tween) const {
  const auto sequence = std::static_pointer_cast<SequenceTween>(Live());
  const auto item = tween.Live();
  // A tween that is already nested is refused, so that two sequences never drive the same state.
  if (sequence && item && !item->isNested) sequence->Insert(std::max(0.f, time), item);
  return *this;
}

// The check comes first because DelayedCall starts its tween in the runner at once. With no live
// sequence to take it in, it would run there by itself.
Sequence Sequence::AppendInterval(float seconds) const { return Live() ? Append(DelayedCall(seconds, {})) : *this; }

Sequence Sequence::AppendCallback(Callback<> callback) const {
  return Live() ? Append(DelayedCall(0.f, std::move(callback))) : *this;
}

Sequence Sequence::InsertCallback(float time, Callback<> callback) const {
  return Live() ? Insert(time, DelayedCall(0.f, std::move(callback))) : *this;
}

Tween DelayedCall(float seconds, Callback<> callback) {
  // The owner is read before the callback is moved away. As the target, it ends the call when it
  // is destroyed.
  const auto tween = PerGame<TweenRunner>().Start<TweenState>(callback.GetOwner(), seconds);
  tween->onComplete = std::move(callback);
  return Tween(tween);
}

void KillTweens(const Owner& target) {
  ForEachOf(target, [](TweenState& tween) { tween.isKilled = true; });
}

void CompleteTweens(const Owner& target) {
  ForEachOf(target, [](TweenState& tween) { tween.Complete(); });
}

void RewindTweens(const Owner& target) { ForEachOf(target, RewindAndPause); }

void PauseTweens(const Owner& target) {
  ForEachOf(target, [](TweenState& tween) { tween.isPaused = true; });
}

void PlayTweens(const Owner& target) {
  ForEachOf(target, [](TweenState& tween) { tween.isPaused = false; });
}

bool IsTweening(const Owner& target) {
  bool isTweening = false;
  // Paused tweens and finished ones that are kept pass the filter but do not count as tweening.
  ForEachOf(target, [&](const TweenState& tween) { isTweening |= tween.IsPlaying(); });
  return isTweening;
}

Tween StartTween(Owner target, TweenAccess access, TweenNumbers to, float seconds) {
  const auto tween =
      PerGame<TweenRunner>().Start<ValueTween>(std::move(target), std::move(access), to.numbers, seconds);
  // Set here and not in the state, whose own default is Linear, so that the clock of a sequence
  // runs evenly.
  tween->ease = kDefaultEase;
  return Tween(tween);
}

Tween StartWobble(Owner target, TweenAccess access, std::function<Vec3(float)> offset, float seconds) {
  // The goal is a placeholder that goes unread while `wobble` is set. The ease stays Linear, so
  // the offset receives plain progress.
  const auto tween = PerGame<TweenRunner>().Start<ValueTween>(std::move(target), std::move(access), Vec4(0.f), seconds);
  tween->wobble = std::move(offset);
  return Tween(tween);
}

}  // namespace lf
