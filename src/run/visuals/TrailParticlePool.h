// Flies pooled coins, sparks and prize icons to where they are counted. It outlives every scene.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Enum.h"
#include "run/visuals/TracePlayer.h"

namespace lf {

class ObjectPool;
class ParticleSystem;
class Sprite;

class TrailParticlePool : public Component {
 public:
  LF_NESTED_ENUM(TrailType, Coin, Energy, Blood, Result_StarDust, Currency, Stone);

  struct TrailSet {
    Ref<ObjectPool> trailPool;
    Ref<ParticleSystem> hitPar;  // optional
    bool ConstantHitParticlePosition = false;

    void TraceEnd(SceneObject& trail, Vec3 arrival) const;

    static void Describe(Type<TrailSet>& t);
  };

  // Where the run's coin counter is on a 9:16 screen.
  Vec3 _moneyTextPoint{-2.75f, 4.9f, 0.f};
  // In the order of TrailType.
  std::vector<TrailSet> trailSets;

  static TrailParticlePool& Instance();
  // For the shape that the screen had at the first call.
  Vec3 moneyTextPoint();

  // A coin flies to the coin counter, anything else to where the hero is now.
  TracePlayer& SpawnTrail(TrailType type, Vec3 spawnPos);
  TracePlayer& SpawnTrail(TrailType type, Vec3 spawnPos, Vec3 targetPos, SceneObject* parent = nullptr);
  TracePlayer& SpawnTrail(TrailType type, Vec3 spawnPos, Transform& targetTransform);
  // Across the UI, in screen pixels.
  TracePlayer& SpawnTrail(TrailType type, Vec3 spawnPos, Vec3 targetPos, std::shared_ptr<Sprite> sprite,
                          SceneObject* parent, float scale);

  static void Describe(Type<TrailParticlePool>& t);

 private:
  const TrailSet& SetOf(TrailType type) const { return trailSets.at(static_cast<size_t>(type)); }
  TracePlayer& Take(TrailType type, Vec3 spawnPos, SceneObject* parent) const;
  TracePlayer::EndCallback EndOf(TrailType type) const;

  std::optional<Vec3> _fixed_moneyTextPoint;
};

}  // namespace lf
