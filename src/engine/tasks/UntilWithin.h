// A wait on something outside the game that ends in time even when the answer never comes.
#pragma once

#include "engine/core/Time.h"
#include "engine/tasks/Routine.h"

namespace lf {

// Until, but for at most `limit` seconds of scaled time, or of the executor's time in a task; with `ignoresTimeScale`
// it runs on while the game is slowed or stopped, as RealSeconds does. Awaiting it gives whether the condition came
// true:
//   if (!co_await UntilWithin(30.f, [this] { return answer.has_value(); })) GiveUp();
class UntilWithin : public Until {
 public:
  UntilWithin(float limit, std::function<bool()> condition, bool ignoresTimeScale = false)
      : Until(std::move(condition)), limit(limit), ignoresTimeScale(ignoresTimeScale) {}

  bool IsOver(float delta) override {
    return Until::IsOver(delta) || (elapsed += ignoresTimeScale ? Time::UnscaledDelta() : delta) >= limit;
  }
  bool await_resume() { return Until::IsOver(0.f); }

 private:
  float limit;
  bool ignoresTimeScale;
  float elapsed = 0.f;
};

}  // namespace lf
