// Everything that a run places in the world besides the hero: monsters, items, chests and coins. They share one life
// (out of a pool, alive, dying, back in the pool), stats read from their effects, the rise and the bounce back down,
// and a registry of those in play.
#pragma once

#include <initializer_list>
#include <optional>
#include <typeindex>
#include <vector>

#include "effects/EffectInfo.h"
#include "effects/IEffectableObject.h"
#include "engine/tween/Ease.h"
#include "run/GameplayUpdateReceiverBase.h"
#include "run/HitModel.h"
#include "run/objects/StageObjectListener.h"

namespace lf {

class Animator;
class Collider;
class ObjectPool;
class StageObjectMovement;
class WorldRenderer;

class StageObject : public GameplayUpdateReceiverBase,
                    public IHitable,
                    public IDestroyable,
                    public IHp,
                    public IEffectableObject {
 public:
  LF_NESTED_ENUM(BounceBackType, GetHit, Reset, None);
  // Exact classes, not bases: `{typeid(Monster), typeid(MonsterBoss)}`.
  using Classes = std::initializer_list<std::type_index>;

  static constexpr float bounceMinDistance = 0.5f;
  // How far dropped coins and spawned children are thrown down.
  static constexpr float spawn_Reset_Distance_Min = 4.f;
  static constexpr float spawn_Reset_Distance_Max = 6.f;

  // From the template
  Ref<SceneObject> viewTransform;  // its first child is the body, with the renderer and the animator
  Ref<SceneObject> effectViewRoot;
  Ref<SceneObject> effectHeadRoot;
  std::vector<EffectInfo> ownedEffects;
  Color healShineColor{0.f, 1.f, 0.f, 1.f};
  Color shineColor;
  float shineTime = 0.2f;
  float hitScale = 1.1f;
  float hitBackOffset = 0.2f;
  std::vector<Color> deadParColorList;  // the two colours of its hit and death bursts
  float _bounceDecelerate = 30.f;
  bool isRandomXAfterGetHit = true;
  float bounceBack_GetHit_Distance = 50.f;
  float bounceBack_Reset_Distance = 50.f;

  // Of this life
  bool isSpawning = false;
  int level = 0;
  int coinWeight = 0;
  int skillPowerWeight = 0;
  float bouncebackSpeed = 0.f;  // downwards, units a second
  BounceBackType lastBounceBackType = BounceBackType::GetHit;

  static void Describe(Type<StageObject>& t);

  // Life. A spawn calls SetAlive, SetLevel, Init, AddOwnedEffects and SetMotherPool, in that order.
  void SetAlive(bool alive);
  virtual void SetLevel(int /*newLevel*/) {}
  virtual void Init();
  void AddOwnedEffects();
  void SetMotherPool(ObjectPool* pool);
  void SetRecycleY(float y) { recycleY = y; }
  void SetOverrideSkillPowerAmount(float amount) { overrideSkillPowerAmount = amount; }
  void OnGamePlayUpdate(float deltaTime) override;
  // Does nothing unless alive.
  void OnDied() override;
  // Takes it out of play at once, alive or dying, with no show and no rewards.
  virtual void OnClear();
  void TriggerStageObjectListener(IStageObjectListenerTriggersType triggerType, std::optional<float> value = {});

  // Parts
  StageObjectMovement& Movement() const;
  Collider& Coll() const;
  // Null when the view has none.
  Animator* ViewAnimator() const;
  // The first renderer of the view; null when there is none.
  WorldRenderer* BodyRenderer() const;

  // Hits. The first two throw unless the kind can be attacked.
  GetHitResult GetAttack(float damage, IAttackable* attacker, DamageTypeFlag damageType) override;
  GetHitResult GetHit(float damage, DamageTypeFlag damageType) override;
  void OnHitReaction(float damage) override;

  // Hit points and stats
  float GetHp() const override;
  float CurrentHp() const override { return hpCurrent; }
  void SetCurrentHp(float hp) override { hpCurrent = hp; }
  float GetHpRatio() const override;
  void Heal(float hp) override;
  void OnHpChange() override {}
  float GetMissRate() const;
  float GetDefend() const;
  float GetVulnerable() const;
  float GetWeakAtk() const;
  float GetBlockRate() const;
  bool IsInvincible() const;
  float GetFlyingSpeed() const;
  static float GetPoisonDamage();

  // As an owner of effects
  bool IsAlive() const override { return isAlive; }
  void DestoryEffectableObject() override;
  SceneObject* GetEffectViewParent(const std::string& parentKey) override;
  bool ApprovedAddEffect(const EffectInfo&) override { return true; }
  void OnEffectActive(const EffectInfo&) override {}
  void OnEffectDeactive(const EffectInfo&) override {}

  // Bouncing: a push downwards that wears off while the rise goes on
  bool IsFalling() const;
  bool IsBouncing() const { return bouncebackSpeed > 0.f; }
  void BounceBack(float distance, BounceBackType type);
  virtual void Bounce_GetHit(float ratio);
  virtual void BounceBack_Reset();
  virtual void BounceBack_Reset_Random(float min, float max);
  float GetBounceBackSpeed(float distance) const;
  float GetBounceDuration(float distance) const;
  float GetBounceDuration_GetHit(float ratio) const;
  float GetBounceDuration_Reset(float ratio) const;
  void RefreshFlyingSpeedRatioByEffect();

  // Sideways
  void SetIsRandomXAfterGetHit(bool isRandom) { isRandomXAfterGetHit = isRandom; }
  ResumableTask EaseXRelative(float dx, float duration, Ease ease = Ease::InOutSine);
  void EaseXRandom(float duration);
  // To anywhere on the field but the span that it covers now.
  void EaseXRandomDodgePlayer(float duration);
  void MovePosition_ConstrainGameSize_ClampX(Vec3 position);
  void MovePosition_ConstrainGameSize_BounceX(Vec3 position);

  // Look
  void SetAnimatorSpeedRatio(float ratio);
  void RefreshAnimatorSpeed();
  void SetShine(float strength);
  void SetHealShine(float strength);
  void SetMaterialBlackColor(Color color);
  void SetMaterialColor(Color color);
  void PlayGetHitFlashAnimation();
  void PlayHealFlashAnimation();

  // The registry holds an object from Init until it is back in its pool, so the dying too. The Try forms give false
  // before the first run.
  static void InitStageObjectQuery();
  static void RegistStageObject(StageObject& object);
  static bool RemoveStageObject(StageObject& object);
  static bool IsStageObjectEmpty(Classes classes);
  static bool IsAllStageObjectEmpty();
  static std::vector<StageObject*> GetAllStageObject();
  static bool TryGetStageObjectListOfType(std::vector<StageObject*>& found, Classes classes);
  // These two see only the living.
  static bool TryGetStageObject_NearestFromPos(Vec3 position, StageObject*& found, Classes classes);
  static bool TryGetStageObject_WithinCircle(Vec3 position, float range, std::vector<StageObject*>& found,
                                             Classes classes);
  static void BounceAllStageObject(float distance);
  static void ResetAllBounceBack();
  static void LogStageObjectQuery();

 protected:
  void OnEnabled() override;
  void OnFrame() override;
  // Asked in every frame, paused or not. An object that is out of play is cleared.
  virtual bool IsOutOfPlay() const { return GetTransform().Position().y > recycleY; }

  virtual void OnBeforeDied() {}
  // The show between death and rewards.
  virtual Routine DyingPerformance() { return {}; }
  // Runs from Init until death.
  virtual Routine PoisonDamage() { return {}; }

  float EffectSum(EffectType type) const;
  void RaiseCondition(ActiveCondition condition, IEffectableObject* target);

  float hpCurrent = 0.f;

 private:
  Routine DyingProcess();
  void DropCoins();
  void GiveSkillPower();
  void OnResetValue();
  void OnRecovery();

  void ObservePause();
  void StepBounce(float deltaTime);
  float BounceDeceleration() const;
  Routine EaseRelativeProgress(float dx, float duration, Ease ease);
  Routine GetHitFlash();
  Routine HealFlash();

  bool isAlive = false;
  bool lastFallingState = false;
  float recycleY = 15.f;
  float pauseSpeedRatio = 1.f;
  float animatorSpeedRatio = 1.f;
  std::optional<float> overrideSkillPowerAmount;
  Ref<ObjectPool> motherPool;
  std::vector<Ref<IStageObjectListener>> allStageObjectListenrs;

  ResumableTask getHitTask;
  ResumableTask healTask;
  ResumableTask poisonDamageTask;
  ResumableTask dyingTask;

  mutable Ref<StageObjectMovement> _stageObjectMovement;
  mutable Ref<Collider> _coll;
  mutable Ref<WorldRenderer> bodyMeshRenderer;
};

}  // namespace lf
