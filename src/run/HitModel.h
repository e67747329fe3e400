// What every hit in a run is made of. The hero and the stage objects implement these interfaces, each with its own
// rules.
#pragma once

#include "engine/core/Enum.h"

namespace lf {

// The tag of the stage objects that the hero can strike.
inline constexpr const char* kStageObjectTag = "StageObject";

LF_ENUM(DamageTypeFlag, Attack = 1, Critical = 2, Special = 4, CritCritical = 8, NeverBlock = 16, Poison = 32);
LF_FLAG_OPERATORS(DamageTypeFlag)

LF_ENUM(HitResultState, None = 0, IsInvincible = 1, IsMiss = 2, IsBlock = 4, IsInvalid = 8);
LF_FLAG_OPERATORS(HitResultState)

// Whether `type` has any of `flags`.
constexpr bool HasAny(DamageTypeFlag type, DamageTypeFlag flags) { return int(type & flags) != 0; }

struct GetHitResult {
  using HitResultState = lf::HitResultState;

  float resultDamage = 0.f;
  bool isKill = false;
  HitResultState state = HitResultState::None;

  static constexpr GetHitResult Invalid() { return {.state = HitResultState::IsInvalid}; }
  static constexpr GetHitResult Miss() { return {.state = HitResultState::IsMiss}; }
  static constexpr GetHitResult Block() { return {.state = HitResultState::IsBlock}; }
  static constexpr GetHitResult Invincible() { return {.state = HitResultState::IsInvincible}; }

  constexpr bool Has(HitResultState flags) const { return int(state & flags) != 0; }
  // Neither missed nor blocked: an invalid or invincible result counts too.
  constexpr bool IsHit() const { return !Has(HitResultState::IsMiss | HitResultState::IsBlock); }
  bool operator==(const GetHitResult&) const = default;
};

class IAttackable;

class IHitable {
 public:
  virtual ~IHitable() = default;

  // An attack, which may be missed. The attacker may be null.
  virtual GetHitResult GetAttack(float damage, IAttackable* attackObject, DamageTypeFlag damageType) = 0;
  // Damage that arrives, which may still be blocked.
  virtual GetHitResult GetHit(float damage, DamageTypeFlag damageType) = 0;
  virtual void OnHitReaction(float damage) = 0;
};

class IDestroyable {
 public:
  virtual ~IDestroyable() = default;

  virtual void OnDied() = 0;
};

class IAttackable {
 public:
  virtual ~IAttackable() = default;

  virtual GetHitResult AttackTarget(float damage, IHitable* target, DamageTypeFlag damageType) = 0;
};

class IHp {
 public:
  virtual ~IHp() = default;

  // The maximum.
  virtual float GetHp() const = 0;
  virtual float CurrentHp() const = 0;
  virtual void SetCurrentHp(float hp) = 0;
  virtual float GetHpRatio() const = 0;
  virtual void Heal(float value) = 0;
  virtual void OnHpChange() = 0;
};

}  // namespace lf
