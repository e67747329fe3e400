/*
 * Shows and hides a status icon as its effect passes through its phases. Play translates the phase
 * into a flag, compares it with the configured open and close triggers, and then lets the
 * countdown follow. Opening and closing share the tweens of viewRoot, while the countdown is a
 * separate task on the run's update executer.
 */
#include "effects/views/EffectView_StateIcon.h"

#include "engine/reflect/Type.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/graphics/Image.h"
#include "run/GamePlayController.h"

namespace lf {
namespace {

const RegisterTypes<EffectView_StateIcon> registered;

constexpr float kPopSeconds = 0.3f;
constexpr float kPopStartScale = 0.8f;

}  // namespace

void EffectView_StateIcon::Describe(Type<EffectView_StateIcon>& t) {
  t.Base<EffectViewBase>()
      .Field("viewRoot", &EffectView_StateIcon::viewRoot)
      .Field("timeProgress", &EffectView_StateIcon::timeProgress)
      .Field("openTrigger", &EffectView_StateIcon::openTrigger)
      .Field("closeTrigger", &EffectView_StateIcon::closeTrigger)
      .Field("countTime", &EffectView_StateIcon::countTime);
}

void EffectView_StateIcon::Play(Phase phase) {
  using Flag = DisplayTrigger;
  // Hiding must come before the open check, so that an icon that opens at Start is shown again.
  // Others stay hidden until their phase comes.
  if (phase == Phase::Start) Object().SetActive(false);
  EffectViewBase::Play(phase);
  const Flag flag = Pick(phase, Flag::OnStart, Flag::OnActive, Flag::OnDeactive, Flag::OnEnd, Flag::OnCDEnd);
  // If one phase is set in both masks, Close runs last and its shrink replaces the pop.
  if ((openTrigger & flag) != Flag::None) Open();
  if ((closeTrigger & flag) != Flag::None) Close();
  FollowWithCountdown(phase);
}

void EffectView_StateIcon::Open() {
  Object().SetActive(true);
  // A shrink still under way would go on to hide the icon that has just been opened.
  KillTweens(viewRoot);
  TweenScale(viewRoot, 1.f, kPopSeconds).From(kPopStartScale).SetEase(Ease::OutBack);
}

void EffectView_StateIcon::Close() {
  KillTweens(viewRoot);
  // The object is switched off at the end of the shrink, as doing so at once would cut the
  // animation.
  TweenScale(viewRoot, 0.f, kPopSeconds).SetEase(Ease::InBack).OnComplete({this, [this] {
                                                                             Object().SetActive(false);
                                                                           }});
}

// A count runs only between an activation and its deactivation, so no other phase needs to stop one.
void EffectView_StateIcon::FollowWithCountdown(Phase phase) {
  const bool countsTime = countTime == CountTime::MaintainTime;
  const float seconds = info.activeMaintainTime;
  // An icon that counts no time has its fill emptied once here, and later phases leave it alone.
  if (phase == Phase::Start && countTime == CountTime::None) {
    timeProgress->SetFillAmount(0.f);
  } else if (phase == Phase::Active && countsTime && seconds > 0.f) {
    // A new activation restarts the count. Without this, two routines would write to the same
    // fill.
    displayTimeTask.Dispose();
    displayTimeTask = GamePlayController::Instance().AddToUpdateExecuter(Countdown(seconds));
  } else if (phase == Phase::Active && countsTime) {
    // An effect without a positive active time has nothing to count, so its fill is emptied. This
    // also keeps Countdown from dividing by zero.
    timeProgress->SetFillAmount(0.f);
  } else if (phase == Phase::Deactive && countsTime && seconds > 0.f) {
    // The rim stays where the count left it.
    displayTimeTask.Dispose();
  }
}

// Lowers the fill from 1 towards 0. With 2 seconds and steps of 0.5 it sets 0.75, 0.5, 0.25 and 0.
// The first step is taken before the first wait, so a full rim is never set here.
Routine EffectView_StateIcon::Countdown(float seconds) {
  for (float elapsed = 0.f; elapsed < seconds;) {
    elapsed += Routine::Delta();
    timeProgress->SetFillAmount(1.f - elapsed / seconds);
    co_await NextFrame();
  }
}

}  // namespace lf
