// The flight of a coin or an icon: it bursts away, then homes in on its target faster and faster.
// Its velocity is a distance for each frame.
#pragma once

#include <functional>
#include <optional>

#include "engine/core/Event.h"
#include "foundation/TransformCacheBase.h"

namespace lf {

class TracePlayer : public TransformCacheBase {
 public:
  // With the trail's object and where its target is, one frame after arriving.
  using EndCallback = Callback<SceneObject&, Vec3>;

  Vec2 explodeForceRandomRange;
  float acc = 0.f;
  float acc_ad = 0.f;  // how much `acc` grows in a second
  bool is2D = false;
  float destroyRange = 0.5f;
  float smoothFactor = 0.1f;  // the share of its speed that it loses in a frame

  // When the target is gone, it ends where it is.
  void StartTrace(Transform& targetTransform, EndCallback onEnd);
  // With `isRelitiveSpeed` its speeds are in screen heights, for a flight across the UI.
  void StartTrace(Vec3 targetPos, EndCallback onEnd, bool isRelitiveSpeed);

  static void Describe(Type<TracePlayer>& t);

 private:
  struct Flight {
    std::function<std::optional<Vec3>()> target;
    Vec3 burstDirection;
    float unit = 1.f;
    bool isDampedByTime = false;
  };

  Routine Trace(Flight flight, EndCallback onEnd);

  float currentAcc = 0.f;
};

}  // namespace lf
