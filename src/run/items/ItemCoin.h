// A coin in flight. The hero's magnet or the gold digger pulls it in, and its death adds it to the run's coins.
#pragma once

#include "run/objects/StageObject.h"

namespace lf {

class ItemCoin : public StageObject {
 public:
  float overrideRecycleY = 7.f;
  float coinValue = 0.f;
  float minMagetSpeed = 3.f;  // units a second
  float lerpParam = 0.15f;    // share of the way that it is pulled in 1/60 s

  static void Describe(Type<ItemCoin>& t);

  void Init() override;
  GetHitResult GetHit(float damage, DamageTypeFlag damageType) override;
  void SetCoinValue(float value) { coinValue = value; }
  bool IsSucking() const { return isSucking; }
  // The first to ask keeps it.
  void RegistSuck(Transform& target);
  void OnGiveCoin();

 private:
  void OnFrame() override;
  void OnBeforeDied() override { OnGiveCoin(); }
  void FlyToTarget();

  bool isSucking = false;
  Ref<Transform> suckTarget;
};

}  // namespace lf
