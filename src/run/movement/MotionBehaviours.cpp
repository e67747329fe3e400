/*
 * Gives objects motion that is mostly for show: turning towards their travel, a random speed
 * ratio, a random or steady spin, and an orbit whose sprites pass behind and in front of its
 * centre. The components work independently, each on its own object. Turns and spins are scaled by
 * elapsed time, so their pace doesn't depend on the frame rate.
 */
#include "run/movement/MotionBehaviours.h"

#include <glm/ext/quaternion_common.hpp>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/reflect/Type.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/helpers/MathExtensions.h"
#include "foundation/time/GlobalTimer.h"
#include "run/movement/StageObjectMovement.h"

namespace lf {
namespace {

const RegisterTypes<RotateByMovement, RandomFlyingSpeedRatioOnEnable, RandomRotate, OrbitObject> registered;

// Units a second. Anything slower has no direction worth turning to.
constexpr float kLeastTravelSpeed = 0.6f;
// The cosine of half the angle left to turn, below a twentieth of a degree.
constexpr float kSettledTurn = 0.9999999f;

// Multiplying on the right turns about the object's own axes, not its parent's. Normalizing keeps
// rounding errors from building up over many frames.
void TurnAboutOwnAxes(Transform& transform, Vec3 degrees) {
  transform.SetLocalRotation(glm::normalize(transform.LocalRotation() * FromEuler(degrees)));
}

}  // namespace

void RotateByMovement::Describe(Type<RotateByMovement>& t) { t.Field("isReversed", &RotateByMovement::isReversed); }

void RotateByMovement::OnEnabled() {
  GameplayUpdateReceiverBase::OnEnabled();
  // Without this, the jump from where the object was last enabled would count as travel and turn
  // it.
  lastpos = GetTransform().Position();
}

void RotateByMovement::OnGamePlayUpdate(float /*deltaTime*/) {
  const Vec3 at = GetTransform().Position();
  // At 1/60 s the threshold is 0.01 units. lastpos stays put when a move is too small, so slow
  // drift adds up against it until it passes.
  if (Distance(lastpos, at) > Time::Delta() * kLeastTravelSpeed) {
    const Vec3 heading = isReversed ? lastpos - at : at - lastpos;
    // The offset suits pictures drawn pointing up: if ToAngle gives 90 for straight up, the sum is
    // 360, which is no turn at all.
    targetRotation = FromEuler({0.f, 0.f, Vector2Extension::ToAngle(Vec2(heading)) + 270.f});
    lastpos = at;
  }
  const Quat current = GetTransform().Rotation();
  // Settled: the turn is finished exactly, so that a body at rest leaves its pose, and its parts' poses, untouched.
  if (std::abs(glm::dot(current, targetRotation)) >= kSettledTurn) return GetTransform().SetRotation(targetRotation);
  // Closes a fifth of the remaining turn in 1/60 s and 1 - 0.8^2 = 0.36 in 1/30 s, so long and
  // short frames end at the same pose.
  const float share = 1.f - std::pow(0.8f, Time::Delta() * 60.f);
  GetTransform().SetRotation(glm::normalize(glm::slerp(current, targetRotation, share)));
}

void RandomFlyingSpeedRatioOnEnable::Describe(Type<RandomFlyingSpeedRatioOnEnable>& t) {
  t.Field("randomRange", &RandomFlyingSpeedRatioOnEnable::randomRange);
}

// Draws a new ratio at every enabling, so an object that is used again doesn't keep its old one. x
// is the lower bound and y the upper.
void RandomFlyingSpeedRatioOnEnable::OnEnabled() {
  Object().RequireComponent<StageObjectMovement>().SetAdjustSpeedRatio(Random::Range(randomRange.x, randomRange.y));
}

void RandomRotate::Describe(Type<RandomRotate>& t) {
  t.Field("isStartRendomRotation", &RandomRotate::isStartRendomRotation).Field("keepRotate", &RandomRotate::keepRotate);
}

void RandomRotate::OnStarted() {
  if (!isStartRendomRotation) return;
  TurnAboutOwnAxes(GetTransform(), {Random::Range(0.f, 360.f), Random::Range(0.f, 360.f), Random::Range(0.f, 360.f)});
}

void RandomRotate::OnFrame() {
  // keepRotate is in degrees a second about each axis; zero skips the work and leaves the pose
  // untouched.
  if (keepRotate != Vec3(0.f)) TurnAboutOwnAxes(GetTransform(), keepRotate * GlobalTimer::DeltaTime());
}

void OrbitObject::Describe(Type<OrbitObject>& t) {
  t.Field("RotateSpeed", &OrbitObject::RotateSpeed)
      .Field("sortingLayerBack", &OrbitObject::sortingLayerBack)
      .Field("sortingLayerFront", &OrbitObject::sortingLayerFront)
      .Field("refreshFps", &OrbitObject::refreshFps);
}

void OrbitObject::OnStarted() {
  const std::vector<SpriteRenderer*> sprites = Object().GetComponentsInChildren<SpriteRenderer>();
  // Collected once, so sprites that are added under the object later are not sorted.
  orbitObjects.assign(sprites.begin(), sprites.end());
}

void OrbitObject::OnFrame() { TurnAboutOwnAxes(GetTransform(), RotateSpeed * GlobalTimer::DeltaTime()); }

// Never ends by itself. It compares world depths, which change as OnFrame turns the parent and
// carries the sprites round.
Routine OrbitObject::KeepSorted() {
  while (true) {
    const float centre = GetTransform().Position().z;
    for (const Ref<SpriteRenderer>& sprite : orbitObjects) {
      // A greater z counts as farther away. A sprite exactly level with the centre goes in front.
      sprite->sortingOrder = sprite->GetTransform().Position().z > centre ? sortingLayerBack : sortingLayerFront;
    }
    // Sorting runs at its own rate: a refreshFps of 10 sorts every 0.1 s. The rate must be above
    // zero.
    co_await Seconds(1.f / refreshFps);
  }
}

}  // namespace lf
