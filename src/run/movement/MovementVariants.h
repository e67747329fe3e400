// The ways in which a stage object can rise other than straight up. Each starts afresh when it is enabled, which for a
// monster is also after every swoop.
#pragma once

#include <vector>

#include "engine/animation/Curve.h"
#include "run/movement/StageObjectMovement.h"

namespace lf {

class StageObject;

// Changes its speed around one height.
class SlowAreaMovement : public StageObjectMovement {
 public:
  float slowAreaY = 0.f;
  float slowAreaSize = 0.f;
  Curve slowCurve;  // the speed factor, from the area's middle (0) to its edge (1)
  bool activeOnFallingDown = false;
  bool activeOnFlyingUp = true;

  static void Describe(Type<SlowAreaMovement>& t);
  void OnMove(float deltaTime) override;

 private:
  void OnCreated() override;

  Ref<StageObject> owner;
};

// Flies along a slanted line. Bullets use it too.
class XAngleMovement : public StageObjectMovement {
 public:
  float angle = 0.f;  // degrees counter-clockwise from straight up

  static void Describe(Type<XAngleMovement>& t);
  void OnMove(float deltaTime) override;
};

// Zigzags between the field's edges.
class XBounceMovement : public StageObjectMovement {
 public:
  bool isRandomDirection = true;
  float speed = 5.f;

  static void Describe(Type<XBounceMovement>& t);
  float FixedSpeed() const { return dirSpeed * adjustedSpeedRatio; }
  void OnMove(float deltaTime) override;

 private:
  void OnEnabled() override;

  float dirSpeed = 0.f;
};

// Swerves out of the hero's way.
class XFleeHeroMovement : public StageObjectMovement {
 public:
  float accelerate = 20.f;
  float speedMax = 5.f;

  static void Describe(Type<XFleeHeroMovement>& t);
  void OnMove(float deltaTime) override;

 private:
  void OnEnabled() override { currentXSpeed = 0.f; }

  float currentXSpeed = 0.f;
};

// Goes left when the hero goes right.
class XInverseHeroMovement : public StageObjectMovement {
 public:
  float accelerate = 50.f;
  float speedMax = 5.f;
  float detectXThreshold = 0.25f;  // a hero slower than this, in units a second, counts as still

  static void Describe(Type<XInverseHeroMovement>& t);
  void OnMove(float deltaTime) override;

 private:
  void OnEnabled() override { currentXSpeed = 0.f; }

  Vec3 lastHeroPos{0.f};
  float currentXSpeed = 0.f;
};

// Hops to one side or the other at certain heights.
class XShiftMovement : public StageObjectMovement {
 public:
  float shift_amount = 0.f;
  std::vector<float> shift_gap;  // the heights

  static void Describe(Type<XShiftMovement>& t);
  static bool IsBetween(float value, float a, float b) { return (value - a) * (value - b) < 0.f; }
  void OnMove(float deltaTime) override;

 private:
  void OnCreated() override;
  void OnEnabled() override;

  Ref<StageObject> owner;
  float targetX = 0.f;
  float lastY = 0.f;
};

// Sweeps from edge to edge.
class XSineMovement : public StageObjectMovement {
 public:
  float duration = 2.f;  // seconds for one radian, so a sweep takes pi times as long

  static void Describe(Type<XSineMovement>& t);
  void OnMove(float deltaTime) override;

 private:
  void OnEnabled() override { lastPos = GetTransform().Position(); }

  Vec3 lastPos{0.f};
};

}  // namespace lf
