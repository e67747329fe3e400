// The player's character in a run. It dives at a fixed height, is steered sideways and rams what rises into it.
// Only its current HP is stored: every other number is read from its effects when it is needed.
// Steering is in HeroSteering.cpp, looks in HeroLooks.cpp, stats and health in HeroStats.cpp, hits in HeroCombat.cpp.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>

#include "effects/IEffectableObject.h"
#include "engine/physics/Collider.h"
#include "run/GameplayUpdateReceiverBase.h"
#include "run/HitModel.h"

namespace lf {

class Animator;
class AreaAttackManager;
class CharacterData;
class HeroView;
class LineRenderer;
class ParticleSystem;
class SkillSprint;
class SpriteHPBar;
class StageObject;
class FlyingObjectTrailLine;
class WaveAttackManager;
class WorldRenderer;
enum class ActiveCondition;
enum class EffectType;

class Hero : public GameplayUpdateReceiverBase,
             public IHitable,
             public IDestroyable,
             public IAttackable,
             public IHp,
             public IEffectableObject,
             public ITriggerListener {
 public:
  enum class ControlSensitivity { Slow, Medium, Fast };
  enum class InputMode { Classic, Touch, TouchAnchor };

  // A raw rate of 1.3 always deals double damage, and triple with a chance of 0.3.
  struct CritInfo {
    float critChanceRate;
    int damageRatio;

    explicit CritInfo(float rawRate);
    bool IsDefinateCrit() const { return damageRatio > 1; }
    int CritDamageRatio() const { return damageRatio + 1; }
  };

  // Width over height of the screen on which the steering was tuned.
  static constexpr float kReferenceRatio = 0.46182266f;
  static constexpr std::array kHpConditionRange{20, 40, 60, 80, 100};

  // Set on the template: parts
  Ref<BoxCollider> coll;
  Ref<SpriteHPBar> spriteHPBar;
  Ref<SceneObject> viewTransform;
  Ref<SceneObject> effectViewRoot;
  Ref<Transform> magnetCenterTransform;  // coins fly here
  Ref<AreaAttackManager> areaAttackManager;
  Ref<WaveAttackManager> waveAttackManager;
  Ref<SkillSprint> skillSprintTemplate;
  Ref<ParticleSystem> backJumpPar, getCoinPar, getHitPar, missPar, diedPar;
  Ref<ParticleSystem> E_sideStrikePar, firstStrikePar, weakStrikePar;

  // Set on the template: tuning
  float sensitiveSlow = 7.5f;
  float sensitiveMedium = 10.f;
  float sensitiveFast = 15.f;
  float autoAcc = 50.f;
  float autoDcc = 0.8f;  // the share of the speed that is kept in a sixtieth of a second
  float autoThreshold = 0.01f;
  float angleV = 1.f;  // radians a second, of the auto mode's idle sway
  float sprintDownSpeed = 10.f;
  float defaultCoinMagnetRange = 1.f;
  float E_fireHitDelay = 0.08f;
  bool isRotateTowardEnemyWhileAttacking = false;

  // Set on the template: flashes
  float getHitScale = 1.5f;
  float getHitDuration = 0.1f;
  Vec3 getHitShakeMagnetude{0.f};
  Color shineColor_heal{0.f, 1.f, 0.f, 1.f};
  float shineTime_heal = 0.66f;
  float flashDuration = 0.1f;
  Color getHitShineHigh = Color::White();
  Color getHitShineLow = Color::Black();
  Color blockColor{0.f, 1.f, 1.f, 1.f};
  float blockShineTime = 0.2f;
  Color coinShineColor{1.f, 0.92f, 0.016f, 1.f};
  float coinShineTime = 0.2f;

  bool isAlive = false;
  bool yControl = false;  // the anchored control, which also steers up and down
  bool isAuto = false;
  bool isAniMoving = false;  // a station or a fork is moving the hero
  bool isUsedSkillInGameplay = false;
  bool isNearDeathAvailable = false;  // the next lethal hit leaves 1 HP
  float jumpingEnergy = 0.f;
  float startMaxHp = 0.f;
  float accumulatedDamage = 0.f;  // taken in this node
  float unitHP = 0.f;
  std::shared_ptr<CharacterData> characterData;
  Ref<HeroView> heroView;
  Ref<Animator> viewAnimator;
  Ref<SkillSprint> skillSprint;

  static void Describe(Type<Hero>& t);
  void Init(const std::string& characterId);
  void SetCharacterDataByID(const std::string& characterId);
  void OnGamePlayUpdate(float deltaTime) override;

  // Steering
  void SetAuto(bool value) { isAuto = value; }
  void SetAniMoving(bool b) { isAniMoving = b; }
  bool IsCanMoving() const { return !isAniMoving && !IsInStationView(); }
  static bool IsInStationView();
  static ControlSensitivity GetControlSensitivity();
  InputMode GetInputMode() const { return yControl ? InputMode::TouchAnchor : InputMode::Classic; }
  // Where auto mode is heading: the nearest monster below, else the nearest coin or chest.
  Vec3 GetAutoTargetPos();
  // World units to one screen width of dragging, on the reference screen.
  float MoveSensitivity();
  void UseSkill() { isUsedSkillInGameplay = true; }
  void SetSkillBtnActive() {}
  void AddJumpingEnergy(float value) { jumpingEnergy = Clamp01(jumpingEnergy + value); }
  void Sprint(int skillAtk);

  // Looks
  WorldRenderer& BodyMeshRenderer() const { return *bodyMeshRenderer; }
  void SetViewEnable(bool isEnable);
  void SetHPBarAvailable(bool isAvailable, bool isShowDenominator = false);
  void SetMaterialBlackColor(Color c);
  void SetMaterialTintColor(Color c);
  void SwitchGhostTrail(bool show);
  void SwitchGhostTrailDelay(bool show, float delayTime);
  void SwitchTrailObject(bool show);
  void SetAnimatorSpeed(float speed);
  void ResetAnimationToIdle();
  void PlayFlyDownTransitionOut();
  void PlayFlyUpTransitionIn();
  void PlayFlyUpAnimation();
  void PlayFlyDownAnimation();
  void EndFallJump();
  void TriggerAttackAnimation();
  void PlayGetCoinViewEffect(Vec3 position);
  void PlayInvinvibleFlashAnimation(float duration);
  void PlayHealFlashAnimation();
  Routine CoinFlashAnimation();
  Routine FadeAnimation(float from, float target, float time);

  // Stats
  float GetHp() const override;
  // The whole health that a constant and a ratio of health come to. Every page that shows the hero's health asks this,
  // so that it shows the health a run starts with.
  static float HealthOf(float constant, float ratio);
  int GetAtk() const;
  // What a whole stat that is shown grows by when an effect adds `amount` to its kind's sum now: the health and the
  // attack are scaled by their ratios and rounded up. Any other kind gives `amount`.
  float StatGainOf(EffectType kind, float amount) const;
  int GetRecover() const;  // HP a second
  float GetDamage() const;
  float GetMissRate() const;
  float GetBlockRate() const;
  float GetDefend() const;
  float GetVulnerable() const;
  float GetWeakAtk() const;
  float GetCritRate() const;
  CritInfo GetCritInfo() const { return CritInfo(GetCritRate()); }
  float GetPoisonDamage() const;
  float GetShopDiscountRatio() const;  // the factor on prices
  float GetCoinMagnetRange() const;
  bool IsInvincible() const;
  float E_firstStrike() const;
  float E_weakStrike() const;
  float E_sideStrikeDamage() const;
  float E_areaAttackDamage() const;
  float E_waveAttackDamage() const;

  // Health
  float CurrentHp() const override { return hpCurrent; }
  void SetCurrentHp(float hp) override { hpCurrent = hp; }
  float GetHpRatio() const override { return Clamp01(hpCurrent / GetHp()); }
  bool IsNearDeath() const { return RoundToInt(hpCurrent) == 1; }
  void Heal(float hp) override { Heal(hp, GetTransform().Position()); }
  void Heal(float hp, Vec3 pos);
  void HealToFull(Vec3 pos);
  void OnHpChange() override;
  void SetNearDeath();
  void SetIsNearDeathAvailable(bool isAvailable) { isNearDeathAvailable = isAvailable; }
  void ResetAccumulatedDamage(float nodeUnitHP);

  // Hits
  void OnTriggerStay(Collider& other) override;
  void AttackStageObject(StageObject& target, bool isForceCrit = false);
  GetHitResult AttackTarget(float damage, IHitable* target, DamageTypeFlag damageType) override;
  GetHitResult GetAttack(float damage, IAttackable* attackObject, DamageTypeFlag damageType) override;
  GetHitResult GetHit(float damage, DamageTypeFlag damageType) override;
  bool SimulateGetHit(float damage) const { return damage >= hpCurrent; }
  void OnHitReaction(float damage) override;
  void OnDied() override;

  // As an owner of effects
  void DestoryEffectableObject() override;
  SceneObject* GetEffectViewParent(const std::string& parentKey) override;
  bool ApprovedAddEffect(const EffectInfo&) override { return true; }
  void OnEffectActive(const EffectInfo&) override {}
  void OnEffectDeactive(const EffectInfo&) override {}
  bool IsAlive() const override { return isAlive; }

 private:
  struct Ram;

  // A hit or heal of this share of the maximum HP gets the largest number.
  static constexpr float kLargestNumberShare = 0.2f;

  Routine InputTask();
  void FollowPointer();
  Vec3 MouseControl();
  Vec3 TouchAnchorControl();
  void AutoStep();
  void RotateByDelta(float deltaTime);

  Routine HitReaction(float damage);
  Routine InvincibleFlash(float duration);
  Routine ColorFlash(Color color, float time);

  float Sum(EffectType type) const;
  float Scaled(EffectType constant, EffectType ratio) const;
  void Raise(ActiveCondition condition, IEffectableObject* target = nullptr);
  Ram PrepareRam(StageObject& target, bool isForceCrit);
  void PlayRamFeedback(const Ram& ram, Vec3 position);
  void FinishRam(StageObject& target, const Ram& ram, bool isKill);
  float TakeDamage(float damage);
  void SpreadRam(StageObject& target);
  void TurnToward(StageObject& target);
  Routine SideStrike(Ref<StageObject> target);
  void Recover(float deltaTime);

  float hpCurrent = 0.f;
  float recoverCounter = 0.f;  // seconds toward the next tick
  Ref<WorldRenderer> bodyMeshRenderer;
  Ref<FlyingObjectTrailLine> trailScript;
  Ref<LineRenderer> trailRenderer;
  ResumableTask hitReactionTask, invincibleTask, healTask;
  RoutineHandle hitShake;

  // Both are fixed at their first use, so a changed setting counts from the next run.
  std::optional<float> moveSensitivity;
  std::optional<float> screenRatio;
  Vec2 mouseAnchor{0.f};
  Vec3 previousPos{0.f};
  float angle = 0.f;  // of the tilt, in degrees
  float autoV = 0.f;
  float param = 0.f;  // the phase of the idle sway
};

}  // namespace lf
