/*
 * Lifts a stage object by the world's fall speed times its own two factors, with the fall speed
 * and time scale kept in one record per game that all movements share.
 */
#include "run/movement/StageObjectMovement.h"

#include "engine/core/PerGame.h"
#include "engine/reflect/Type.h"

namespace lf {
namespace {

const RegisterTypes<StageObjectMovement> registered;

// In shares of the world's speed.
constexpr float kSlowest = 0.4f;
constexpr float kFastest = 2.f;

// With fallSpeed at 0, nothing rises until SetFallSpeed has been called.
struct WorldMotion {
  float timeScale = 1.f;
  float fallSpeed = 0.f;
};

}  // namespace

void StageObjectMovement::Describe(Type<StageObjectMovement>& t) {
  t.Field("basedSpeedScale", &StageObjectMovement::basedSpeedScale);
}

float StageObjectMovement::WorldMovementTimeScale() { return PerGame<WorldMotion>().timeScale; }
void StageObjectMovement::SetWorldSpeedScale(float scale) { PerGame<WorldMotion>().timeScale = scale; }
float StageObjectMovement::WorldFallSpeed() { return PerGame<WorldMotion>().fallSpeed; }
void StageObjectMovement::SetFallSpeed(float speed) { PerGame<WorldMotion>().fallSpeed = speed; }

float StageObjectMovement::CurrentSpeed() const {
  if (!IsEnabled()) return 0.f;
  const float world = WorldFallSpeed();
  // With a world speed of 5 the result stays between 2 and 10, so a strong slow effect cannot
  // bring it to 0. The time scale is left out, and Rise itself is not bounded this way.
  return Clamp(world * basedSpeedScale * adjustedSpeedRatio, kSlowest * world, kFastest * world);
}

void StageObjectMovement::OnMove(float deltaTime) {
  GetTransform().SetPosition(GetTransform().Position() + Vec3(0.f, Rise(deltaTime), 0.f));
}

}  // namespace lf
