// The states that only steer a script: a nested machine, and branches, which each take one frame.
#pragma once

#include "engine/core/Enum.h"
#include "run/states/StageObjectStateBase.h"

namespace lf {

// Runs the states of another object, from "@Enter" until one of them leads to "@Exit".
class StageObjectState_SubState : public StageObjectStateBase {
 public:
  static constexpr const char* enterStateId = "@Enter";
  static constexpr const char* exitStateId = "@Exit";

  std::string onNextStateId;
  Ref<SceneObject> statesRoot;
  std::string currentStateId;

  static void Describe(Type<StageObjectState_SubState>& t);

  void Init() override;
  void OnEnter() override;
  void OnUpdate(float deltaTime) override;
  NextId GetNextStateId() override { return GoWhen(!isRuning, onNextStateId); }
  void OnExit() override;
  void OnClear() override;
  bool IsValid() override;
  StageObjectStateBase& GetStateById(const std::string& stateId) const;

 private:
  void ChangeState(const std::string& stateId);

  List states;
  Ref<StageObjectStateBase> currentState;
  bool isRuning = true;
};

LF_ENUM(BranchCompare, Equal, Greater, Less);

// Goes to the state of the first condition that holds for some number.
template <class Number>
class ComparingBranch : public StageObjectStateBase {
 public:
  using Compare = BranchCompare;

  struct CompareCondition {
    Compare compare = Compare::Equal;
    Number value{};
    std::string stateId;

    static void Describe(Type<CompareCondition>& t);
  };

  std::vector<CompareCondition> conditions;
  std::string defaultState;

  static void Describe(Type<ComparingBranch>& t);

 protected:
  NextId Choose(Number number) const;
};

// Compares how often it was entered again in quick succession.
class StageObjectState_BranchCombo : public ComparingBranch<int> {
 public:
  Vec2 intervalTimeRange{0.f};  // the shortest and the longest gap, in seconds, that keep a combo going

  static void Describe(Type<StageObjectState_BranchCombo>& t);

  void Init() override;
  void OnEnter() override;
  NextId GetNextStateId() override;

 private:
  int count = 0;
  double lastTriggerTime = 0.0;
};

class StageObjectState_BranchHpRatio : public ComparingBranch<float> {
 public:
  NextId GetNextStateId() override;
};

class StageObjectState_BranchRandom : public StageObjectStateBase {
 public:
  struct RandomLinkState {
    std::string stateId;
    int randomWeight = 0;

    static void Describe(Type<RandomLinkState>& t);
  };

  std::vector<RandomLinkState> conditions;

  static void Describe(Type<StageObjectState_BranchRandom>& t);

  // Throws unless some weight is positive.
  NextId GetNextStateId() override;
};

}  // namespace lf
