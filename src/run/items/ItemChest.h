// A chest that breaks after so many rams, however strong, and spills its coins.
#pragma once

#include "run/objects/StageObject.h"

namespace lf {

class ItemChest : public StageObject {
 public:
  int totalAtkTimes = 0;

  static void Describe(Type<ItemChest>& t);

  void Init() override;
  GetHitResult GetAttack(float damage, IAttackable* attacker, DamageTypeFlag damageType) override;
  GetHitResult GetHit(float damage, DamageTypeFlag damageType) override;
  bool ApprovedAddEffect(const EffectInfo&) override { return false; }
  void OnReceiverDiedAction();

 private:
  int atkTimes = 0;
};

}  // namespace lf
