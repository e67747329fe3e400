// How a stage object is thrown down and eased sideways.
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "run/GamePlayController.h"
#include "run/movement/StageObjectMovement.h"
#include "run/objects/StageObject.h"

namespace lf {

// The movement carries the object up while the bounce pushes it down, so it falls only while the
// bounce is the faster. A bounce can therefore still be running after the fall has ended.
bool StageObject::IsFalling() const { return bouncebackSpeed > Movement().CurrentSpeed(); }

void StageObject::RefreshFlyingSpeedRatioByEffect() { Movement().SetAdjustSpeedRatio(GetFlyingSpeed()); }

float StageObject::BounceDeceleration() const { return _bounceDecelerate / std::sqrt(Movement().adjustedSpeedRatio); }

void StageObject::StepBounce(float deltaTime) {
  if (IsBouncing()) {
    const float step = deltaTime * StageObjectMovement::WorldMovementTimeScale();
    GetTransform().SetPosition(GetTransform().Position() - Vec3(0.f, bouncebackSpeed * step, 0.f));
    // Stops at 0, so a long frame can't turn the bounce into an upward push.
    bouncebackSpeed = std::max(0.f, bouncebackSpeed - BounceDeceleration() * step);
  }
  // Stands outside the bouncing test, so a throw whose speed was zeroed from elsewhere still
  // reports its end. The flag is cleared before the condition is raised; a handler that starts a
  // new throw thus keeps the flag that BounceBack sets.
  if (lastFallingState && !IsFalling()) {
    lastFallingState = false;
    RaiseCondition(ActiveCondition::OnOwnerFallingEnd, this);
  }
}

// Solves for the start speed at which the net drop equals `distance` when the bounce has run out,
// with the steady rise taken into account. With a rise of 1, a deceleration of 4 and a distance of
// 3 it gives 1 + sqrt(24 + 1) = 6: in 1.5 s the bounce moves 4.5 down and the rise 1.5 up, which
// leaves 3.
float StageObject::GetBounceBackSpeed(float distance) const {
  const float rise = Movement().CurrentSpeed();
  return rise + std::sqrt(2.f * BounceDeceleration() * distance + rise * rise);
}

float StageObject::GetBounceDuration(float distance) const {
  return (GetBounceBackSpeed(distance) + Movement().CurrentSpeed()) / BounceDeceleration();
}

// Short throws are timed as if they covered bounceMinDistance: a distance of 2 at ratio 0.1 with a
// minimum of 0.5 is timed for 0.5, not 0.2.
float StageObject::GetBounceDuration_GetHit(float ratio) const {
  return GetBounceDuration(std::max(bounceBack_GetHit_Distance * ratio, bounceMinDistance));
}

float StageObject::GetBounceDuration_Reset(float ratio) const {
  return GetBounceDuration(std::max(bounceBack_Reset_Distance * ratio, bounceMinDistance));
}

// Replaces the speed of a running bounce rather than adding to it. Setting lastFallingState arms
// the single OnOwnerFallingEnd that StepBounce raises for this throw.
void StageObject::BounceBack(float distance, BounceBackType type) {
  bouncebackSpeed = GetBounceBackSpeed(distance);
  lastBounceBackType = type;
  lastFallingState = true;
}

void StageObject::Bounce_GetHit(float ratio) {
  BounceBack(bounceBack_GetHit_Distance * ratio, BounceBackType::GetHit);
  // Scales the time of a full throw by the ratio, so 0.8 s at ratio 0.5 becomes 0.4 s.
  if (isRandomXAfterGetHit) EaseXRandomDodgePlayer(GetBounceDuration_GetHit(1.f) * ratio);
}

void StageObject::BounceBack_Reset() { BounceBack(bounceBack_Reset_Distance, BounceBackType::Reset); }

void StageObject::BounceBack_Reset_Random(float min, float max) {
  BounceBack(Random::Range(min, max), BounceBackType::Reset);
}

ResumableTask StageObject::EaseXRelative(float dx, float duration, Ease ease) {
  return RegistTask(EaseRelativeProgress(dx, duration, ease));
}

// Adds its share in each step rather than setting x, so that it mixes with the movement and with other eases.
Routine StageObject::EaseRelativeProgress(float dx, float duration, Ease ease) {
  float moved = 0.f;
  for (float progress = 0.f; progress < 1.f;) {
    // While isDontFall is set, progress stands still but the routine keeps waiting, so the ease
    // goes on later from where it was. A duration of 0 or less completes in one step instead of
    // dividing by zero.
    if (!GamePlayController::Instance().isDontFall) {
      progress += duration > 0.f ? Time::Delta() * StageObjectMovement::WorldMovementTimeScale() / duration : 1.f;
    }
    const float offset = Eased(ease, 0.f, dx, progress);
    MovePosition_ConstrainGameSize_ClampX(GetTransform().Position() + Vec3(offset - moved, 0.f, 0.f));
    // Records the eased offset, not the distance really covered, so whatever the edge of the field
    // cuts off is not made up in later steps.
    moved = offset;
    co_await NextFrame();
  }
}

void StageObject::EaseXRandom(float duration) {
  const float edge = GamePlayController::GameSize().x;
  EaseXRelative(Random::Range(-edge, edge) - GetTransform().Position().x, duration);
}

// Picks a spot outside the width that the object itself covers now; the player's position is not
// read. The free stretches on both sides are joined into one range, so every free spot is equally
// likely. With edge 5, x 2 and half width 1, the object covers 1 to 3 and the draw runs from 0 to
// 8: a draw of 4 lands at -1 on the left, and 7 lands at 3 + 7 - 6 = 4 on the right.
void StageObject::EaseXRandomDodgePlayer(float duration) {
  const float edge = GamePlayController::GameSize().x;
  const float x = GetTransform().Position().x;
  const float halfWidth = Coll().Bounds().size.x / 2.f;
  const float left = Clamp(x - halfWidth, -edge, edge);
  const float right = Clamp(x + halfWidth, -edge, edge);
  const float roomLeft = left + edge;
  const float draw = Random::Range(0.f, roomLeft + edge - right);
  const float target = draw <= roomLeft ? draw - edge : right + draw - roomLeft;
  EaseXRelative(target - x, duration);
}

void StageObject::MovePosition_ConstrainGameSize_ClampX(Vec3 position) {
  GetTransform().SetPosition(GamePlayController::GetConstrainedPos_ClampX(position));
}

void StageObject::MovePosition_ConstrainGameSize_BounceX(Vec3 position) {
  GetTransform().SetPosition(GamePlayController::GetConstrainedPos_BonuceX(position));
}

}  // namespace lf
