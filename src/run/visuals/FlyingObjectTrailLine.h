// The streak behind something that falls. The world does not really scroll, so the line's points drift upwards.
// It fills the LineRenderer on its object.
#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "run/GameplayUpdateReceiverBase.h"

namespace lf {

class LineRenderer;

// Marks an object of the run that has no behaviour of its own.
class FlyingObject : public GameplayUpdateReceiverBase {};

class FlyingObjectTrailLine : public Component {
 public:
  float addPointDelta = 0.1f;            // how far the object is from the newest point before it gets another
  float cutDistance = 10.f;              // the line's height
  Vec3 flyingDeltaSpeed{0.f, 1.f, 0.f};  // a distance for each frame
  float lerpParam = 0.3f;                // how strongly a point is drawn to the next, which rounds the bends

  void ClearAllPoints();

  static void Describe(Type<FlyingObjectTrailLine>& t);

 private:
  void OnFrame() override;
  std::vector<Vec3>& Points();
  void Drift(std::vector<Vec3>& points) const;

  Ref<LineRenderer> line;
};

}  // namespace lf
