// Plays the run's one-shot particles by kind. There is one system for each kind: playing it again moves it.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "foundation/SceneSingleton.h"
#include "run/visuals/ParticleType.h"

namespace lf {

class ParticleSystem;
class Texture;

// On a layered effect whose systems all emit from one silhouette.
class ParticleSyncShape : public Component {
 public:
  std::vector<Ref<ParticleSystem>> ps;

  void SetShapeTexture(const std::shared_ptr<Texture>& texture) const;

  static void Describe(Type<ParticleSyncShape>& t);
};

class ParticleManager : public SceneSingleton<ParticleManager> {
 public:
  using ParticleType = lf::ParticleType;

  // The template of each kind.
  std::map<ParticleType, Ref<ParticleSystem>> particleQuery;
  Ref<SceneObject> poolsContainer;

  void Init();
  // Nothing for None. Throws for a kind without a template.
  void PlayOneShot(ParticleType type, Vec3 position, Vec3 scale = Vec3(1.f));
  // Shapes the system like what the render layer shows now.
  void PlayLayerViewParticle(ParticleSystem& system, int targetLayer, bool onlyCatchTex);
  void PlayBossDustParticle();
  // Also keeps the hero's silhouette for waking up.
  void PlayHeroDieWindParticle();
  void PlayHeroWakeUpParticle() { PlayOneShot(ParticleType::HeroWakeUp, {}); }

  static void Describe(Type<ParticleManager>& t);

 private:
  ParticleSystem& SystemOf(ParticleType type) const;

  std::map<ParticleType, Ref<ParticleSystem>> poolDict;
};

}  // namespace lf
