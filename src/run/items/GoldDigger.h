// The coin companion: it hovers by the hero, chases the nearest free coin below and gathers it.
#pragma once

#include "engine/animation/Curve.h"
#include "foundation/TransformCacheBase.h"

namespace lf {

class ItemCoin;

class GoldDigger : public TransformCacheBase {
 public:
  // It never strays further from the hero.
  static constexpr float distanceMax = 10.f;

  // The chase
  float suckRange = 3.f;
  float traceRange = 5.f;
  float traceYoffset = 3.f;  // how far below the hero the middle of its hunting ground is
  float acc = 3.f;
  float damping = 0.99f;  // share of its speed that is left after 1/60 s

  // The loop that it flies while there is no coin
  Vec3 idleOffsetRange{0.f};
  float sprialSpeed = 3.f;
  float angleOffset = 0.1f;
  float angleRatio = 0.75f;

  // The spiral on which it enters
  Ref<SceneObject> viewTransform;
  float max_Z_distance = 5.f;
  float max_R = 5.f;
  float totalDuration = 1.f;
  float totalAngle = 2.f * kPi;
  Curve curve;

  static void Describe(Type<GoldDigger>& t);

  bool IsFeatureEnable() const { return isFeatureEnable; }
  void SetIsEnable(bool enable);
  // It shows only while the feature is on.
  void SetVisible(bool isVisible);
  void InitPos();
  void OnEnterAnimation() { StartRoutine(EnterAnimation()); }

 private:
  void OnFrame() override;
  ItemCoin* GetNextTarget(Vec3 heroPosition) const;
  Vec3 IdleOffset() const;
  Vec3 StepTowards(Vec3 goal);
  Routine EnterAnimation();

  bool isFeatureEnable = false;
  Ref<ItemCoin> coinTarget;
  Vec3 catchSpeedVector{0.f};
};

}  // namespace lf
