// A monster that follows a script: the state components on its own object. Only they move it; the ordinary rise, swoop
// and bounce do not run. See docs/monsters.md.
#pragma once

#include "run/objects/MonsterBase.h"
#include "run/states/StageObjectStateBase.h"

namespace lf {

class StatableMonster : public MonsterBase {
 public:
  static constexpr const char* endStateId = "@End";

  std::string enterStateId;
  std::string getAttackStateId;  // forced by a ram that does not kill; empty for none
  // Forced at death. The rewards wait until the script has reached its end.
  std::string beforeDiedStateId = endStateId;

  bool isEnd = false;
  std::string currentStateId;
  double stateTime = 0.0;  // seconds of this life, not of the state

  static void Describe(Type<StatableMonster>& t);

  void Init() override;
  void OnGamePlayUpdate(float deltaTime) override;
  void OnClear() override;
  void OnGetAttackTrigger();

  StageObjectStateBase::List GetStates() const { return StageObjectStateBase::StatesOn(Object()); }
  // These two throw for an id that no state has.
  StageObjectStateBase& GetStateById(const std::string& id) const;
  void ForceChangeState(const std::string& stateId);
  bool ValidState() const { return StageObjectStateBase::AreAllValid(GetStates()); }

 protected:
  void OnBeforeDied() override;
  Routine DyingPerformance() override;

 private:
  StageObjectStateBase::List states;
  Ref<StageObjectStateBase> currentState;
};

}  // namespace lf
