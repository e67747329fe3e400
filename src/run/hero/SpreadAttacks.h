// The ways in which the hero's hits reach more than what it rams: a blast around it, a wave that runs down from it,
// and a comet dropped from above. They run on the engine's clock, so a pause does not hold one that has started.
#pragma once

#include <vector>

#include "engine/physics/Collider.h"
#include "foundation/TransformCacheBase.h"

namespace lf {

class ObjectPool;
class ParticleSystem;
class StageObject;

// A part of the hero that sends out pooled colliders and strikes what they touch.
class SpreadAttackManager : public TransformCacheBase {
 public:
  Ref<ParticleSystem> hitPar;

  static void Describe(Type<SpreadAttackManager>& t);
  void Strike(StageObject& target, float damage);
  void PlayHitPar(Vec3 position);
};

class AreaAttackManager : public SpreadAttackManager {
 public:
  Ref<ParticleSystem> explodePar;
  Ref<ObjectPool> areaAttackColliderPool;

  static void Describe(Type<AreaAttackManager>& t);
  void AreaAttack(float damage, SceneObject* ignoreObject);
  // The hits of one blast come a moment apart, so that their numbers can be told apart.
  Routine StrikeSoon(Ref<StageObject> target, float damage);
};

class WaveAttackManager : public SpreadAttackManager {
 public:
  Ref<ObjectPool> waveAttackColliderPool;

  static void Describe(Type<WaveAttackManager>& t);
  // It runs `length` units down in `time` seconds.
  void WaveAttack(float damage, float length, float time);
};

// Touches each stage object at most once in an attack.
class SpreadAttackCollider : public TransformCacheBase, public ITriggerListener {
 public:
  void OnTriggerEnter(Collider& other) override;

 protected:
  virtual void OnTouch(StageObject& target) = 0;
  void OnEnabled() override { SetColliding(false); }
  void SetColliding(bool isColliding);

  float damage = 0.f;
  std::vector<Ref<SceneObject>> ignoreList;
};

class AreaAttackCollider : public SpreadAttackCollider {
 public:
  void AreaAttack(float newDamage, SceneObject* ignoreObject, AreaAttackManager& newHost);

 private:
  void OnTouch(StageObject& target) override;
  Routine Blast();

  Ref<AreaAttackManager> host;
};

class WaveAttackCollider : public SpreadAttackCollider {
 public:
  void WaveAttack(float newDamage, float length, float time, WaveAttackManager& newHost);

 private:
  void OnTouch(StageObject& target) override;
  Routine Travel(float length, float speed);

  Ref<WaveAttackManager> host;
};

class SkillSprint : public TransformCacheBase, public ITriggerListener {
 public:
  static constexpr float DESTROY_Y = -20.f;

  int skillAtk = 0;
  Vec3 velocity{0.f};

  void OnTriggerEnter(Collider& other) override;

 private:
  void OnFrame() override;
};

}  // namespace lf
