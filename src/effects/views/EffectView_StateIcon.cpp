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
  if (phase == Phase::Start) Object().SetActive(false);
  EffectViewBase::Play(phase);
  const Flag flag = Pick(phase, Flag::OnStart, Flag::OnActive, Flag::OnDeactive, Flag::OnEnd, Flag::OnCDEnd);
  if ((openTrigger & flag) != Flag::None) Open();
  if ((closeTrigger & flag) != Flag::None) Close();
  FollowWithCountdown(phase);
}

void EffectView_StateIcon::Open() {
  Object().SetActive(true);
  KillTweens(viewRoot);
  TweenScale(viewRoot, 1.f, kPopSeconds).From(kPopStartScale).SetEase(Ease::OutBack);
}

void EffectView_StateIcon::Close() {
  KillTweens(viewRoot);
  TweenScale(viewRoot, 0.f, kPopSeconds).SetEase(Ease::InBack).OnComplete({this, [this] {
                                                                             Object().SetActive(false);
                                                                           }});
}

void EffectView_StateIcon::FollowWithCountdown(Phase phase) {
  if (phase == Phase::ColdDownEnd) return;
  displayTimeTask.Dispose();
  if (countTime == CountTime::None || info.activeMaintainTime <= 0.f) {
    timeProgress->SetFillAmount(0.f);
  } else if (phase == Phase::Active) {
    displayTimeTask = GamePlayController::Instance().AddToUpdateExecuter(Countdown(info.activeMaintainTime));
  }
}

Routine EffectView_StateIcon::Countdown(float seconds) {
  for (float elapsed = 0.f; elapsed < seconds;) {
    elapsed += Routine::Delta();
    timeProgress->SetFillAmount(1.f - elapsed / seconds);
    co_await NextFrame();
  }
}

}  // namespace lf
