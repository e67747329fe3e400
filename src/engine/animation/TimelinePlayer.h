// Plays a staged scene: one long clip whose calls drive the game, such as the arrival at a station. It leaves every
// member as it stands when the timeline ends, is stopped or is replaced. Being disabled stops it.
#pragma once

#include <map>
#include <string>

#include "engine/animation/AnimationComponent.h"
#include "engine/animation/Clip.h"

namespace lf {

// Held as std::shared_ptr<Timeline>; in content it is written in place or is the address of a file.
class Timeline {
 public:
  explicit Timeline(const ContentNode& node) : clip(Clip::Read(node)) {}
  static std::shared_ptr<Timeline> ReadShared(const ContentNode& node);

  const Clip clip;
};

class TimelinePlayer : public AnimationComponent {
 public:
  std::shared_ptr<Timeline> timeline;
  // Objects that a timeline reaches by these names, wherever they are. Other names are looked for below this object
  // and then ever further up.
  std::map<std::string, Ref<SceneObject>> bindings;
  float initialTime = 0.f;
  bool playOnEnable = false;
  // The timeline ran to its end.
  Event<> finished;

  static void Describe(Type<TimelinePlayer>& t);
  void OnRead(const ContentNode& node);

  // Raises a ContentError unless all that the timeline names can be reached from here. Changes nothing.
  void Check(const Timeline& candidate) const;

  // Goes on from where it is, or begins at `initialTime` when stopped. No call is made before the next animation step.
  void Play();
  // Begins that timeline. The one that it replaces makes no more calls.
  void Play(std::shared_ptr<Timeline> replacement);
  void Pause();
  // Does nothing unless paused.
  void Resume();
  void Stop();
  // Shows that moment and passes over the calls before it. A stopped player is paused there.
  void SetTime(float seconds);

  float Time() const;
  float Duration() const { return timeline ? timeline->clip.length : 0.f; }
  bool IsPlaying() const { return state == State::Playing; }
  bool IsStopped() const { return state == State::Stopped; }

 protected:
  void OnEnabled() override;
  void OnDisabled() override { state = State::Stopped; }
  void Advance(float seconds) override;

 private:
  enum class State { Stopped, Paused, Playing };

  std::shared_ptr<ClipPlayer> Bind(const Timeline& played) const;
  void Begin(State newState, float seconds);

  std::shared_ptr<ClipPlayer> player;
  State state = State::Stopped;
};

}  // namespace lf
