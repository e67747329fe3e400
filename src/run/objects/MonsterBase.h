// A stage object that fights. It takes its strength from the chapter, swoops at the hero once it has risen past the
// attack line, and shows on its body how it is doing.
#pragma once

#include "run/objects/StageObject.h"

namespace lf {

class Camera;
class Material;
class RotateByMovement;
class SpriteHPBar;

class MonsterBase : public StageObject, public IAttackable {
 public:
  LF_NESTED_ENUM(AttackTargetingMethod, PlayerAbsolute, PlayerRandomNear, TotalRandom, DodgePlayerRandom);

  struct Swoop {
    Vec3 start;
    Vec3 target;
    float duration;
    float peakY;

    // The dive stops short of its target.
    Vec3 End() const;
    float WarningDelay() const;
  };

  // Factors on the chapter's values for the stage's level.
  float atkValueScale = 1.f;
  float hpValueScale = 1.f;
  Ref<SpriteHPBar> spriteHPBar;
  bool isShowOnlyGetHurt = true;  // of the bar

  // The swoop
  AttackTargetingMethod attackTargetingMethod = AttackTargetingMethod::PlayerAbsolute;
  float attackDuration = 0.5f;      // seconds, half for the rise and half for the dive
  float attackBackOffset = 6.f;     // world y of its highest point
  float attackCollSizeScale = 1.f;  // its width, in collider widths
  bool isEmitLinWarn = false;
  bool sfxPlayBigSpinUp = false;
  bool isRandomXAfterAttack = true;

  static void Describe(Type<MonsterBase>& t);

  // A second call adds to the first.
  void SetLevel(int newLevel) override;
  void Init() override;
  void OnGamePlayUpdate(float deltaTime) override;

  int GetAtk() const;
  float GetDamage() const;
  GetHitResult AttackTarget(float damage, IHitable* target, DamageTypeFlag damageType) override;
  GetHitResult GetAttack(float damage, IAttackable* attacker, DamageTypeFlag damageType) override;
  GetHitResult GetHit(float damage, DamageTypeFlag damageType) override;
  void Bounce_GetHit(float ratio) override;
  void BounceBack_Reset() override;
  void OnEffectActive(const EffectInfo& info) override;
  void OnEffectDeactive(const EffectInfo& info) override;

  // The y of the attack line.
  static float MonsterAttackYOffset();
  bool IsInAttackProccess() const { return isInAttackProccess; }
  // From where it is and at its own choice of target, unless they are given. Does nothing during a swoop.
  void StartAttackProccess(std::optional<Vec3> start = {}, std::optional<Vec3> target = {});
  void ResetAttack();
  Vec3 GetAttackPos(AttackTargetingMethod method) const;
  void SetIsInAttackProccess(bool isSwooping) { isInAttackProccess = isSwooping; }

  // The parts of a swoop, in order. A width scale is in collider widths.
  Routine DelayEmitLineWarn(Vec3 position, float delay, float widthScale);
  void BeginSwoop();
  Routine SwoopUp(Swoop swoop);
  Routine SwoopDown(Swoop swoop);
  void StrikeHeroIfInReach(float widthScale);
  void EndSwoop(bool isBarOnlyForHurt);

  void SetIdleAnime() { SetAttackPose(false); }
  void SetAttackAnime() { SetAttackPose(true); }
  void SetRotateByMovementEnabled(bool enabled);
  void SetRotateByMovementReverse(bool isReversed);
  void SetStageObjectMovementEnable(bool enabled);
  Material& GetViewMaterial() const;

 protected:
  void OnCreated() override;
  void OnFrame() override;
  void OnBeforeDied() override;
  Routine DyingPerformance() override;
  Routine PoisonDamage() override;

  void RefreshHpBar();

 private:
  void RefreshMovementSwitches();
  void ShowHpBar();
  void KeepHpBarClearOfHud();
  void KeepHpBarOnScreen(const Camera& camera);
  float HpBarHalfLength() const;  // in world units, upright
  void ShowDamage(float damage, DamageTypeFlag damageType);
  void ReactToWound(float damage, DamageTypeFlag damageType);
  void RefreshSickLook();
  void SetAttackPose(bool isAttacking);

  Routine AttackProccess(Swoop swoop);
  float AttackWidth(float widthScale) const;

  bool isInAttackProccess = false;
  bool isHpBarUnderHud = false;     // hidden only for that
  std::optional<float> sickLookHp;  // the hit points that the look was last made for
  ResumableTask attackProccessTask;
  std::vector<Ref<StageObjectMovement>> stageObjectMovements;
  Ref<RotateByMovement> _rotateByMovementComponent;
};

}  // namespace lf
