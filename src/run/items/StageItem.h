// An item that the hero picks up by flying close to it. The pick is its death; what it gives is the work of its own
// effects.
#pragma once

#include <string>

#include "run/objects/StageObject.h"
#include "run/visuals/ParticleType.h"

namespace lf {

class StageItem : public StageObject {
 public:
  LF_NESTED_ENUM(DyingPerformanceType, ImmediatelyDestroy, Animator);
  LF_NESTED_ENUM(PlaySoundOn, Pick, Particle);

  float pickRange = 1.f;
  float pickDelayTime = 0.f;  // seconds from its death
  ParticleType pickParticle = ParticleType::None;
  float pickParticleDelayTime = 0.f;
  DyingPerformanceType dyingPerformanceType = DyingPerformanceType::ImmediatelyDestroy;
  PlaySoundOn playSoundOn = PlaySoundOn::Pick;
  std::string pickSoundEvent;

  static void Describe(Type<StageItem>& t);

  void Init() override;
  void OnGamePlayUpdate(float deltaTime) override;
  // It takes only the effects that it is spawned with.
  bool ApprovedAddEffect(const EffectInfo&) override { return isSpawning; }

  bool IsHeroInPickRange(Vec3 heroPosition) const;
  bool IsPicked() const { return isPicked; }
  void Pick();
  void PlaySFX(PlaySoundOn emitFrom);

 protected:
  Routine DyingPerformance() override;

 private:
  Routine AnimatePick();
  Routine PickAfterDelay();
  Routine PlayPickParticle();

  bool isPicked = false;
};

}  // namespace lf
