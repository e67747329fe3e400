/*
 * Lends out pooled objects that fly to a target, and takes them back when they arrive. The
 * SpawnTrail overloads get an object from Take, which resets its parent, position and scale, and
 * start its flight with the callback from EndOf. At the end of the flight that callback plays the
 * hit particles of the set and returns the object to the pool it came from. Both ends find the set
 * by using the trail type as an index into trailSets.
 */
#include "run/visuals/TrailParticlePool.h"

#include "app/AssetManager.h"
#include "engine/app/Screen.h"
#include "engine/core/PerGame.h"
#include "engine/reflect/Type.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/graphics/Image.h"
#include "foundation/pools/ObjectPool.h"
#include "run/GamePlayController.h"
#include "run/hero/Hero.h"

namespace lf {
namespace {

const RegisterTypes<TrailParticlePool> registered;

}  // namespace

void TrailParticlePool::TrailSet::Describe(Type<TrailSet>& t) {
  t.Field("trailPool", &TrailSet::trailPool)
      .Field("hitPar", &TrailSet::hitPar)
      .Field("ConstantHitParticlePosition", &TrailSet::ConstantHitParticlePosition);
}

void TrailParticlePool::TrailSet::TraceEnd(SceneObject& trail, Vec3 arrival) const {
  if (hitPar) {
    // With a constant position the particles play where they already stand, and the arrival point
    // is not used.
    if (!ConstantHitParticlePosition) hitPar->GetTransform().SetPosition(arrival);
    hitPar->Play();
  }
  trailPool->Recovery(trail);
}

void TrailParticlePool::Describe(Type<TrailParticlePool>& t) {
  t.Field("_moneyTextPoint", &TrailParticlePool::_moneyTextPoint).Field("trailSets", &TrailParticlePool::trailSets);
}

TrailParticlePool& TrailParticlePool::Instance() {
  Ref<TrailParticlePool>& instance = PerGame<Ref<TrailParticlePool>>();
  // Made on first use, and again if the Ref has become empty. Without KeepAcrossScenes the object
  // would go with the scene it was made in.
  if (!instance) {
    const Ref<SceneObject> original = AssetManager::GetAsset<SceneObject>(AssetManager::Address::TrailParticlePool);
    instance = Instantiate(original->RequireComponent<TrailParticlePool>(), {}, {});
    Scenes::KeepAcrossScenes(instance->Object());
  }
  return *instance;
}

Vec3 TrailParticlePool::moneyTextPoint() {
  if (!_fixed_moneyTextPoint) {
    _fixed_moneyTextPoint = _moneyTextPoint;
    // On a 9:16 screen the factor is 1. On a 3:4 screen it is 0.75 * 16 / 9 = 1.33, which moves x
    // from -2.75 to about -3.67. The height stays as it is.
    _fixed_moneyTextPoint->x *= Screen::Size().x / Screen::Size().y * 16.f / 9.f;
  }
  return *_fixed_moneyTextPoint;
}

TracePlayer& TrailParticlePool::SpawnTrail(TrailType type, Vec3 spawnPos) {
  // The hero's position is taken once, as a point: the trail does not follow a hero who moves on.
  return SpawnTrail(
      type, spawnPos,
      type == TrailType::Coin ? moneyTextPoint() : GamePlayController::Instance().hero->GetTransform().Position());
}

TracePlayer& TrailParticlePool::SpawnTrail(TrailType type, Vec3 spawnPos, Vec3 targetPos, SceneObject* parent) {
  TracePlayer& trail = Take(type, spawnPos, parent);
  trail.StartTrace(targetPos, EndOf(type), false);
  return trail;
}

TracePlayer& TrailParticlePool::SpawnTrail(TrailType type, Vec3 spawnPos, Transform& targetTransform) {
  TracePlayer& trail = Take(type, spawnPos, nullptr);
  trail.StartTrace(targetTransform, EndOf(type));
  return trail;
}

TracePlayer& TrailParticlePool::SpawnTrail(TrailType type, Vec3 spawnPos, Vec3 targetPos,
                                           std::shared_ptr<Sprite> sprite, SceneObject* parent, float scale) {
  TracePlayer& trail = Take(type, spawnPos, parent);
  if (Image* image = trail.GetComponentInChildren<Image>()) image->SetSprite(std::move(sprite));
  // Must come after Take, which sets the scale back to 1.
  trail.GetTransform().SetLocalScale(scale);
  trail.StartTrace(targetPos, EndOf(type), true);
  return trail;
}

TracePlayer& TrailParticlePool::Take(TrailType type, Vec3 spawnPos, SceneObject* parent) const {
  TracePlayer& trail = *SetOf(type).trailPool->ReUse<TracePlayer>(spawnPos);
  trail.Object().SetParent(parent, Keep::LocalPlacement);
  // Set after the parent, because keeping the local placement under a new parent can shift the
  // object in the world.
  trail.GetTransform().SetPosition(spawnPos);
  // A reused object may still have the scale that the sprite overload gave it.
  trail.GetTransform().SetLocalScale(1.f);
  return trail;
}

// Captures the type and not the set, so the set is looked up when the trail arrives.
TracePlayer::EndCallback TrailParticlePool::EndOf(TrailType type) const {
  return {this, [this, type](SceneObject& trail, Vec3 arrival) { SetOf(type).TraceEnd(trail, arrival); }};
}

}  // namespace lf
