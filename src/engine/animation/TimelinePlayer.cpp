/*
 * Runs one timeline at a time through a ClipPlayer that is bound anew at each beginning. While the
 * state is Playing or Paused there is a player, since Begin sets it first and Stop clears both.
 * After a natural end the player stays, so Time still tells where it ended, whereas Stop brings it
 * back to 0.
 */
#include "engine/animation/TimelinePlayer.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/reflect/Type.h"

namespace lf {
namespace {

const RegisterTypes<TimelinePlayer> registered;

}  // namespace

std::shared_ptr<Timeline> Timeline::ReadShared(const ContentNode& node) { return ReadSharedAnimation<Timeline>(node); }

void TimelinePlayer::Describe(Type<TimelinePlayer>& t) {
  t.Base<AnimationComponent>()
      .Field("timeline", &TimelinePlayer::timeline)
      .Shorthand("timeline")
      .Field("bindings", &TimelinePlayer::bindings)
      .Field("initialTime", &TimelinePlayer::initialTime)
      .Field("playOnEnable", &TimelinePlayer::playOnEnable)
      .Field("finished", &TimelinePlayer::finished)
      .Method("Play", static_cast<void (TimelinePlayer::*)()>(&TimelinePlayer::Play))
      .Method("Pause", &TimelinePlayer::Pause)
      .Method("Stop", &TimelinePlayer::Stop);
}

void TimelinePlayer::OnRead(const ContentNode&) {
  if (timeline) Check(*timeline);
}

// The player made here is dropped at once; what counts is the error that binding may raise.
void TimelinePlayer::Check(const Timeline& candidate) const { Bind(candidate); }

std::shared_ptr<ClipPlayer> TimelinePlayer::Bind(const Timeline& played) const {
  const SceneObject* top = &Object();
  while (top->Parent()) top = top->Parent();
  auto bound = std::make_shared<ClipPlayer>();
  bound->Add(played.clip, {Object(), top, &bindings});
  return bound;
}

void TimelinePlayer::Begin(State newState, float seconds) {
  Stop();
  if (!timeline) return;
  const std::shared_ptr<ClipPlayer> begun = player = Bind(*timeline);
  // Set before Start, whose setters may stop this component again; that must not be overwritten.
  state = newState;
  begun->Start(0, timeline->clip.loop);
  // Skipped if a setter has meanwhile stopped or replaced the player. From 2 seconds, a call at
  // 1.5 is passed over and one at 3 is still made.
  if (seconds > 0.f && begun == player) begun->Seek(seconds);
}

void TimelinePlayer::Play() {
  if (IsStopped()) {
    Begin(State::Playing, initialTime);
  } else {
    Resume();
  }
}

void TimelinePlayer::Play(std::shared_ptr<Timeline> replacement) {
  timeline = std::move(replacement);
  Begin(State::Playing, initialTime);
}

void TimelinePlayer::Pause() {
  if (state == State::Playing) state = State::Paused;
}

void TimelinePlayer::Resume() {
  if (state == State::Paused) state = State::Playing;
}

void TimelinePlayer::Stop() {
  // Stop may come from one of the timeline's own calls, and then the rest of that Advance is
  // dropped.
  if (player) player->Interrupt();
  player = nullptr;
  state = State::Stopped;
}

void TimelinePlayer::SetTime(float seconds) {
  if (IsStopped()) {
    Begin(State::Paused, seconds);
  } else {
    std::shared_ptr(player)->Seek(seconds);
  }
}

float TimelinePlayer::Time() const { return player ? player->Time() : 0.f; }

void TimelinePlayer::OnEnabled() {
  AnimationComponent::OnEnabled();
  if (playOnEnable) Play();
}

void TimelinePlayer::Advance(float seconds) {
  if (!IsPlaying()) return;
  const std::shared_ptr<ClipPlayer> advanced = player;
  advanced->Advance(seconds);
  if (advanced != player || !advanced->IsAtEnd() || advanced->IsLooping()) return;
  // Stopped before the event, so that a listener's Play begins anew instead of merely resuming.
  state = State::Stopped;
  finished.Invoke();
}

}  // namespace lf
