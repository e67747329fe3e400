/*
 * Adds sideways motion or a changed speed to the plain rise of a stage object. Each OnMove takes
 * the height gained from Rise, directly or through the base method, and works out x for itself
 * from the object's current position, so a push from elsewhere is kept. Variants with a sideways
 * speed of their own multiply it by WorldStep, which stops them together with the rise when the
 * world's time scale is 0. Those that must start afresh reset their state in OnEnabled.
 */
#include "run/movement/MovementVariants.h"

#include <limits>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/reflect/Type.h"
#include "foundation/helpers/MathExtensions.h"
#include "run/GamePlayController.h"
#include "run/hero/Hero.h"
#include "run/objects/StageObject.h"

namespace lf {
namespace {

const RegisterTypes<SlowAreaMovement, XAngleMovement, XBounceMovement, XFleeHeroMovement, XInverseHeroMovement,
                    XShiftMovement, XSineMovement>
    registered;

// Used as half the field's width: x runs from -Edge() to Edge().
float Edge() { return GamePlayController::GameSize().x; }
float OnField(float x) { return GamePlayController::GetConstrainedX_Clamp(x); }
// Needs a hero in play, since the reference is followed without a test.
Vec3 HeroPosition() { return GamePlayController::Instance().hero->GetTransform().Position(); }
// For sideways steps only. Rise applies the world's time scale itself, so it must get the plain
// deltaTime or the scale would count twice.
float WorldStep(float deltaTime) { return deltaTime * StageObjectMovement::WorldMovementTimeScale(); }
float RandomSide() { return Random::Value() > 0.5f ? 1.f : -1.f; }
// What is left after `seconds` of something that keeps `share` of itself every 1/60 s.
float Decay(float share, float seconds) { return std::pow(share, seconds * 60.f); }

}  // namespace

void SlowAreaMovement::Describe(Type<SlowAreaMovement>& t) {
  t.Base<StageObjectMovement>()
      .Field("slowAreaY", &SlowAreaMovement::slowAreaY)
      .Field("slowAreaSize", &SlowAreaMovement::slowAreaSize)
      .Field("slowCurve", &SlowAreaMovement::slowCurve)
      .Field("activeOnFallingDown", &SlowAreaMovement::activeOnFallingDown)
      .Field("activeOnFlyingUp", &SlowAreaMovement::activeOnFlyingUp);
}

void SlowAreaMovement::OnCreated() { owner = GetComponent<StageObject>(); }

// Slows the object by shortening its time step, which leaves CurrentSpeed as it was. With
// slowAreaY 1 and slowAreaSize 2, an object at height 2 reads the curve at 0.5. Beyond the area
// the curve's value at 1 still applies, so that value decides the speed over the rest of the
// field.
void SlowAreaMovement::OnMove(float deltaTime) {
  if (!owner) return;
  const bool isActive = owner->IsFalling() ? activeOnFallingDown : activeOnFlyingUp;
  const float distance = std::abs(GetTransform().Position().y - slowAreaY);
  const float factor = isActive ? slowCurve.Evaluate(Clamp01(distance / slowAreaSize)) : 1.f;
  StageObjectMovement::OnMove(factor * deltaTime);
}

void XAngleMovement::Describe(Type<XAngleMovement>& t) {
  t.Base<StageObjectMovement>().Field("angle", &XAngleMovement::angle);
}

void XAngleMovement::OnMove(float deltaTime) {
  // The whole rise is turned, not added to, so the speed along the slant equals the normal speed:
  // a rise of 1 at 30 degrees gives about (-0.5, 0.87).
  const Vec2 step = Vector2Extension::Rotate({0.f, Rise(deltaTime)}, angle);
  GetTransform().SetPosition(GetTransform().Position() + Vec3(step, 0.f));
}

void XBounceMovement::Describe(Type<XBounceMovement>& t) {
  t.Base<StageObjectMovement>()
      .Field("isRandomDirection", &XBounceMovement::isRandomDirection)
      .Field("speed", &XBounceMovement::speed);
}

void XBounceMovement::OnEnabled() {
  if (isRandomDirection) speed *= RandomSide();
  dirSpeed = speed;
}

void XBounceMovement::OnMove(float deltaTime) {
  const Vec3 next = GetTransform().Position() + Vec3(WorldStep(deltaTime) * FixedSpeed(), Rise(deltaTime), 0.f);
  // The sign is set to point inwards, not just flipped. An object that is still outside on the
  // next step, say at 3.05 with the edge at 3, would otherwise turn round again and stick there.
  if (std::abs(next.x) > Edge()) dirSpeed = -Sign(next.x) * std::abs(dirSpeed);
  GetTransform().SetPosition(next);
}

void XFleeHeroMovement::Describe(Type<XFleeHeroMovement>& t) {
  t.Base<StageObjectMovement>()
      .Field("accelerate", &XFleeHeroMovement::accelerate)
      .Field("speedMax", &XFleeHeroMovement::speedMax);
}

void XFleeHeroMovement::OnMove(float deltaTime) {
  const Vec3 hero = HeroPosition();
  const Vec3 at = GetTransform().Position();
  // How far sideways it can still get before it is level with the hero.
  const float reach = std::abs((at.y - hero.y) / CurrentSpeed()) * speedMax;
  // Compares where a full dash to either side would end, cut off at the field's side. With the
  // hero at 1, the object at 2, a reach of 4 and a field clamped at 3, left ends 3 away from the
  // hero and right only 2, so it passes over to the left. A tie goes right.
  const bool isLeftSafer = std::abs(hero.x - OnField(at.x - reach)) > std::abs(hero.x - OnField(at.x + reach));
  // 1 straight in line with the hero, falling to 0 at half of Edge(): with an edge of 3, a gap of
  // 0.75 gives 0.5. At 0 the speed is left alone, so the object drifts on.
  const float alarm = Clamp01(1.f - 2.f * std::abs(at.x - hero.x) / Edge());

  const float step = WorldStep(deltaTime);
  currentXSpeed = Clamp(currentXSpeed + step * alarm * (isLeftSafer ? -accelerate : accelerate), -speedMax, speedMax);
  GetTransform().SetPosition({OnField(at.x + step * currentXSpeed * adjustedSpeedRatio), at.y + Rise(deltaTime), at.z});
}

void XInverseHeroMovement::Describe(Type<XInverseHeroMovement>& t) {
  t.Base<StageObjectMovement>()
      .Field("accelerate", &XInverseHeroMovement::accelerate)
      .Field("speedMax", &XInverseHeroMovement::speedMax)
      .Field("detectXThreshold", &XInverseHeroMovement::detectXThreshold);
}

void XInverseHeroMovement::OnMove(float deltaTime) {
  const Vec3 hero = HeroPosition();
  // Old x minus new x, so a hero going from 1 to 0.5 gives +0.5, and the positive sign pushes the
  // object right.
  const float heroMovedLeft = std::exchange(lastHeroPos, hero).x - hero.x;
  const float step = WorldStep(deltaTime);
  // The threshold is per second and the hero's move per frame, hence the factor: 0.25 at 60 frames
  // a second is about 0.004 units.
  if (std::abs(heroMovedLeft) <= detectXThreshold * Time::Delta()) {
    currentXSpeed *= Decay(0.85f, Time::Delta());
  } else {
    const float limit = speedMax * adjustedSpeedRatio;
    currentXSpeed = Clamp(currentXSpeed + step * Sign(heroMovedLeft) * accelerate, -limit, limit);
  }
  const Vec3 at = GetTransform().Position();
  GetTransform().SetPosition({OnField(at.x + step * currentXSpeed * adjustedSpeedRatio), at.y + Rise(deltaTime), at.z});
}

void XShiftMovement::Describe(Type<XShiftMovement>& t) {
  t.Base<StageObjectMovement>()
      .Field("shift_amount", &XShiftMovement::shift_amount)
      .Field("shift_gap", &XShiftMovement::shift_gap);
}

void XShiftMovement::OnCreated() { owner = GetComponent<StageObject>(); }

void XShiftMovement::OnEnabled() {
  // Without this it would glide towards the target of its last run.
  targetX = GetTransform().Position().x;
  // Every line above now counts as crossed, so it hops at once.
  lastY = std::numeric_limits<float>::infinity();
}

void XShiftMovement::OnMove(float deltaTime) {
  if (!owner) return;
  const Vec3 at = GetTransform().Position();
  if (owner->IsFalling()) {
    // A falling object is not pulled sideways and crosses no lines. lastY still follows it down,
    // so the lines it falls past count again on the way up.
    targetX = at.x;
  } else {
    for (const float line : shift_gap) {
      // Each hop is measured from the present x, so when one step crosses several lines the last
      // in the list decides and the hops do not add up.
      if (IsBetween(line, at.y, lastY)) targetX = OnField(at.x + shift_amount * RandomSide());
    }
  }
  lastY = at.y;
  // Covers a tenth of the remaining way every 1/60 s, and 19% in 1/30 s, so the ease looks the
  // same at different frame rates.
  GetTransform().SetPosition({Lerp(at.x, targetX, 1.f - Decay(0.9f, deltaTime)), at.y + Rise(deltaTime), at.z});
}

void XSineMovement::Describe(Type<XSineMovement>& t) {
  t.Base<StageObjectMovement>().Field("duration", &XSineMovement::duration);
}

// The phase is read back from x, so that a sideways ease shifts the sweep and does not fight it.
void XSineMovement::OnMove(float deltaTime) {
  const Vec3 at = GetTransform().Position();
  // The clamp keeps asin defined for an object that was pushed past the edge.
  const float phase = std::asin(Clamp(at.x / Edge(), -1.f, 1.f));
  // The direction comes from the last change in x. The turn needs no test: near the edge, phase
  // 1.5 plus 0.2 gives 1.7, whose sine is smaller, so x falls and the next step carries on
  // backwards.
  const float advance = Sign(at.x - lastPos.x) * WorldStep(deltaTime) * adjustedSpeedRatio / duration;
  lastPos = at;
  GetTransform().SetPosition({Edge() * std::sin(phase + advance), at.y + Rise(deltaTime), at.z});
}

}  // namespace lf
