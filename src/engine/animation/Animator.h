// A state machine of clips. Being disabled clears its parameters, and it begins again at its start state, so a pooled
// object needs no reset. What is played or set while it is disabled waits for it.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimationComponent.h"

namespace lf {

class AnimatorController;

class Animator : public AnimationComponent {
 public:
  struct ClipInfo {
    std::string name;  // "Clip_" and the name of its state
    float length;
  };

  // Both carry the state's name. They are raised in the animation step, never inside Play.
  Event<const std::string&> stateEntered;
  Event<const std::string&> stateExited;

  static void Describe(Type<Animator>& t);
  void OnRead(const ContentNode& node);

  // Restarts a state that is playing. A name that is no state's is logged as an error.
  void Play(const std::string& state);
  // Jumps to that share of the clip without blending.
  void PlayAt(const std::string& state, float normalizedTime);

  // A trigger stays set until a transition uses it. A parameter that no transition names is ignored.
  void SetTrigger(const std::string& name) { SetParameter(name, Value::Triggered); }
  void ResetTrigger(const std::string& name) { SetParameter(name, Value::Off); }
  void SetBool(const std::string& name, bool isOn) { SetParameter(name, isOn ? Value::On : Value::Off); }
  bool GetBool(std::string_view name) const;

  // These four work on a template too.
  bool HasParameter(std::string_view name) const;
  bool HasState(std::string_view name) const;
  std::vector<ClipInfo> Clips() const;
  // In seconds; 0 when there is no such state.
  float StateLength(std::string_view name) const;

  // Empty while disabled.
  std::string_view CurrentState() const;
  // 1 at the end of the clip, and rising further for as long as the state lasts.
  float NormalizedTime() const;

 protected:
  void OnEnabled() override;
  void OnDisabled() override;
  void Advance(float seconds) override;
  void NoteFrameMemory(FrameMemory& memory) const override;

 private:
  enum class Value { Off, On, Triggered };

  struct Entry {
    size_t state;
    std::optional<float> normalizedTime;
  };

  void BindStates(ClipPlayer& bound) const;
  void BindAlways(ClipPlayer& bound) const;
  void Request(const std::string& state, std::optional<float> normalizedTime);
  void Enter(Entry entry);
  void SetParameter(std::string_view name, Value value);
  bool FollowTransition();
  void AnnounceState();

  std::shared_ptr<AnimatorController> controller;
  std::shared_ptr<ClipPlayer> player;
  std::shared_ptr<ClipPlayer> alwaysPlayer;
  std::vector<Value> values;
  std::optional<size_t> current;
  std::optional<size_t> announced;
  std::optional<Entry> waiting;
  bool isAnnouncementOwed = false;
};

}  // namespace lf
