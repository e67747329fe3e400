// The views that pass each phase of an effect on to an animator, to particles or to other views.
#pragma once

#include "effects/views/EffectViewBase.h"
#include "run/visuals/ParticleType.h"

namespace lf {

class Animator;
class ParticleSystem;

// Sets the trigger of the latest phase only: OnStart, OnActive, OnDeactive, OnEnd or OnCDEnd.
class EffectView_Animator : public EffectViewBase {
 public:
  Ref<Animator> animator;

  static void Describe(Type<EffectView_Animator>& t);
  void Play(Phase phase) override;

 private:
  void OnEnabled() override;
};

// Its children hear each phase but not which effect they serve, so a countdown icon cannot be one of them.
class EffectView_MultiController : public EffectViewBase {
 public:
  std::vector<Ref<EffectViewBase>> effectViews;

  static void Describe(Type<EffectView_MultiController>& t);
  void Play(Phase phase) override;
};

class EffectView_Particle : public EffectViewBase {
 public:
  std::vector<Ref<ParticleSystem>> onStartParticle, onActiveParticle, onDeactiveParticle, onEndParticle,
      onColdDownEndParticle;

  static void Describe(Type<EffectView_Particle>& t);
  void Play(Phase phase) override;
};

// Plays the run's shared particles, which outlast the view: the one to use for an effect that is over at once.
class EffectView_ParticleByManager : public EffectViewBase {
 public:
  std::vector<ParticleType> onStartParticle, onActiveParticle, onDeactiveParticle, onEndParticle, onColdDownEndParticle;

  static void Describe(Type<EffectView_ParticleByManager>& t);
  void Play(Phase phase) override;
};

}  // namespace lf
