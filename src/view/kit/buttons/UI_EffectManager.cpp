/*
 * Copies each effect template once at start, then serves every request by moving, scaling and
 * replaying the copy of that kind.
 */
#include "view/kit/buttons/UI_EffectManager.h"

#include "engine/reflect/Type.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Scenes.h"

namespace lf {
namespace {

const RegisterTypes<UI_EffectManager> registered;

}  // namespace

void UI_EffectManager::Describe(Type<UI_EffectManager>& t) {
  t.Field("effectParticle", &UI_EffectManager::effectParticle)
      .Field("AlwaysOnTopTransformPath", &UI_EffectManager::AlwaysOnTopTransformPath);
}

void UI_EffectManager::OnStarted() {
  SceneObject* particleRoot = Object().Find(AlwaysOnTopTransformPath);
  for (const Ref<SceneObject>& effect : effectParticle) {
    // Keeps the order of the templates, because PlayEffect uses the EffectType as the index:
    // Circle is 3, the fourth entry.
    runtimeEffectParticle.emplace_back(&Instantiate(*effect, particleRoot)->RequireComponent<ParticleSystem>());
  }
}

void UI_EffectManager::PlayEffect(EffectType effectType, Vec3 position, float scale) {
  PlayEffect(static_cast<int>(effectType), position, scale);
}

void UI_EffectManager::PlayEffect(int index, Vec3 position, float scale) {
  if (index == static_cast<int>(EffectType::None)) return;
  // Throws for an index without a copy, which includes any call made before OnStarted.
  const Ref<ParticleSystem>& particles = runtimeEffectParticle.at(index);
  particles->GetTransform().SetPosition(position);
  particles->GetTransform().SetLocalScale(scale);
  StartRoutine(PlaySoon(particles));
}

Routine UI_EffectManager::PlaySoon(Ref<ParticleSystem> particles) {
  // The copy is shared, so a second request during this wait moves it and both plays happen at the
  // newer place.
  co_await NextFrame();
  co_await NextFrame();
  particles->Play();
}

}  // namespace lf
