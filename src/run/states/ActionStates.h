// The states in which a scripted monster does something other than move: shoot, call minions, power up or die.
#pragma once

#include "effects/EffectInfo.h"
#include "effects/areas/ColliderTriggerId.h"
#include "engine/tasks/TaskExecutor.h"
#include "run/objects/BossDeathShow.h"
#include "run/objects/StageObjectEnum.h"
#include "run/states/StageObjectStateBase.h"
#include "run/visuals/ParticleType.h"

namespace lf {

// Base of the states that hold still while timed actions happen at points that are dealt out at random.
class StageObjectStayState : public StageObjectStateBase {
 public:
  float stateDuration = 0.f;  // at least; it also waits for its last action
  // In the world. A point is dealt twice only when there are more actions than points.
  Vec3 stayPos{0.f};
  std::vector<Vec3> positions;

  static void Describe(Type<StageObjectStayState>& t);
  void OnEnter() override;
  void OnUpdate(float deltaTime) override { executor.Resume(deltaTime); }
  bool IsValid() override { return !positions.empty(); }

 protected:
  virtual size_t ActionCount() const = 0;
  virtual Routine Action(size_t index, Vec3 position) = 0;
  bool IsDone() const { return executor.IsFinished(); }

 private:
  Routine Linger();

  TaskExecutor executor;
};

class StageObjectState_StayShoot : public StageObjectStayState {
 public:
  struct SpawnSetting {
    ColliderTriggerId colliderTriggerId{};
    float attackRatio = 0.f;  // of the monster's attack
    float angle = 0.f;        // degrees counter-clockwise from straight up
    float shootDelay = 0.f;   // seconds into the state
    std::vector<EffectInfo> effects;

    static void Describe(Type<SpawnSetting>& t);
  };

  std::string onShootEndStateId = "Move";
  std::vector<SpawnSetting> shootSettings;

  static void Describe(Type<StageObjectState_StayShoot>& t);
  NextId GetNextStateId() override { return GoWhen(IsDone(), onShootEndStateId); }

 private:
  size_t ActionCount() const override { return shootSettings.size(); }
  Routine Action(size_t index, Vec3 position) override;
};

class StageObjectState_StaySpawnStageObject : public StageObjectStayState {
 public:
  struct SpawnSetting {
    StageObjectEnum stageObjectType{};
    int spawnAmount = 0;
    float spawnDelay = 0.f;  // seconds into the state

    static void Describe(Type<SpawnSetting>& t);
  };

  std::string onSpawnEndStateId = "Move";
  int stageObjectLevel = 0;  // on top of the stage's
  Vec2 bounceBackDistanceRange{4.f, 6.f};
  float stageObjectGivePowerRatio = 0.f;  // the skill power for killing one
  std::vector<SpawnSetting> spawnSetting;

  static void Describe(Type<StageObjectState_StaySpawnStageObject>& t);
  NextId GetNextStateId() override { return GoWhen(IsDone(), onSpawnEndStateId); }

 private:
  size_t ActionCount() const override { return spawnSetting.size(); }
  Routine Action(size_t index, Vec3 position) override;
};

class StageObjectState_AddEffect : public StageObjectStateBase {
 public:
  std::string nextStateId;
  std::vector<EffectInfo> effects;
  std::vector<AudioInfo> onStateEnter;

  static void Describe(Type<StageObjectState_AddEffect>& t);
  void OnEnter() override;
  NextId GetNextStateId() override { return GoWhen(true, nextStateId); }
};

class StageObjectState_PlayParticleByManager : public StageObjectStateBase {
 public:
  struct ParticleSetting {
    ParticleType particleType = ParticleType::None;
    float particleScale = 1.f;

    static void Describe(Type<ParticleSetting>& t);
  };

  std::string onEndStateId;
  std::vector<ParticleSetting> particleSettings;

  static void Describe(Type<StageObjectState_PlayParticleByManager>& t);
  void OnEnter() override;
  NextId GetNextStateId() override { return GoWhen(true, onEndStateId); }
};

class StageObjectState_BasicBossDyingPerformance : public StageObjectStateBase {
 public:
  std::string onPerformanceEndStateId = "@End";
  bool killAllMonsterOnDied = false;
  Curve dieShakeCurve = Curve::Between(0.f, 1.f);

  static void Describe(Type<StageObjectState_BasicBossDyingPerformance>& t);
  void OnEnter() override;
  void OnUpdate(float deltaTime) override { performance.Resume(deltaTime); }
  NextId GetNextStateId() override { return GoWhen(performance.IsFinished(), onPerformanceEndStateId); }
  void OnClear() override { show.Abort(); }

 private:
  BossDeathShow show;
  ResumableTask performance;
};

}  // namespace lf
