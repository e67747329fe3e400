/*
 * Steers a monster's script without moving the monster itself. The nested machine collects the
 * states of another object, hands them its own controller and passes each frame on to the current
 * one until that answers "@Exit". The branches have no OnUpdate; they pick an id as soon as they
 * are asked. Init has to run before OnEnter, because it fills the nested list and resets what the
 * last life left behind.
 */
#include "run/states/FlowStates.h"

#include "engine/reflect/Type.h"
#include "foundation/helpers/RandomHelpers.h"
#include "run/states/StatableMonster.h"

namespace lf {
namespace {
const RegisterTypes<StageObjectState_SubState, StageObjectState_BranchCombo, StageObjectState_BranchHpRatio,
                    StageObjectState_BranchRandom>
    registered;
}

void StageObjectState_SubState::Describe(Type<StageObjectState_SubState>& t) {
  using Self = StageObjectState_SubState;
  t.Base<StageObjectStateBase>().Field("onNextStateId", &Self::onNextStateId).Field("statesRoot", &Self::statesRoot);
}

void StageObjectState_SubState::Init() {
  // Otherwise the first ChangeState of a new life would call OnExit on the state in which the last
  // life ended.
  currentState = nullptr;
  states = StatesOn(*statesRoot);
  // A nested SubState collects its own states in the Init called from here, so one machine can
  // hold another.
  InitAll(states, *controller);
}

void StageObjectState_SubState::OnEnter() {
  isRuning = true;
  ChangeState(enterStateId);
  Log::Info("Enter SubState [{}]", id);
}

void StageObjectState_SubState::OnUpdate(float deltaTime) {
  if (!currentState) {
    isRuning = false;
    return;
  }
  // Looks for the change from alive to dead, not just for a dead monster: a SubState may itself be
  // the dying state, and must then go on stepping.
  const bool wasAlive = controller->IsAlive();
  currentState->OnUpdate(deltaTime);
  // Killed inside that step, the monster has left this machine already.
  if (wasAlive && !controller->IsAlive()) return;

  const NextId next = currentState->GetNextStateId();
  if (next == exitStateId) {
    Log::Info("Exit SubState [{}]", id);
    // GetNextStateId is asked right after this update, so the outer machine can leave in the same
    // frame. currentState stays set, and the nested state gets its OnExit through this state's own
    // OnExit.
    isRuning = false;
  } else if (next) {
    ChangeState(*next);
    Log::Info("SubState [{}] : Change State to [{}]", id, *next);
  }
}

void StageObjectState_SubState::OnExit() {
  if (currentState) currentState->OnExit();
}

void StageObjectState_SubState::OnClear() {
  if (currentState) currentState->OnClear();
}

StageObjectStateBase& StageObjectState_SubState::GetStateById(const std::string& stateId) const {
  StageObjectStateBase* state = Find(states, stateId);
  if (!state) Throw("不存在的 StateId : [{}]", stateId);
  return *state;
}

void StageObjectState_SubState::ChangeState(const std::string& stateId) {
  // Looked up before anything changes, so an unknown id throws while the old state is still
  // current and has not been exited.
  StageObjectStateBase& next = GetStateById(stateId);
  if (currentState) currentState->OnExit();
  currentState = &next;
  currentStateId = next.id;
  next.OnEnter();
}

bool StageObjectState_SubState::IsValid() {
  // A template has no controller yet.
  const std::string& monsterName = (controller ? controller->Object() : Object()).name;
  if (!statesRoot) {
    Log::Error("{} 的 SubState({}) statesRoot 為 null", monsterName, id);
    return false;
  }
  // Collected afresh, since validation can come before Init has filled the member list.
  const List nested = StatesOn(*statesRoot);
  const bool hasEntry = Find(nested, enterStateId) != nullptr;
  if (!hasEntry) Log::Error("{} 的 SubState({}) 沒有 @Enter 的 State", monsterName, id);
  // The nested states are asked first, so they still report their faults when the entry is
  // missing.
  return AreAllValid(nested) && hasEntry;
}

template <class Number>
void ComparingBranch<Number>::CompareCondition::Describe(Type<CompareCondition>& t) {
  t.Field("compare", &CompareCondition::compare)
      .Field("value", &CompareCondition::value)
      .Field("stateId", &CompareCondition::stateId);
}

template <class Number>
void ComparingBranch<Number>::Describe(Type<ComparingBranch>& t) {
  t.template Base<StageObjectStateBase>()
      .Field("conditions", &ComparingBranch::conditions)
      .Field("defaultState", &ComparingBranch::defaultState);
}

template <class Number>
StageObjectStateBase::NextId ComparingBranch<Number>::Choose(Number number) const {
  // The order of the conditions matters. With "Greater 2" listed before "Greater 5", the number 7
  // takes the first and never reaches the second.
  for (const auto& [compare, value, stateId] : conditions) {
    if (compare == Compare::Equal ? number == value : compare == Compare::Greater ? number > value : number < value) {
      return stateId;
    }
  }
  // Without a default id the branch answers none, and the monster stays here and is asked again
  // next frame.
  return GoWhen(true, defaultState);
}

// The member templates are defined in this source file, so each number type in use needs its
// instantiation here.
template class ComparingBranch<int>;
template class ComparingBranch<float>;

void StageObjectState_BranchCombo::Describe(Type<StageObjectState_BranchCombo>& t) {
  t.Base<ComparingBranch<int>>().Field("intervalTimeRange", &StageObjectState_BranchCombo::intervalTimeRange);
}

void StageObjectState_BranchCombo::Init() {
  lastTriggerTime = 0.0;
  count = 0;
}

void StageObjectState_BranchCombo::OnEnter() {
  const double gap = controller->stateTime - lastTriggerTime;
  // Both ends of the range count. With a range of 0 to 2, entries at 5, 6.5 and 9 seconds have
  // gaps of 5, 1.5 and 2.5, and give counts of 0, 1 and 0.
  count = gap >= intervalTimeRange.x && gap <= intervalTimeRange.y ? count + 1 : 0;
  lastTriggerTime = controller->stateTime;
}

StageObjectStateBase::NextId StageObjectState_BranchCombo::GetNextStateId() { return Choose(count); }

// Greater and Less are strict, so "Less 0.5" does not hold at exactly 0.5.
StageObjectStateBase::NextId StageObjectState_BranchHpRatio::GetNextStateId() {
  return Choose(controller->GetHpRatio());
}

void StageObjectState_BranchRandom::RandomLinkState::Describe(Type<RandomLinkState>& t) {
  t.Field("stateId", &RandomLinkState::stateId).Field("randomWeight", &RandomLinkState::randomWeight);
}

void StageObjectState_BranchRandom::Describe(Type<StageObjectState_BranchRandom>& t) {
  t.Base<StageObjectStateBase>().Field("conditions", &StageObjectState_BranchRandom::conditions);
}

StageObjectStateBase::NextId StageObjectState_BranchRandom::GetNextStateId() {
  std::vector<std::pair<std::string, int>> weights;
  for (const RandomLinkState& link : conditions) weights.emplace_back(link.stateId, link.randomWeight);
  const std::vector<std::string> drawn = QVRandomExtensions::RandomItemByWeight(weights, 1);
  if (drawn.empty()) Throw("The branch {} has no state with a positive weight", id);
  return drawn.front();
}

}  // namespace lf
