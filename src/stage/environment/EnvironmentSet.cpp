/*
 * Places and switches the parts of a scenery, finds set templates by key, and drives the small
 * components on their objects. On start a set picks an anchor for each layout element by the shape
 * of the screen. Decorations combine the symbol they are given with the milestone state that
 * EnvironmentManager holds. Particle scalers follow one shared world speed for as long as they are
 * enabled.
 */
#include "stage/environment/EnvironmentSet.h"

#include <algorithm>

#include "engine/app/Screen.h"
#include "engine/reflect/Type.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Transform.h"
#include "engine/tasks/Watch.h"
#include "stage/environment/EnvironmentManager.h"

namespace lf {
namespace {

const RegisterTypes<EnvironmentSet, EnvironmentSetGroup, EnvironmentConditionalObject, EnvironmentParticleTimeScaler,
                    EnvironmentRandomFly>
    registered;

constexpr float kHiddenHeight = 1000.f;
// Screen height over width.
constexpr float kSlimAbove = 1.889f;
constexpr float kNormalAbove = 1.555f;
constexpr float kSameRatio = 0.01f;
constexpr const char* kDefaultEnvironment = "W01";

struct WorldSpeedSlot {
  float value = 1.f;
};

}  // namespace

void EnvironmentSet::EnvLayoutElement::Describe(Type<EnvLayoutElement>& t) {
  t.Field("Obj", &EnvLayoutElement::Obj)
      .Field("WideLoc", &EnvLayoutElement::WideLoc)
      .Field("NormalLoc", &EnvLayoutElement::NormalLoc)
      .Field("SlimLoc", &EnvLayoutElement::SlimLoc)
      .Field("needResetScale", &EnvLayoutElement::needResetScale);
}

void EnvironmentSet::Describe(Type<EnvironmentSet>& t) {
  t.Field("key", &EnvironmentSet::key)
      .Field("env_obj_Welcome", &EnvironmentSet::env_obj_Welcome)
      .Field("env_obj_Game", &EnvironmentSet::env_obj_Game)
      .Field("env_EnterCloud_Par", &EnvironmentSet::env_EnterCloud_Par)
      .Field("moonObj", &EnvironmentSet::moonObj)
      .Field("welcomeBorderColor", &EnvironmentSet::welcomeBorderColor)
      .Field("cloudColor", &EnvironmentSet::cloudColor)
      .Field("layoutElements", &EnvironmentSet::layoutElements);
}

// Writes the whole local position, so x and z go back to 0 as well. Beneath an anchor the place is
// relative to that anchor.
void EnvironmentSet::SetShow(bool show) { GetTransform().SetLocalPosition({0.f, show ? 0.f : kHiddenHeight, 0.f}); }

// One call settles both looks, so the home look and the run look are not active together
// afterwards.
void EnvironmentSet::SetState(EnvironmentPageSate state) {
  env_obj_Game->SetActive(state == EnvironmentPageSate::Game);
  env_obj_Welcome->SetActive(state == EnvironmentPageSate::Welcome);
}

void EnvironmentSet::SetMoonActive(bool isShown, float delay) {
  // Hiding is the quicker of the two, so an earlier call could otherwise have the last word.
  moonRoutine.Stop();
  moonRoutine = StartRoutine(SwitchMoon(isShown, delay));
}

Routine EnvironmentSet::SwitchMoon(bool isShown, float delay) {
  co_await Seconds(delay);
  // A set may have no moon. The check comes after the wait, so it holds for the moment of the
  // switch.
  if (moonObj) moonObj->SetActive(isShown);
}

void EnvironmentSet::PlayEnterCloudParticle() {
  // The object is switched on first, so that Play also works on a cloud that the design keeps
  // inactive.
  env_EnterCloud_Par->Object().SetActive(true);
  env_EnterCloud_Par->Play();
}

void EnvironmentSet::AutoLayoutElement() {
  const float ratio = Screen::Size().y / Screen::Size().x;
  // Changes of ratio below 0.01 are ignored. The flag is needed for the first layout:
  // screenAspectRatio starts at 1.778, so a 1080 by 1920 screen would otherwise count as already
  // laid out.
  if (isFirstAutoLayoutDone && std::abs(screenAspectRatio - ratio) < kSameRatio) return;
  screenAspectRatio = ratio;
  isFirstAutoLayoutDone = true;
  for (const EnvLayoutElement& element : layoutElements) {
    // 1080 by 2400 is 2.222 and takes SlimLoc, 1080 by 1920 is 1.778 and takes NormalLoc, 1536 by
    // 2048 is 1.333 and takes WideLoc. A ratio equal to a bound falls to the wider class.
    const Ref<SceneObject>& anchor = ratio > kSlimAbove     ? element.SlimLoc
                                     : ratio > kNormalAbove ? element.NormalLoc
                                                            : element.WideLoc;
    SetElementLoc(*element.Obj, anchor.Get(), element.needResetScale);
  }
}

// The parent is changed before the position is cleared, because the local position counts from the
// new parent. Without an anchor the object keeps its parent but still moves to that parent's
// origin.
void EnvironmentSet::SetElementLoc(SceneObject& object, SceneObject* anchor, bool needResetScale) {
  if (anchor) object.SetParent(anchor);
  if (needResetScale) object.GetTransform().SetLocalScale(1.f);
  object.GetTransform().SetLocalPosition({});
}

void EnvironmentSetGroup::Describe(Type<EnvironmentSetGroup>& t) {
  t.Field("allEnvironmentSets", &EnvironmentSetGroup::allEnvironmentSets);
}

EnvironmentSet* EnvironmentSetGroup::GetEnvironmentSet(const std::string& id) const {
  if (EnvironmentSet* set = Find(id)) return set;
  Log::Error("Can't find environment : {} | Use Default environment instead : {}", id, kDefaultEnvironment);
  return Find(kDefaultEnvironment);
}

EnvironmentSet* EnvironmentSetGroup::Find(const std::string& id) const {
  EnvironmentSet* found = nullptr;
  // Goes through the whole list and does not stop at the first match, so that a doubled key throws
  // and the order of the list never decides. Only the key being looked up is checked in this way.
  for (const Ref<EnvironmentSet>& set : allEnvironmentSets) {
    if (set->key != id) continue;
    if (found) Throw("Two environment sets have the key {}", id);
    found = set.Get();
  }
  return found;
}

void EnvironmentConditionalObject::Describe(Type<EnvironmentConditionalObject>& t) {
  t.Field("beforeMileStone1", &EnvironmentConditionalObject::beforeMileStone1)
      .Field("beforeMileStone2", &EnvironmentConditionalObject::beforeMileStone2)
      .Field("beforeMileStone3", &EnvironmentConditionalObject::beforeMileStone3)
      .Field("activeSymbols", &EnvironmentConditionalObject::activeSymbols);
}

void EnvironmentConditionalObject::SwitchView(EnvironmentSymbol symbol) {
  // With an empty activeSymbols nothing is ever listed, and the decoration is switched off at each
  // call.
  const bool isListed = std::find(activeSymbols.begin(), activeSymbols.end(), symbol) != activeSymbols.end();
  Object().SetActive(isListed && IsMatchMileStoneState());
}

bool EnvironmentConditionalObject::IsMatchMileStoneState() const {
  const int state = EnvironmentManager::CurrentMilestoneState();
  // The states count from 0 and the flags from 1, so state 1 asks beforeMileStone2. A state
  // outside 0 to 2 matches no flag and hides the decoration.
  return (state == 0 && beforeMileStone1) || (state == 1 && beforeMileStone2) || (state == 2 && beforeMileStone3);
}

// Handed out by reference, so that callers set the speed by assigning to it; the watches of the
// enabled scalers then pass it on.
float& EnvironmentParticleTimeScaler::WorldSpeed() { return PerGame<WorldSpeedSlot>().value; }

void EnvironmentParticleTimeScaler::SetTimeScale(float scale) {
  // Looked up at the first use and then kept, which lets SetTimeScale be called at any time
  // without a set-up step.
  if (!particleSystem) particleSystem = &Object().RequireComponent<ParticleSystem>();
  particleSystem->simulationSpeed = scale;
}

void EnvironmentParticleTimeScaler::OnEnabled() {
  // Started anew at each enabling, as OnDisabled stops it; a disabled scaler does not follow the
  // speed.
  watch = Watch(
      this, [] { return WorldSpeed(); }, [this](float speed) { SetTimeScale(speed); });
}

void EnvironmentRandomFly::Describe(Type<EnvironmentRandomFly>& t) {
  t.Field("objects", &EnvironmentRandomFly::objects)
      .Field("yStartEnd", &EnvironmentRandomFly::yStartEnd)
      .Field("scaleRange", &EnvironmentRandomFly::scaleRange)
      .Field("flyTimeRange", &EnvironmentRandomFly::flyTimeRange);
}

void EnvironmentRandomFly::OnStarted() {
  // Replaces whatever list the content gave for objects.
  const std::vector<SceneObject*> children = Object().Children();
  objects.assign(children.begin(), children.end());
}

}  // namespace lf
