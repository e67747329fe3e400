/*
 * Steps two clip players made from one controller: one loops its "always" clip, the other shows
 * the clip of the current state. A step announces a state entered since the last step, advances
 * both players, then follows transitions whose conditions hold. Enter makes a state current but
 * merely marks its announcement as owed, and AnnounceState raises the events. Parameter values sit
 * in `values` under the indexes the controller gave their names. A request made while no state is
 * current stays in `waiting` until OnEnabled takes it.
 */
#include "engine/animation/Animator.h"

#include <algorithm>
#include <array>

#include "engine/animation/AnimatorController.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/reflect/Type.h"

namespace lf {
namespace {

const RegisterTypes<Animator> registered;

// Enough to pass through a state in one frame, and an end to transitions that go round in a circle.
constexpr int kMostTransitionsAtOnce = 4;

}  // namespace

void Animator::Describe(Type<Animator>& t) {
  t.Base<AnimationComponent>()
      .Field("controller", &Animator::controller)
      .Shorthand("controller")
      .Field("stateEntered", &Animator::stateEntered)
      .Field("stateExited", &Animator::stateExited)
      .Method("Play", &Animator::Play)
      .Method("SetTrigger", &Animator::SetTrigger);
}

// Binding finds every bad path while the file loads.
void Animator::OnRead(const ContentNode&) {
  // The player bound here is dropped on return; OnEnabled binds the two that play.
  if (!controller) return;
  ClipPlayer checked;
  BindStates(checked);
  BindAlways(checked);
}

// Adds one clip for each state in the controller's order, so a state's index is also its clip's
// index in the player. Enter starts clips by that index.
void Animator::BindStates(ClipPlayer& bound) const {
  for (const AnimatorController::State& state : controller->states) bound.Add(state.clip, {Object()});
}

void Animator::BindAlways(ClipPlayer& bound) const { bound.Add(controller->always, {Object()}); }

void Animator::OnEnabled() {
  if (!controller) return;
  // Made at the first enabling and kept, so the rest values are those that the members had then.
  if (!player) {
    // Both in one block, which a frame reads from end to end, from a slab as the animator's component is.
    const auto both = std::allocate_shared<std::array<ClipPlayer, 2>>(Slabs::Allocator<std::array<ClipPlayer, 2>>());
    BindAlways((*both)[0]);
    BindStates((*both)[1]);
    // Both pointers share ownership of the one block, which lives until the last of them is
    // released.
    alwaysPlayer = std::shared_ptr<ClipPlayer>(both, &(*both)[0]);
    player = std::shared_ptr<ClipPlayer>(both, &(*both)[1]);
  }
  // Must come before the base call: that adds the component to the runner, which may at once call
  // NoteFrameMemory, and this reads `values` and both players.
  values.resize(controller->parameters.size());
  AnimationComponent::OnEnabled();
  alwaysPlayer->Start(0, true);
  Enter(std::exchange(waiting, std::nullopt).value_or(Entry{controller->start, std::nullopt}));
}

void Animator::OnDisabled() {
  // Without `announced`, no stateExited is raised for the state cut off here, and the first state
  // after enabling is entered without a blend.
  current = announced = std::nullopt;
  std::fill(values.begin(), values.end(), Value::Off);
  if (player) player->Interrupt();
}

void Animator::Play(const std::string& state) { Request(state, std::nullopt); }

void Animator::PlayAt(const std::string& state, float normalizedTime) { Request(state, normalizedTime); }

void Animator::Request(const std::string& state, std::optional<float> normalizedTime) {
  if (!HasState(state)) return Log::Error("{} has no state \"{}\"", DebugName(), state);
  const Entry entry{*controller->FindState(state), normalizedTime};
  if (current) {
    Enter(entry);
  } else {
    waiting = entry;
  }
}

void Animator::Enter(Entry entry) {
  const AnimatorController::State& state = controller->states[entry.state];
  // There is nothing to blend from before the first frame, and a held pose would never get through a blend.
  const bool blends = announced && !entry.normalizedTime && speed > 0.f;
  // Set before Start, which shows the first pose at once. A member's setter may run code that
  // enters another state, so the seek below checks that this one is still current. A share of 0.5
  // in a 2-second clip seeks to 1 second.
  current = entry.state;
  isAnnouncementOwed = true;
  player->Start(entry.state, state.clip.loop, blends ? state.fade : 0.f);
  if (entry.normalizedTime && current == entry.state) player->Seek(*entry.normalizedTime * state.clip.length);
}

void Animator::Advance(float seconds) {
  AnnounceState();
  alwaysPlayer->Advance(seconds);
  if (current) player->Advance(seconds);
  // A state passed through in one step still raises both its events, because each transition is
  // announced before the next is tried. A state entered here stands at time 0 until the next step.
  for (int i = 0; i < kMostTransitionsAtOnce && current && FollowTransition(); ++i) AnnounceState();
}

void Animator::NoteFrameMemory(FrameMemory& memory) const {
  memory.Add(values.data(), values.size() * sizeof(Value));
  alwaysPlayer->NoteFrameMemory(memory);
  player->NoteFrameMemory(memory);
}

// The state's own transitions come before those from any state.
bool Animator::FollowTransition() {
  using Condition = AnimatorController::Condition;
  // A set trigger counts as on, so "!name" holds only while the value is Off.
  const auto holds = [this](const Condition& c) { return (values[c.parameter] != Value::Off) == c.wanted; };
  const auto isTrigger = [this](const Condition& c) { return values[c.parameter] == Value::Triggered; };

  for (const auto* transitions : {&controller->states[*current].transitions, &controller->fromAnyState}) {
    for (const auto& [conditions, waitsForEnd, target] : *transitions) {
      if ((waitsForEnd && !player->IsAtEnd()) || !std::all_of(conditions.begin(), conditions.end(), holds)) continue;
      // A bool that stays on must not restart its state at every frame.
      if (target == *current && !waitsForEnd && std::none_of(conditions.begin(), conditions.end(), isTrigger)) continue;
      // Triggers are used up before Enter, so one that is set by code running inside Enter is kept
      // for a later transition.
      for (const Condition& condition : conditions) {
        if (isTrigger(condition)) values[condition.parameter] = Value::Off;
      }
      Enter({target, std::nullopt});
      return true;
    }
  }
  return false;
}

void Animator::AnnounceState() {
  // The flag is taken first, so a handler that calls Play owes a new announcement. `entered` is a
  // copy, since a handler of stateExited may change or clear `current`.
  if (!current || !std::exchange(isAnnouncementOwed, false)) return;
  const size_t entered = *current;
  if (const auto left = std::exchange(announced, entered)) stateExited.Invoke(controller->states[*left].name);
  stateEntered.Invoke(controller->states[entered].name);
}

void Animator::SetParameter(std::string_view name, Value value) {
  if (!HasParameter(name)) return;
  // Before the first enabling the list may still be empty; what is added starts as Off.
  values.resize(controller->parameters.size());
  values[*controller->FindParameter(name)] = value;
}

bool Animator::GetBool(std::string_view name) const {
  return HasParameter(name) && !values.empty() && values[*controller->FindParameter(name)] != Value::Off;
}

bool Animator::HasParameter(std::string_view name) const { return controller && controller->FindParameter(name); }

bool Animator::HasState(std::string_view name) const { return controller && controller->FindState(name); }

std::vector<Animator::ClipInfo> Animator::Clips() const {
  std::vector<ClipInfo> clips;
  if (!controller) return clips;
  for (const AnimatorController::State& state : controller->states)
    clips.push_back({state.clip.name, state.clip.length});
  return clips;
}

float Animator::StateLength(std::string_view name) const {
  return HasState(name) ? controller->states[*controller->FindState(name)].clip.length : 0.f;
}

std::string_view Animator::CurrentState() const {
  return current ? controller->states[*current].name : std::string_view();
}

// `current` is set only once OnEnabled has made the player, so this test also guards the pointer.
float Animator::NormalizedTime() const { return current ? player->NormalizedTime() : 0.f; }

}  // namespace lf
