// Carries a stage object upwards past the diving hero. The variants in MovementVariants.h add a way sideways.
#pragma once

#include "foundation/TransformCacheBase.h"

namespace lf {

class StageObjectMovement : public TransformCacheBase {
 public:
  float basedSpeedScale = 1.f;     // of this kind
  float adjustedSpeedRatio = 1.f;  // from the effects on the object

  static void Describe(Type<StageObjectMovement>& t);

  // Shared by all objects. The scale is 0 while a death show holds the world.
  static float WorldMovementTimeScale();
  static void SetWorldSpeedScale(float scale);
  static float WorldFallSpeed();
  static void SetFallSpeed(float speed);
  static float FixedWorldFallSpeed() { return WorldFallSpeed() * WorldMovementTimeScale(); }

  void SetAdjustSpeedRatio(float ratio) { adjustedSpeedRatio = ratio; }
  // The speed that a bounce has to overcome: kept within sane bounds, and 0 while disabled.
  float CurrentSpeed() const;
  // Its owner calls this whether it is enabled or not.
  virtual void OnMove(float deltaTime);

 protected:
  float Rise(float deltaTime) const { return basedSpeedScale * adjustedSpeedRatio * FixedWorldFallSpeed() * deltaTime; }
};

}  // namespace lf
