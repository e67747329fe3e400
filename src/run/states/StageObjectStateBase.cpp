/*
 * Holds what the monster's own machine and a nested one share: collecting the states of an object,
 * binding them to a monster, validating them and finding one by id. A machine collects first, then
 * initialises, and only then looks up ids.
 */
#include "run/states/StageObjectStateBase.h"

#include "app/audio/AudioController.h"
#include "engine/reflect/Type.h"
#include "run/states/StatableMonster.h"

namespace lf {

void StageObjectStateBase::AudioInfo::Describe(Type<AudioInfo>& t) {
  t.Field("audioName", &AudioInfo::audioName).Shorthand("audioName");
}

void StageObjectStateBase::Describe(Type<StageObjectStateBase>& t) { t.Field("id", &StageObjectStateBase::id); }

void StageObjectStateBase::PlayAudios(const std::vector<AudioInfo>& audioInfos) {
  for (const AudioInfo& info : audioInfos) AudioController::Instance().PlayOneShot(info.audioName);
}

StageObjectStateBase::List StageObjectStateBase::StatesOn(const SceneObject& holder) {
  const std::vector<StageObjectStateBase*> found = holder.GetComponents<StageObjectStateBase>();
  return {found.begin(), found.end()};
}

void StageObjectStateBase::InitAll(const List& states, StatableMonster& monster) {
  for (const auto& state : states) {
    // Set before Init, since a SubState passes its controller on to its nested states there.
    state->controller = &monster;
    state->Init();
  }
}

bool StageObjectStateBase::AreAllValid(const List& states) {
  bool isValid = true;
  // The &= does not short-circuit, so a state after an invalid one is still asked.
  for (const auto& state : states) isValid &= state->IsValid();
  return isValid;
}

StageObjectStateBase* StageObjectStateBase::Find(const List& states, const std::string& stateId) {
  for (const auto& state : states) {
    // If two states share an id, the later one cannot be reached by name.
    if (state->GetID() == stateId) return state.Get();
  }
  return nullptr;
}

}  // namespace lf
