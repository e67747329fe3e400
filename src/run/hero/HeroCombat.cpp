/*
 * Resolves the hits that the hero deals and takes. Contact leads from OnTriggerStay to
 * AttackStageObject, which works out the ram, plays its feedback, deals the damage, spreads it to
 * side attacks and finishes with bounce and vibration. Hits on the hero enter through GetAttack,
 * which can dodge them, or directly through GetHit, which can block them before TakeDamage lowers
 * the HP. Effects join in through Raise, so the place of each call decides which numbers an effect
 * can still change.
 */
#include "app/audio/AudioController.h"
#include "data/GlobalGameSetting.h"
#include "effects/EffectType.h"
#include "engine/core/Random.h"
#include "engine/render/ParticleSystem.h"
#include "run/GamePlayController.h"
#include "run/camera/CameraController.h"
#include "run/hero/Hero.h"
#include "run/hero/HeroView.h"
#include "run/hero/SpreadAttacks.h"
#include "run/states/StatableMonster.h"
#include "run/visuals/FloatingTextPoolManager.h"
#include "services/native/QV_APIController.h"

namespace lf {
namespace {

namespace Sounds = AudioDefine::Events;
using Shake = CameraController::ShakeStrengh;

constexpr float kDamageSpread = 0.05f;
constexpr float kWoundedHpRatio = 0.5f;
constexpr float kRamBounceRatio = 0.66f;
constexpr float kWaveLength = 8.f;
constexpr float kWaveSeconds = 0.5f;

void PlaySound(SoundId sound) { AudioController::Instance().PlayOneShot(sound); }

void ShakeCamera(Shake strength) { CameraController::Instance().ShakeCamera(strength); }

bool Roll(float chance) { return Random::Value() <= chance; }

SoundId RamSound(DamageTypeFlag flags) {
  if (HasAny(flags, DamageTypeFlag::CritCritical)) return Sounds::Action_HitDblCritical;
  return HasAny(flags, DamageTypeFlag::Critical) ? Sounds::Action_HitCritical : Sounds::Action_HitNormal;
}

}  // namespace

// Worked out once and then passed on as const, so that feedback, damage and vibration agree on a
// single crit roll. A rolled crit comes from chance or force, a definite one from the crit rate
// alone, and a ram can be both.
struct Hero::Ram {
  float damage = 0.f;
  DamageTypeFlag flags = DamageTypeFlag::Attack;
  bool isCritRolled = false;
  bool isCritDefinite = false;

