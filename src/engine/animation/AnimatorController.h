// The design of an Animator: its states, each with a clip, and the transitions between them. Shared and never changed.
#pragma once

#include "engine/animation/Clip.h"

namespace lf {

class AnimatorController {
 public:
  struct Condition {
    size_t parameter;
    bool wanted;
  };

  struct Transition {
    std::vector<Condition> conditions;
    bool waitsForEnd = false;
    size_t target = 0;
  };

  struct State {
    std::string name;
    Clip clip;
    float fade = 0.f;  // seconds of blending when it is entered
    std::vector<Transition> transitions;
  };

  explicit AnimatorController(const ContentNode& node);
  static std::shared_ptr<AnimatorController> ReadShared(const ContentNode& node);

  std::optional<size_t> FindState(std::string_view name) const;
  std::optional<size_t> FindParameter(std::string_view name) const;

  std::vector<State> states;  // never empty
  size_t start = 0;
  // Loops beside whatever state is playing, such as the beat of wings.
  Clip always;
  std::vector<Transition> fromAnyState;
  std::vector<std::string> parameters;  // all that a transition names

 private:
  size_t StateNamedBy(const ContentNode& node) const;
  void ReadTransitions(const std::optional<ContentNode>& node, std::vector<Transition>& transitions);
  void AddCondition(std::string_view term, Transition& transition, const ContentNode& where);
};

}  // namespace lf
