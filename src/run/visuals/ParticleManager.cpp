/*
 * Plays one-shot particles from instances made once for each kind. Init copies the templates in
 * particleQuery into poolDict, and SystemOf looks up only there, so Init has to run before
 * anything is played. Effects shaped like a figure take a texture from LayerViewCapture first and
 * share it with the systems listed in their ParticleSyncShape.
 */
#include "run/visuals/ParticleManager.h"

#include "engine/reflect/Type.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Scenes.h"
#include "run/camera/LayerViewCapture.h"

namespace lf {
namespace {

const RegisterTypes<ParticleManager, ParticleSyncShape> registered;

constexpr int kBossLayer = 10;
constexpr int kHeroLayer = 12;

}  // namespace

void ParticleSyncShape::Describe(Type<ParticleSyncShape>& t) { t.Field("ps", &ParticleSyncShape::ps).Shorthand("ps"); }

void ParticleSyncShape::SetShapeTexture(const std::shared_ptr<Texture>& texture) const {
  for (const Ref<ParticleSystem>& system : ps) system->shapeTexture = texture;
}

void ParticleManager::Describe(Type<ParticleManager>& t) {
  t.Field("particleQuery", &ParticleManager::particleQuery).Field("poolsContainer", &ParticleManager::poolsContainer);
}

void ParticleManager::Init() {
  for (const auto& [type, original] : particleQuery) poolDict[type] = Instantiate(*original, poolsContainer.Get());
}

void ParticleManager::PlayOneShot(ParticleType type, Vec3 position, Vec3 scale) {
  // None is turned away before SystemOf, which throws for a kind that has no instance.
  if (type == ParticleType::None) return;
  ParticleSystem& system = SystemOf(type);
  system.GetTransform().SetPosition(position);
  system.GetTransform().SetLocalScale(scale);
  system.Play();
}

void ParticleManager::PlayLayerViewParticle(ParticleSystem& system, int targetLayer, bool onlyCatchTex) {
  system.GetTransform().SetPosition({});
  system.shapeTexture = LayerViewCapture::Instance().ResultTexture(targetLayer);
  // The system's object must carry a ParticleSyncShape, even if its list is empty.
  system.Object().RequireComponent<ParticleSyncShape>().SetShapeTexture(system.shapeTexture);
  if (!onlyCatchTex) system.Play();
}

void ParticleManager::PlayBossDustParticle() {
  PlayLayerViewParticle(SystemOf(ParticleType::BossDust), kBossLayer, false);
}

void ParticleManager::PlayHeroDieWindParticle() {
  PlayLayerViewParticle(SystemOf(ParticleType::HeroDie), kHeroLayer, false);
  // Only the texture is stored here. PlayHeroWakeUpParticle later goes through PlayOneShot, which
  // leaves shapeTexture alone, so the waking effect uses the silhouette caught now.
  PlayLayerViewParticle(SystemOf(ParticleType::HeroWakeUp), kHeroLayer, true);
}

ParticleSystem& ParticleManager::SystemOf(ParticleType type) const {
  const auto found = poolDict.find(type);
  if (found == poolDict.end()) Throw<std::out_of_range>("There is no particle of the kind {}", type);
  return *found->second;
}

}  // namespace lf