  bool IsSpecial() const { return HasAny(flags, DamageTypeFlag::Special); }
};

// Runs while the contact lasts, not just at its start, so a target that was invincible, falling or
// in the middle of its own attack can still be rammed once that state ends. A tagged object
// without a StageObject is a setup error and throws.
void Hero::OnTriggerStay(Collider& other) {
  if (!isAlive || other.Object().tag != kStageObjectTag) return;
  auto* target = other.GetComponent<StageObject>();
  if (!target) Throw("No Stage Object Coponent Found");
  if (!target->IsAlive() || target->IsInvincible() || target->IsFalling()) return;
  if (const auto* monster = dynamic_cast<MonsterBase*>(target); monster && monster->IsInAttackProccess()) return;
  AttackStageObject(*target);
}

void Hero::AttackStageObject(StageObject& target, bool isForceCrit) {
  const Ram ram = PrepareRam(target, isForceCrit);
  PlayRamFeedback(ram, target.GetTransform().Position());

  // The spread is 5% rounded up to a whole number: a ram of 30 gives 1.5, so 2, and deals between
  // 28 and 32.
  const float spread = std::ceil(ram.damage * kDamageSpread);
  const GetHitResult result = AttackTarget(ram.damage + Random::Range(-spread, spread), &target, ram.flags);
  // An invalid hit ends the ram here, without spread attacks or after-attack conditions. Other
  // results without damage, such as a miss, go on.
  if (result.Has(HitResultState::IsInvalid)) {
    Log::Error("無效的攻擊！");
    return;
  }
  if (isRotateTowardEnemyWhileAttacking) TurnToward(target);
  SpreadRam(target);
  FinishRam(target, ram, result.isKill);
}

Hero::Ram Hero::PrepareRam(StageObject& target, bool isForceCrit) {
  // Raised before the target's HP and the hero's damage are read, so an effect that it starts
  // already counts in this ram.
  Raise(ActiveCondition::OnOwnerBeforeDoAttack, &target);
  const float targetHpRatio = target.GetHpRatio();
  if (targetHpRatio >= 1.f) Raise(ActiveCondition::OnOwnerAttackTargetHpGreaterEqual100, &target);
  if (targetHpRatio < kWoundedHpRatio) Raise(ActiveCondition::OnOwnerAttackTargetHpLess50, &target);

  Ram ram{.damage = GetDamage()};
  const auto addStrike = [&ram](float bonus, ParticleSystem& particles) {
    if (bonus <= 0.f) return;
    ram.flags |= DamageTypeFlag::Special;
    ram.damage += bonus;
    particles.Play();
  };
  // A target cannot get both bonuses, since one needs full HP and the other at most half. At
  // exactly half the weak strike counts, although the condition above, which needs less than half,
  // is not raised.
  if (targetHpRatio >= 1.f) addStrike(E_firstStrike(), *firstStrikePar);
  if (targetHpRatio <= kWoundedHpRatio) addStrike(E_weakStrike(), *weakStrikePar);

  const CritInfo crit = GetCritInfo();
  // A forced crit skips the roll but leaves the definite part to the crit rate.
  ram.isCritRolled = isForceCrit || Roll(crit.critChanceRate);
  ram.isCritDefinite = crit.IsDefinateCrit();
  if (ram.isCritRolled || ram.isCritDefinite) {
    ram.flags |= ram.isCritRolled && ram.isCritDefinite ? DamageTypeFlag::CritCritical : DamageTypeFlag::Critical;
    Raise(ActiveCondition::OnOwnerCritAndBeforeDoAttack, &target);
  }
  // Strike bonuses are added before this, so a crit multiplies them too. With 20 damage, a bonus
  // of 10 and a damageRatio of 1, a plain ram deals 30 and a rolled crit 60; with a ratio of 2
  // they deal 60 and 90.
  ram.damage *= static_cast<float>(ram.isCritRolled ? crit.CritDamageRatio() : crit.damageRatio);
  return ram;
}

// Only the first case that fits plays. A special ram with a definite but unrolled crit therefore
// shakes the camera harder but shows no crit particles. This runs before the damage is dealt, so
// it does not depend on the result of the hit.
void Hero::PlayRamFeedback(const Ram& ram, Vec3 position) {
  if (ram.isCritRolled) {
    heroView->PlayCritParticle(position);
    ShakeCamera(Shake::Medium);
  } else if (ram.IsSpecial()) {
    ShakeCamera(Shake::Medium);
  } else if (ram.isCritDefinite) {
    heroView->PlayCritParticle(position);
    ShakeCamera(Shake::Slight);
  }
  PlaySound(Sounds::Action_HitChar);
  PlaySound(RamSound(ram.flags));
}

// The hero points down at angle zero, hence the 90 degrees: for a target straight below, atan2
// gives -90 and the sum is 0.
void Hero::TurnToward(StageObject& target) {
  const Vec2 toTarget = target.Coll().Bounds().Center() - coll->Bounds().Center();
  GetTransform().SetLocalAngle(std::atan2(toTarget.y, toTarget.x) * kRadToDeg + 90.f);
}

void Hero::SpreadRam(StageObject& target) {
  if (const float damage = E_areaAttackDamage(); damage > 0.f) areaAttackManager->AreaAttack(damage, &target.Object());
  if (const float damage = E_waveAttackDamage(); damage > 0.f) {
    waveAttackManager->WaveAttack(damage, kWaveLength, kWaveSeconds);
  }
  // Started at every ram; SideStrike itself decides, after its delay, whether there is anything to
  // deal.
  StartRoutine(SideStrike(&target));
}

// Damage and position are taken before the wait and the effect is checked again after it: a side
// strike that has run out meanwhile is dropped, while one that has changed still deals the earlier
// amount. The target is a Ref, because it may be destroyed during the wait.
Routine Hero::SideStrike(Ref<StageObject> target) {
  const float damage = E_sideStrikeDamage();
  const Vec3 struckAt = target->GetTransform().Position();
  co_await Seconds(E_fireHitDelay);
  if (E_sideStrikeDamage() <= 0.f || !target) co_return;
  // One that the ram has killed may be back in its pool by now.
  E_sideStrikePar->PlayAt(target->IsAlive() ? target->GetTransform().Position() : struckAt);
  // Goes straight to the target and not through AttackTarget, so it raises none of the hero's
  // after-hit conditions and starts no further side strike.
  target->GetAttack(damage, this, DamageTypeFlag::Special);
  PlaySound(Sounds::Action_HitFire);
}

void Hero::FinishRam(StageObject& target, const Ram& ram, bool isKill) {
  Raise(ActiveCondition::OnOwnerAfterDoAttack, &target);
  GlobalGameSetting::Instance().DoSlowMo(isKill);
  if (isKill) {
    Raise(ActiveCondition::OnOwnerKillOther, &target);
  } else if (auto* scripted = dynamic_cast<StatableMonster*>(&target)) {
    scripted->OnGetAttackTrigger();
  } else {
    target.Bounce_GetHit(kRamBounceRatio);
  }

  ShakeCamera(Shake::Slight);
  TriggerAttackAnimation();
  heroView->PlayAttackParticle(target.GetTransform().Position());
  if (ram.IsSpecial() || ram.isCritRolled || isKill) {
    QV_APIController::VibrationAsPeek();
  } else {
    QV_APIController::VibrationAsPop();
  }
}

GetHitResult Hero::AttackTarget(float damage, IHitable* target, DamageTypeFlag damageType) {
  const GetHitResult result = target->GetAttack(damage, this, damageType);
  if (!result.IsHit()) return result;
  // Null for a target that cannot own effects; the conditions are raised all the same, without a
  // target.
  auto* struck = dynamic_cast<IEffectableObject*>(target);
  Raise(ActiveCondition::OnOwnerAfterDoHit, struck);
  if (HasAny(damageType, DamageTypeFlag::Critical | DamageTypeFlag::CritCritical)) {
    Raise(ActiveCondition::OnOwnerCritAndAfterDoHit, struck);
  }
  return result;
}

// The before-attack condition comes ahead of the invincibility check, so an effect that it starts
// can still turn this attack away. Dodging is rolled here alone, so damage that calls GetHit
// directly cannot be dodged, only blocked.
GetHitResult Hero::GetAttack(float damage, IAttackable* attackObject, DamageTypeFlag damageType) {
  if (!isAlive) return GetHitResult::Invalid();
  auto* attacker = dynamic_cast<IEffectableObject*>(attackObject);
  Raise(ActiveCondition::OnOwnerBeforeGetAttack, attacker);
  if (IsInvincible()) return GetHitResult::Invincible();

  if (Roll(GetMissRate())) {
    FloatingTextPoolManager::PlayMissFloatingText(GetTransform().Position());
    Raise(ActiveCondition::OnOwnerGetAttackMiss, attacker);
    missPar->Play();
    PlaySound(Sounds::Action_Dodge);
    return GetHitResult::Miss();
  }

  const GetHitResult result = GetHit(damage, damageType);
  // Raised whatever GetHit returns, so also after a block or a lethal hit.
  Raise(ActiveCondition::OnOwnerAfterGetAttack, attacker);
  PlaySound(Sounds::Action_GetHit);
  return result;
}

GetHitResult Hero::GetHit(float damage, DamageTypeFlag) {
  if (!isAlive) return GetHitResult::Invalid();
  if (IsInvincible()) return GetHitResult::Invincible();
  Raise(ActiveCondition::OnOwnerBeforeGetHit);

  if (Roll(GetBlockRate())) {
    FloatingTextPoolManager::PlayBlockFloatingText(GetTransform().Position());
    ShakeCamera(Shake::Medium);
    RegistTask(ColorFlash(blockColor, blockShineTime));
    PlaySound(Sounds::Action_Block);
    return GetHitResult::Block();
  }

  const float taken = TakeDamage(damage);
  // Judged by the HP that is left and not by the damage, since TakeDamage may have saved the hero
  // from a lethal hit.
  const bool isKill = hpCurrent <= 0.f;
  if (isKill) {
    OnDied();
  } else {
    getHitPar->Play();
    OnHitReaction(taken);
    Raise(ActiveCondition::OnOwnerAfterGetHit);
  }
  return {.resultDamage = taken, .isKill = isKill};
}

float Hero::TakeDamage(float damage) {
  QV_APIController::VibrationAsNope();
  // Counts the damage before defence, so it can differ from the HP that is lost.
  accumulatedDamage += damage;
  // Defence and vulnerability are shares that offset each other: with 0.3 and 0.1, a hit of 50
  // takes 0.8 of it, so 40. At least 1 HP is taken, however high the defence.
  const float taken = std::max(1.f, (1.f - GetDefend() + GetVulnerable()) * damage);
  // With 200 maximum HP, 20 taken gives 0.5, and 40 or more gives the full 1.
  const float sizeRatio = Clamp01(taken / (GetHp() * kLargestNumberShare));
  FloatingTextPoolManager::PlayFloatingText(FloatingTextPoolManager::FloatingTextType::PLAYER_GET_HIT,
                                            GetTransform().Position(), taken,
                                            GlobalGameSetting::Instance().GetFontSizePlayer(sizeRatio, false));

  // A hero whose HP already rounds to 1 is not saved again; without that check each lethal hit
  // would leave it at 1 HP for as long as the flag is set.
  if (SimulateGetHit(taken) && !IsNearDeath() && isNearDeathAvailable) {
    SetNearDeath();
  } else {
    hpCurrent -= taken;
  }
  OnHpChange();
  return taken;
}

void Hero::OnDied() {
  accumulatedDamage = 0.f;
  GamePlayController::Instance().OnFailed();
  diedPar->Play();
  PlaySound(Sounds::Action_DeathHero);
}

}  // namespace lf
