// Listeners that change how a monster fights. Those that only change its look are in StatusViews.h.
#pragma once

#include <vector>

#include "run/objects/StageObjectEnum.h"
#include "run/objects/StageObjectListener.h"

namespace lf {

// Base of those that act each time attacks have taken another step of the hit points.
class HpStepListener : public StageObjectListenerBase {
 public:
  float triggerRatioInterval = 0.1f;  // a step, as a share of the maximum

  static void Describe(Type<HpStepListener>& t);
  void On_StageObjectListenerTrigger(IStageObjectListenerTriggersType triggerType, std::optional<float> value) override;

 private:
  virtual void OnStepsLost(int steps) = 0;

  float lastHPIndex = 1.f;  // the share that was left when it last acted
};

class SpawnStageObjectOnGetAttack : public HpStepListener {
 public:
  std::vector<StageObjectEnum> stageObjectTypes;
  int spawnStageObjectLevel = 0;  // on top of the stage's

  static void Describe(Type<SpawnStageObjectOnGetAttack>& t);
  void On_StageObjectListenerTrigger(IStageObjectListenerTriggersType triggerType, std::optional<float> value) override;

 private:
  void OnStepsLost(int steps) override;
  void SpawnChildMonster(int level);
};

// Nothing touches the monster again until its next swoop.
class DisableColliderOnGetDamaged : public HpStepListener {
  void OnStepsLost(int steps) override;
};

class SpawnStageObjectOnTrigger : public StageObjectListenerBase {
 public:
  IStageObjectListenerTriggersType triggerType{};
  std::vector<StageObjectEnum> stageObjectTypes;

  static void Describe(Type<SpawnStageObjectOnTrigger>& t);
  void On_StageObjectListenerTrigger(IStageObjectListenerTriggersType raised, std::optional<float> value) override;
};

// The monster arrives by diving from above the screen, straight down its own lane.
class EnterAttack : public StageObjectListenerBase {
 public:
  static constexpr float moveY = 10.f;

  void On_StageObjectListenerTrigger(IStageObjectListenerTriggersType triggerType, std::optional<float> value) override;
};

}  // namespace lf
