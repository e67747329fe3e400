// Shows, after a delay, the line along which a bullet is about to fly.
#pragma once

#include "run/GameplayUpdateReceiverBase.h"

namespace lf {

class Collider;

class EmitLineWarning : public GameplayUpdateReceiverBase {
 public:
  Ref<Collider> coll;
  float attackCollSizeScale = 1.f;  // the line's width, in collider widths
  float delayTime = 0.f;
  float durationTime = 5.f;

  static void Describe(Type<EmitLineWarning>& t);

  void StartEmitLineWaring(Vec3 position, float angle);
  void OnGamePlayUpdate(float deltaTime) override { warnTask.Resume(deltaTime); }

 private:
  Routine Warn(Vec3 position, float angle);

  ResumableTask warnTask;
};

}  // namespace lf
