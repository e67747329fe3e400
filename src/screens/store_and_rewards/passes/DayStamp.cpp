#include "screens/store_and_rewards/passes/DayStamp.h"

#include "app/audio/AudioController.h"
#include "engine/reflect/Type.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/graphics/Image.h"

namespace lf {
namespace {
const RegisterTypes<DayStamp> registered;
}

void DayStamp::Describe(Type<DayStamp>& t) {
  t.Field("cover", &DayStamp::cover)
      .Field("popParticle", &DayStamp::popParticle)
      .Field("checkMark", &DayStamp::checkMark);
}

void DayStamp::SetStamped(bool isStamped) {
  // Or a stamp that was cut short would leave its half-way values for the next to start from.
  CompleteTweens(cover);
  CompleteTweens(checkMark);
  cover->Object().SetActive(isStamped);
}

Tween DayStamp::Play(float delay) {
  SetStamped(true);
  AudioController::Instance().PlayOneShot(AudioDefine::Events::UI_AdsRefresh);
  popParticle->Play();
  TweenPunchScale(checkMark, Vec3(0.5f), 1.f, 4, 1.f).SetEase(Ease::InSine);
  return TweenAlpha(cover, cover->Alpha(), 0.7f).From(0.f).SetDelay(delay);
}

}  // namespace lf
