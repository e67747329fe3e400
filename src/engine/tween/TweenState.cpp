#include "engine/tween/TweenState.h"

#include <algorithm>
#include <utility>

namespace lf {

void TweenState::GoTo(double time) {
  elapsed = time;
  if (time < delay) return;
  const bool isAtEnd = !IsEndless() && time >= TotalTime();
  // Set first, so that a callback which completes this tween finds nothing left to do.
  isDone = isAtEnd;
  if (!Guarded(target, [&] { ShowAt(time); })) isKilled = true;
  if (!IsKilled()) onUpdate();
  if (isAtEnd && isDone && !IsKilled()) onComplete();
}

void TweenState::ShowAt(double time) {
  hasShown = true;
  const bool isAtLoopEnd = isDone || duration == 0.f;
  const double turns = isAtLoopEnd ? std::max(loops, 1) : (time - delay) / duration;
  const int64_t newLoop = static_cast<int64_t>(turns) - (isAtLoopEnd ? 1 : 0);
  const bool isYoyo = loopType == LoopType::Yoyo;
  if (newLoop > loop) {
    // The end of a loop is never skipped: a sequence may have a call there.
    ShowProgress(isYoyo && loop % 2 == 1 ? 0.f : 1.f);
    if (IsKilled()) return;
    if (!isYoyo) ShowStart();
  }
  loop = newLoop;
  const auto progress = static_cast<float>(turns - static_cast<double>(loop));
  ShowProgress(isYoyo && loop % 2 == 1 ? 1.f - progress : progress);
}

void TweenState::ShowProgress(float progress) { Show(customEase ? customEase(progress) : Eased(ease, progress)); }

void TweenState::Complete() {
  if (!isDone && !IsEndless()) GoTo(TotalTime());
}

void TweenState::Rewind() {
  elapsed = 0.0;
  loop = 0;
  isDone = false;
  if (std::exchange(hasShown, false) && !IsKilled()) ShowStart();
}

ValueTween::ValueTween(Owner target, TweenAccess access, Vec4 to, float duration)
    : TweenState(std::move(target), duration), access(std::move(access)), to(to) {}

void ValueTween::StartFrom(Vec4 start) {
  from = start;
  access.set(start);
}

void ValueTween::Reverse() { StartFrom(std::exchange(to, access.get().numbers)); }

void ValueTween::Show(float share) {
  if (!from) from = access.get().numbers;
  if (wobble) {
    access.set(share == 1.f ? *from : *from + Vec4(wobble(share), 0.f));
  } else {
    access.set(share == 1.f ? to : LerpUnclamped(*from, to, share));
  }
}

void SequenceTween::Insert(float time, std::shared_ptr<TweenState> tween) {
  tween->isNested = true;
  if (tween->IsEndless()) tween->loops = 1;
  duration = std::max(duration, time + tween->TotalTime());
  const auto later = std::find_if(items.begin(), items.end(), [&](const Item& item) { return item.start > time; });
  items.insert(later, {time, std::move(tween)});
}

void SequenceTween::Show(float share) {
  const float time = share * duration;
  if (time < shownTime) TakeBackTo(time);
  shownTime = time;
  // A call may add to this sequence, rewind it or kill it.
  for (size_t i = 0; i < items.size() && items[i].start <= time && shownTime == time && !IsKilled(); ++i) {
    const float start = items[i].start;
    TweenState& tween = *items[i].tween;
    if (tween.isDone || tween.IsKilled()) continue;
    tween.GoTo(time >= start + tween.TotalTime() ? tween.TotalTime() : time - start);
  }
}

void SequenceTween::ShowStart() {
  TakeBackTo(-1.f);
  shownTime = -1.f;
}

// Latest first, so that a value which several tweens move in turn ends on its first start.
void SequenceTween::TakeBackTo(float time) {
  for (auto item = items.rbegin(); item != items.rend(); ++item) {
    if (time < item->start + item->tween->TotalTime()) item->tween->Rewind();
  }
}

}  // namespace lf
