// Decides when a started effect is active: its chances, its maintain time and its cool-down. All times are the run's,
// and stand still while it is paused.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "effects/IEffectableObject.h"
#include "engine/tasks/TaskExecutor.h"

namespace lf {

class EffectBase;

class EffectCondition : public Tracked, public std::enable_shared_from_this<EffectCondition> {
 public:
  explicit EffectCondition(std::weak_ptr<EffectBase> effect) : effectInstance(std::move(effect)) {}

  bool IsActive() const { return isActive; }
  void Start();
  // From here on it does nothing: a pooled effect may already serve another owner.
  void End();

  // Attempts, which the dice and the cool-down may refuse.
  void OnActive(const EffectTriggerConditionInfo& trigger);
  void OnDeactive(const EffectTriggerConditionInfo& trigger);

  void ResetActiveTime();
  void ResetColdDownTime();

 private:
  // Null once the effect has ended or its owner is gone.
  std::shared_ptr<EffectBase> LiveEffect() const;
  // Also null for an effect that is asleep, which this removes.
  std::shared_ptr<EffectBase> AwakeEffect();

  void ForceActive(EffectBase& effect, const EffectTriggerConditionInfo& trigger);
  void ForceDeactive(const EffectTriggerConditionInfo& trigger);
  bool CheckColdDownTime(float coldDownTime) const;

  ResumableTask StartTimer(float seconds, void (EffectCondition::*fire)());
  Routine Timer(float seconds, void (EffectCondition::*fire)());
  void MaintainTimeEndTrigger();
  void OnColdDownTimeEnd();
  void StopColdDownTime();

  std::weak_ptr<EffectBase> effectInstance;
  // The cool-down shuts out activations from this moment on, while its timers, which only tell the views, count from
  // each deactivation.
  std::optional<float> lastActiveTime;
  std::vector<ResumableTask> coldTimeTasks;
  // Kept after it has run out.
  ResumableTask maintainTask;
  bool isActive = false;
};

}  // namespace lf
