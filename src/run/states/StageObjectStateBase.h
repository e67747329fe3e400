// One step of a scripted monster's behaviour. States are components, and name one another by id.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace lf {

class StatableMonster;

class StageObjectStateBase : public Component {
 public:
  // None: stay in the state.
  using NextId = std::optional<std::string>;
  using List = std::vector<Ref<StageObjectStateBase>>;

  struct AudioInfo {
    std::string audioName;

    static void Describe(Type<AudioInfo>& t);
  };

  std::string id;
  Ref<StatableMonster> controller;

  static void Describe(Type<StageObjectStateBase>& t);

  const std::string& GetID() const { return id; }
  // At the start of each of the monster's lives.
  virtual void Init() {}
  // In the frame of the change. The first OnUpdate comes in the next.
  virtual void OnEnter() {}
  virtual void OnUpdate(float /*deltaTime*/) {}
  // Asked after each OnUpdate.
  virtual NextId GetNextStateId() = 0;
  virtual void OnExit() {}
  // In place of OnExit, when the monster is taken out of play in this state.
  virtual void OnClear() {}
  virtual bool IsValid() { return true; }

  static void PlayAudios(const std::vector<AudioInfo>& audioInfos);

  // For machines
  static List StatesOn(const SceneObject& holder);
  static void InitAll(const List& states, StatableMonster& monster);
  // Asks every one, so that each can report its fault.
  static bool AreAllValid(const List& states);
  // The first with that id, or null.
  static StageObjectStateBase* Find(const List& states, const std::string& stateId);

 protected:
  // An id that content left out leads nowhere.
  static NextId GoWhen(bool isDone, const std::string& stateId) {
    return isDone && !stateId.empty() ? NextId(stateId) : std::nullopt;
  }
};

}  // namespace lf
