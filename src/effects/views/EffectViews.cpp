/*
 * Forwards effect phases to an animator, to child views, to particle systems or to the shared
 * particle manager. Each Play also runs the base version, so the sounds work the same in all of
 * these views. The phase's number serves as an index, into the trigger names or through Pick into
 * the particle lists, so those orders must match the Phase enum.
 */
#include "effects/views/EffectViews.h"

#include "engine/animation/Animator.h"
#include "engine/reflect/Type.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Transform.h"
#include "run/visuals/ParticleManager.h"

namespace lf {
namespace {

const RegisterTypes<EffectView_Animator, EffectView_MultiController, EffectView_Particle, EffectView_ParticleByManager>
    registered;

// In the order of the phases.
constexpr std::array kTriggers{"OnStart", "OnActive", "OnDeactive", "OnEnd", "OnCDEnd"};

// Shared by both particle views. Their fields have the same names but hold different element
// types, which is why the view is a template parameter.
template <class View>
void DescribeParticles(Type<View>& t) {
  t.template Base<EffectViewBase>()
      .Field("onStartParticle", &View::onStartParticle)
      .Field("onActiveParticle", &View::onActiveParticle)
      .Field("onDeactiveParticle", &View::onDeactiveParticle)
      .Field("onEndParticle", &View::onEndParticle)
      .Field("onColdDownEndParticle", &View::onColdDownEndParticle);
}

}  // namespace

void EffectView_Animator::Describe(Type<EffectView_Animator>& t) {
  t.Base<EffectViewBase>().Field("animator", &EffectView_Animator::animator);
}

// An animator that is already set is kept. The lookup on this object may find none, so Play checks
// the reference again.
void EffectView_Animator::OnEnabled() {
  if (animator) return;
  Log::Warning("[EffectView_Animator] 沒有設定Animator，將嘗試取得");
  animator = GetComponent<Animator>();
}

// The triggers are cleared before the phase's sounds, and the phase's own is set after them.
void EffectView_Animator::Play(Phase phase) {
  if (animator) {
    // A trigger that the animator has not used up yet could otherwise still set off the transition
    // of an earlier phase.
    for (const char* trigger : kTriggers) animator->ResetTrigger(trigger);
  }
  EffectViewBase::Play(phase);
  // ColdDownEnd is 4 and so sets "OnCDEnd", the last of the names.
  if (animator) animator->SetTrigger(kTriggers[static_cast<size_t>(phase)]);
}

void EffectView_MultiController::Describe(Type<EffectView_MultiController>& t) {
  t.Base<EffectViewBase>().Field("effectViews", &EffectView_MultiController::effectViews);
}

void EffectView_MultiController::Play(Phase phase) {
  EffectViewBase::Play(phase);
  // Play is virtual, so a child that is itself a multi controller passes the phase further down. A
  // view must not contain itself, even indirectly, or the calls would never end.
  for (const auto& view : effectViews) view->Play(phase);
}

void EffectView_Particle::Describe(Type<EffectView_Particle>& t) { DescribeParticles(t); }

void EffectView_Particle::Play(Phase phase) {
  EffectViewBase::Play(phase);
  // Several systems may play for one phase, and an empty list leaves the phase with its sounds
  // alone.
  for (const auto& particles :
       Pick(phase, onStartParticle, onActiveParticle, onDeactiveParticle, onEndParticle, onColdDownEndParticle)) {
    particles->Play();
  }
}

void EffectView_ParticleByManager::Describe(Type<EffectView_ParticleByManager>& t) { DescribeParticles(t); }

void EffectView_ParticleByManager::Play(Phase phase) {
  EffectViewBase::Play(phase);
  for (const ParticleType type :
       Pick(phase, onStartParticle, onActiveParticle, onDeactiveParticle, onEndParticle, onColdDownEndParticle)) {
    // Position and scale are read at each phase, so the particles appear where the view is at that
    // moment.
    ParticleManager::Instance().PlayOneShot(type, GetTransform().Position(), GetTransform().Scale());
  }
}

}  // namespace lf
