/*
 * Gives an effect's view its data and plays the sounds configured for each phase. The phase calls
 * in the header all lead to the virtual Play, which derived views extend.
 */
#include "effects/views/EffectViewBase.h"

#include "app/audio/AudioController.h"
#include "engine/reflect/Type.h"

namespace lf {
namespace {
const RegisterTypes<EffectViewBase> registered;
}

void EffectViewBase::AudioInfo::Describe(Type<AudioInfo>& t) {
  t.Field("audioName", &AudioInfo::audioName).Shorthand("audioName");
}

void EffectViewBase::Describe(Type<EffectViewBase>& t) {
  t.Field("onStartAudio", &EffectViewBase::onStartAudio)
      .Field("onActiveAudio", &EffectViewBase::onActiveAudio)
      .Field("onDeactiveAudio", &EffectViewBase::onDeactiveAudio)
      .Field("onEndAudio", &EffectViewBase::onEndAudio)
      .Field("onColdDownEndAudio", &EffectViewBase::onColdDownEndAudio);
}

// Keeps what derived views read later, such as the active time that a countdown needs, so it has
// to precede the phase calls.
void EffectViewBase::Init(const EffectInfo& effectInfo, const EffectViewInfo& requestedAs) {
  info = effectInfo;
  viewInfo = requestedAs;
}

void EffectViewBase::Play(Phase phase) {
  // The lists must stand in the order of Phase: Deactive is 2 and picks the third. An empty list
  // plays nothing.
  for (const AudioInfo& sound :
       Pick(phase, onStartAudio, onActiveAudio, onDeactiveAudio, onEndAudio, onColdDownEndAudio)) {
    AudioController::Instance().PlayOneShot(sound.audioName);
  }
}

}  // namespace lf
