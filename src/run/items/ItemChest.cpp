/*
 * Makes a chest that breaks after a number of hits instead of by damage. GetAttack passes on to
 * GetHit, which counts hits of the Attack kind and ignores others.
 */
#include "run/items/ItemChest.h"

#include "engine/reflect/Type.h"
#include "run/GamePlayController.h"

namespace lf {
namespace {

const RegisterTypes<ItemChest> registered;

// Keeps the hero's finishing moves, which look at a target's hit points, off it.
constexpr float kUntouchedHp = 999999.f;

}  // namespace

void ItemChest::Describe(Type<ItemChest>& t) {
  t.Base<StageObject>().Field("totalAtkTimes", &ItemChest::totalAtkTimes);
}

void ItemChest::Init() {
  // The base goes first so that the values set below stand.
  StageObject::Init();
  atkTimes = 0;
  hpCurrent = kUntouchedHp;
}

GetHitResult ItemChest::GetAttack(float damage, IAttackable*, DamageTypeFlag damageType) {
  return GetHit(damage, damageType);
}

GetHitResult ItemChest::GetHit(float damage, DamageTypeFlag damageType) {
  if (!IsAlive() || !HasAny(damageType, DamageTypeFlag::Attack)) return GetHitResult::Invalid();
  // With totalAtkTimes at 3 the third hit breaks it, however large the damage was.
  const bool isBroken = ++atkTimes >= totalAtkTimes;
  if (isBroken) {
    OnDied();
    OnReceiverDiedAction();
  } else {
    PlayGetHitFlashAnimation();
    OnHitReaction(damage);
  }
  return {damage, isBroken};
}

void ItemChest::OnReceiverDiedAction() { GamePlayController::Instance().EruptParOnMonsterDied(*this); }

}  // namespace lf
