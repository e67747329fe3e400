/*
 * Waits on the gameplay clock and then has the controller draw a warning line as wide as the
 * scaled collider.
 */
#include "run/objects/EmitLineWarning.h"

#include "engine/physics/Collider.h"
#include "engine/reflect/Type.h"
#include "run/GamePlayController.h"

namespace lf {
namespace {
const RegisterTypes<EmitLineWarning> registered;
}

void EmitLineWarning::Describe(Type<EmitLineWarning>& t) {
  t.Field("coll", &EmitLineWarning::coll)
      .Field("attackCollSizeScale", &EmitLineWarning::attackCollSizeScale)
      .Field("delayTime", &EmitLineWarning::delayTime)
      .Field("durationTime", &EmitLineWarning::durationTime);
}

// A new call replaces a warning that is still waiting. Position and angle are fixed here and do
// not follow the bullet during the delay.
void EmitLineWarning::StartEmitLineWaring(Vec3 position, float angle) { warnTask = Warn(position, angle); }

Routine EmitLineWarning::Warn(Vec3 position, float angle) {
  co_await Seconds(delayTime);
  const float width = coll->Bounds().size.x * attackCollSizeScale;
  GamePlayController::Instance().EmitLineWarn(position, width, angle, durationTime);
}

}  // namespace lf
