/*
 * Starts the story's music and timeline together, then lets the methods registered for the
 * timeline fade out the one, run the caller's callback and destroy the object.
 */
#include "app/splash/OpeningAnimation.h"

#include "app/audio/AudioDefine.h"
#include "engine/animation/TimelinePlayer.h"
#include "engine/audio/Mixer.h"
#include "engine/reflect/Type.h"

namespace lf {
namespace {

const RegisterTypes<OpeningAnimation> registered;

// Seconds into the timeline. Seeking passes over calls, so the hand-over must come after this.
constexpr float kSkipTarget = 20.f;

}  // namespace

void OpeningAnimation::Describe(Type<OpeningAnimation>& t) {
  t.Field("director", &OpeningAnimation::director)
      .Method("Transition", &OpeningAnimation::Transition)
      .Method("End", &OpeningAnimation::End)
      .Method("OnSkipClick", &OpeningAnimation::OnSkipClick);
}

void OpeningAnimation::Play(Callback<> onComplete) {
  this->onComplete = std::move(onComplete);
  music = Mixer::Get().Start(AudioDefine::Events::BGM_Music_StoryOpening);
  // Last, because Transition uses both the callback and the music handle.
  director->Play();
}

void OpeningAnimation::Transition() {
  Mixer::Get().Stop(music, StopMode::AllowFadeOut);
  onComplete();
}

void OpeningAnimation::End() { Destroy(&Object()); }

void OpeningAnimation::OnSkipClick() {
  // Only the first click seeks; a later one would throw a timeline that is already past 20 seconds
  // back to that point.
  if (std::exchange(isSkipClick, true)) return;
  director->SetTime(kSkipTarget);
}

}  // namespace lf
