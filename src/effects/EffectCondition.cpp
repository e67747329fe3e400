/*
 * Decides when an effect switches on and off, from its probabilities, cooldown and maintain time.
 * Events enter through OnActive and OnDeactive, which may refuse; the Force methods then change
 * the state and call the effect. It holds the effect weakly, and a call into the effect may remove
 * it, so the effect is looked up again before more is done with it. Timers run as tasks on the
 * play clock.
 */
#include "effects/EffectCondition.h"

#include "effects/EffectBase.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "run/GamePlayController.h"

namespace lf {
namespace {

float Now() { return GamePlayController::Instance().gamePlayTime; }

// A percentage of 0 means certain, not impossible. With 30, draws below 30 pass.
bool Roll(float percent) { return percent == 0.f || Random::Range(0.f, 100.f) < percent; }

}  // namespace

std::shared_ptr<EffectBase> EffectCondition::LiveEffect() const {
  std::shared_ptr<EffectBase> effect = effectInstance.lock();
  return effect && effect->owner ? effect : nullptr;
}

// Not a plain getter: an effect found asleep is removed here, and the caller gets null as if it
// were gone.
std::shared_ptr<EffectBase> EffectCondition::AwakeEffect() {
  std::shared_ptr<EffectBase> effect = LiveEffect();
  return effect && !effect->RemoveSleepyEffect() ? effect : nullptr;
}

void EffectCondition::Start() {
  const auto effect = LiveEffect();
  if (!effect) return;
  if (effect->info.activeCondition == ActiveCondition::OnEffectStart) {
    OnActive({effect->owner});
  } else {
    OnColdDownTimeEnd();
  }
}

void EffectCondition::End() {
  // Must precede the clean-up below, since deactivating needs the effect and may start a new
  // cooldown timer, which StopColdDownTime then disposes of.
  if (const auto effect = LiveEffect(); effect && isActive) OnDeactive({effect->owner});
  maintainTask.Dispose();
  StopColdDownTime();
  effectInstance.reset();
}

void EffectCondition::OnActive(const EffectTriggerConditionInfo& trigger) {
  const auto effect = AwakeEffect();
  // A failed roll leaves lastActiveTime alone, so the next event may try again at once.
  if (effect && Roll(effect->info.activeProbability) && CheckColdDownTime(effect->info.coldDownTime)) {
    ForceActive(*effect, trigger);
  }
}

void EffectCondition::OnDeactive(const EffectTriggerConditionInfo& trigger) {
  const auto effect = AwakeEffect();
  if (!effect || !isActive) return;
  if (Roll(effect->info.deactiveProbability)) {
    ForceDeactive(trigger);
  } else {
    Log::Info("Dective 機率沒中！");
  }
}

bool EffectCondition::CheckColdDownTime(float coldDownTime) const {
  // The first activation passes. After one at 10, a cooldown of 5 passes from 15 on, and a
  // negative one not until ResetColdDownTime clears the time.
  return !lastActiveTime || (coldDownTime >= 0.f && coldDownTime <= Now() - *lastActiveTime);
}

void EffectCondition::ForceActive(EffectBase& effect, const EffectTriggerConditionInfo& trigger) {
  const EffectInfo& info = effect.info;
  if (isActive) {
    if (info.triggerTransType == TriggerTransType::SkipNewOne) return;
    ForceDeactive({effect.owner});
    // Ending the running activation may have removed a one-time effect or put it to sleep, and
    // then it must not start again.
    if (!LiveEffect() || effect.IsSleep()) return;
  }

  isActive = true;
  effect.OnActive(trigger);
  if (!LiveEffect()) return;

  if (info.deactiveCondition == DeactiveCondition::AfterActive) {
    ForceDeactive({effect.owner});
    // Removed now, instead of sleeping until the next event.
    if (info.IsOnlyActiveOnce() && LiveEffect()) effect.RemoveEffect();
  } else if (info.activeMaintainTime > 0.f) {
    maintainTask.Dispose();
    maintainTask = StartTimer(info.activeMaintainTime, &EffectCondition::MaintainTimeEndTrigger);
  }
  lastActiveTime = Now();
}

void EffectCondition::ForceDeactive(const EffectTriggerConditionInfo& trigger) {
  const auto effect = AwakeEffect();
  if (!effect) return;
  // Cleared before the effect is told, so that its value no longer counts and an End from inside
  // the callback does not deactivate it a second time.
  isActive = false;
  maintainTask.Dispose();
  if (effect->info.coldDownTime > 0.f) {
    std::erase_if(coldTimeTasks, [](const ResumableTask& task) { return task.IsFinished(); });
    coldTimeTasks.push_back(StartTimer(effect->info.coldDownTime, &EffectCondition::OnColdDownTimeEnd));
  }
  effect->OnDeactive(trigger);
}

// Ends the current activation at once if a maintain timer is running; it does not start the time
// afresh.
void EffectCondition::ResetActiveTime() {
  if (maintainTask) MaintainTimeEndTrigger();
}

void EffectCondition::ResetColdDownTime() {
  lastActiveTime.reset();
  StopColdDownTime();
}

ResumableTask EffectCondition::StartTimer(float seconds, void (EffectCondition::*fire)()) {
  return GamePlayController::Instance().AddToUpdateExecuter({Timer(seconds, fire), this});
}

Routine EffectCondition::Timer(float seconds, void (EffectCondition::*fire)()) {
  // A task's first step is a step of play too, which waiting for Seconds would leave out.
  for (float waited = Routine::Delta(); waited < seconds; waited += Routine::Delta()) co_await NextFrame();
  // Keeps the condition alive while the call runs, as that may end the effect and drop its last
  // other pointer.
  const auto self = shared_from_this();
  (this->*fire)();
}

void EffectCondition::MaintainTimeEndTrigger() {
  if (const auto effect = LiveEffect()) ForceDeactive({effect->owner});
}

void EffectCondition::OnColdDownTimeEnd() {
  if (const auto effect = AwakeEffect()) effect->OnColdDownEnd();
}

void EffectCondition::StopColdDownTime() {
  for (const ResumableTask& task : std::exchange(coldTimeTasks, {})) task.Dispose();
}

}  // namespace lf
