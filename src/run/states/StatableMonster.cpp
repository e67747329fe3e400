#include "run/states/StatableMonster.h"

#include "engine/reflect/Type.h"
#include "run/GamePlayController.h"

namespace lf {
namespace {
const RegisterTypes<StatableMonster> registered;
}

void StatableMonster::Describe(Type<StatableMonster>& t) {
  t.Base<MonsterBase>()
      .Field("enterStateId", &StatableMonster::enterStateId)
      .Field("getAttackStateId", &StatableMonster::getAttackStateId)
      .Field("beforeDiedStateId", &StatableMonster::beforeDiedStateId);
}

void StatableMonster::Init() {
  // The last life may have ended in any state, and left these as that state had them.
  currentState = nullptr;
  SetRotateByMovementEnabled(true);
  SetRotateByMovementReverse(false);

  MonsterBase::Init();
  stateTime = 0.0;
  isEnd = false;
  states = GetStates();
  StageObjectStateBase::InitAll(states, *this);
  ForceChangeState(enterStateId);
}

void StatableMonster::OnGamePlayUpdate(float deltaTime) {
  if (!GamePlayController::Instance().isGaming) return;
  if (IsAlive()) RefreshHpBar();
  if (isEnd) return;
  stateTime += deltaTime;
  if (!currentState) return;
  currentState->OnUpdate(deltaTime);
  // A blow that the hero returns can kill the monster inside its own step.
  if (isEnd) return;
  if (const StageObjectStateBase::NextId next = currentState->GetNextStateId()) ForceChangeState(*next);
}

StageObjectStateBase& StatableMonster::GetStateById(const std::string& id) const {
  StageObjectStateBase* state = StageObjectStateBase::Find(states, id);
  if (!state) Throw("不存在的 StateId : {}", id);
  return *state;
}

void StatableMonster::ForceChangeState(const std::string& stateId) {
  if (stateId == endStateId) {
    isEnd = true;
    Log::Info("End State ({})", Object().name);
    return;
  }
  StageObjectStateBase& next = GetStateById(stateId);
  if (currentState) currentState->OnExit();
  currentState = &next;
  currentStateId = next.id;
  next.OnEnter();
  Log::Info("Change State to [{}]", stateId);
}

void StatableMonster::OnGetAttackTrigger() {
  // An effect of the ram may have killed it, and its dying state must not be cut short.
  if (IsAlive() && !getAttackStateId.empty()) ForceChangeState(getAttackStateId);
}

void StatableMonster::OnBeforeDied() {
  if (beforeDiedStateId == endStateId) MonsterBase::OnBeforeDied();
  ForceChangeState(beforeDiedStateId);
}

Routine StatableMonster::DyingPerformance() {
  Log::Info("Died");
  co_await Until([this] { return isEnd; });
}

void StatableMonster::OnClear() {
  if (currentState) currentState->OnClear();
  MonsterBase::OnClear();
}

}  // namespace lf
