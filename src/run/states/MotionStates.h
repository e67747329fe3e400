// The states that move a scripted monster. Their default ids chain up to what an ordinary monster does: "Move",
// "BasicAttack", "AttackFalling" and round again, with "HitBack" after a ram.
#pragma once

#include "engine/animation/Curve.h"
#include "engine/tasks/TaskExecutor.h"
#include "run/states/StatableMonster.h"

namespace lf {

// Rises until it is past the attack line.
class StageObjectState_Move : public StageObjectStateBase {
 public:
  std::string onEnterAttackLineStateId = "BasicAttack";

  static void Describe(Type<StageObjectState_Move>& t);
  void OnUpdate(float deltaTime) override;
  NextId GetNextStateId() override;
};

class StageObjectState_MoveCustomCurvePos : public StageObjectStateBase {
 public:
  std::string onMoveEndStateId;
  Path pathCreator;                             // in the world
  Curve speedCurve = Curve::Between(0.f, 1.f);  // the share of the path over the share of the time
  float duration = 0.f;
  std::vector<AudioInfo> onStartMove;

  static void Describe(Type<StageObjectState_MoveCustomCurvePos>& t);
  void OnEnter() override;
  void OnUpdate(float deltaTime) override;
  NextId GetNextStateId() override { return GoWhen(currentDuration >= duration, onMoveEndStateId); }
  bool IsValid() override { return pathCreator.Length() > 0.f; }

 private:
  float currentDuration = 0.f;
};

// Goes from point to point in straight lines.
class StageObjectState_MoveMultiCustomPos : public StageObjectStateBase {
 public:
  struct MoveSetting {
    Vec3 pos{0.f};  // in the world
    Curve moveCurve = Curve::Between(0.f, 1.f);
    float duration = 0.f;

    static void Describe(Type<MoveSetting>& t);
  };

  std::string onMoveEndStateId = "Move";
  bool useFromPos = false;  // otherwise it starts where it is
  Vec3 fromPos{0.f};
  std::vector<MoveSetting> moveSettings;
  std::vector<AudioInfo> onStartMove;

  static void Describe(Type<StageObjectState_MoveMultiCustomPos>& t);
  void OnEnter() override;
  void OnUpdate(float deltaTime) override;
  NextId GetNextStateId() override { return GoWhen(currentMoveIndex >= moveSettings.size(), onMoveEndStateId); }

 private:
  void SetMoveIndex(size_t index, Vec3 start);

  size_t currentMoveIndex = 0;
  Vec3 _fromPos{0.f};
  float segmentTime = 0.f;
};

// Base of the two states that wear off a bounce. No other state does, and a bouncing monster cannot be rammed.
class StageObjectFallingState : public StageObjectStateBase {
 public:
  float _bounceDecelerate = 30.f;

  static void Describe(Type<StageObjectFallingState>& t);

 protected:
  void StartFall(float distance, StageObject::BounceBackType type);
  void Fall(float deltaTime);

  float bouncebackSpeed = 0.f;
};

class StageObjectState_HitBack : public StageObjectFallingState {
 public:
  std::string onBouncingEndStateId = "Move";
  float bounceBack_GetHit_Distance = 50.f;

  static void Describe(Type<StageObjectState_HitBack>& t);
  void OnEnter() override { StartFall(bounceBack_GetHit_Distance, StageObject::BounceBackType::GetHit); }
  void OnUpdate(float deltaTime) override;
  NextId GetNextStateId() override { return GoWhen(bouncebackSpeed <= 0.f, onBouncingEndStateId); }
  void OnExit() override { controller->bouncebackSpeed = bouncebackSpeed; }
};

// The fall after a swoop. The monster does not rise meanwhile, so it goes further than the distance.
class StageObjectState_AttackFalling : public StageObjectFallingState {
 public:
  std::string onFallingEndStateId = "Move";
  float bounceBack_Reset_Distance = 50.f;

  static void Describe(Type<StageObjectState_AttackFalling>& t);
  void OnEnter() override;
  void OnUpdate(float deltaTime) override;
  NextId GetNextStateId() override { return GoWhen(bouncebackSpeed <= 0.f, onFallingEndStateId); }
};

// The swoop, with the same members as a monster's own.
class StageObjectState_BasicAttack : public StageObjectStateBase {
 public:
  std::string onAttackEndStateId = "AttackFalling";
  MonsterBase::AttackTargetingMethod attackTargetingMethod = MonsterBase::AttackTargetingMethod::PlayerAbsolute;
  float attackDuration = 0.5f;
  float attackBackOffset = 6.f;
  bool isEmitLinWarn = false;
  float attackCollSizeScale = 1.f;
  bool isShowHpBarOnlyGetHurt = true;
  std::vector<AudioInfo> onSwoopUp;
  std::vector<AudioInfo> onSwoopDown;

  static void Describe(Type<StageObjectState_BasicAttack>& t);
  void OnEnter() override;
  void OnUpdate(float deltaTime) override { attackExecutor.Resume(deltaTime); }
  NextId GetNextStateId() override { return GoWhen(attackExecutor.IsFinished(), onAttackEndStateId); }
  void OnExit() override { controller->SetIsInAttackProccess(false); }

 private:
  Routine Attack(MonsterBase::Swoop swoop);

  TaskExecutor attackExecutor;
};

}  // namespace lf
