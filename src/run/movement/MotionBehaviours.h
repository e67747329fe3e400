// Small motions that templates put on a stage object or on parts of its view.
#pragma once

#include <vector>

#include "run/GameplayUpdateReceiverBase.h"

namespace lf {

class SpriteRenderer;

// Turns the object's top towards where it is going.
class RotateByMovement : public GameplayUpdateReceiverBase {
 public:
  bool isReversed = false;

  static void Describe(Type<RotateByMovement>& t);
  void OnGamePlayUpdate(float deltaTime) override;

 private:
  void OnEnabled() override;

  Vec3 lastpos{0.f};
  Quat targetRotation{1.f, 0.f, 0.f, 0.f};
};

// A stage object overwrites this in its first step, so it matters most to bullets.
class RandomFlyingSpeedRatioOnEnable : public Component {
 public:
  Vec2 randomRange{0.f};

  static void Describe(Type<RandomFlyingSpeedRatioOnEnable>& t);

 private:
  void OnEnabled() override;
};

class RandomRotate : public Component {
 public:
  bool isStartRendomRotation = false;
  Vec3 keepRotate{0.f};  // degrees a second about its own axes

  static void Describe(Type<RandomRotate>& t);

 private:
  void OnStarted() override;
  void OnFrame() override;
};

// Swings the sprites below it round its centre, and sorts those on the far side behind the others.
class OrbitObject : public Component {
 public:
  Vec3 RotateSpeed{0.f};  // degrees a second about its own axes
  int sortingLayerBack = 99;
  int sortingLayerFront = 101;
  float refreshFps = 15.f;

  static void Describe(Type<OrbitObject>& t);

 private:
  void OnStarted() override;
  void OnEnabled() override { StartRoutine(KeepSorted()); }
  void OnDisabled() override { StopAllRoutines(); }
  void OnFrame() override;
  Routine KeepSorted();

  std::vector<Ref<SpriteRenderer>> orbitObjects;
};

}  // namespace lf
