// Shakes a transform with smooth noise that fades out: the camera, and the hero when hit. Shakes on one transform add
// up, and each takes its own offset back when it ends or is stopped.
#pragma once

#include "engine/scene/Transform.h"
#include "foundation/easing/EaseStyle.h"

namespace lf {

class PerlinShaker : public Component {
 public:
  static PerlinShaker& Instance();

  // `magnetude` is the reach on each axis in world units, and `motion` the speed through the noise. With `isSexy` the
  // shake also slows down as it fades.
  static RoutineHandle ShakePosition(Transform& transform, Vec3 magnetude, float duration, float motion, bool isSexy,
                                     bool isIgnoreTimeScale, EaseStyle easeStyle = EaseStyle::QuadEaseOut);
};

}  // namespace lf
