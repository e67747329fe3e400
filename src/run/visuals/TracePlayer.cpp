/*
 * Moves an object in a routine that takes one step a frame. Both StartTrace overloads pack a
 * target, a burst direction and a unit into a Flight and hand it to Trace. There a growing pull
 * bends the velocity toward the target until the object is near enough, then it is put on the
 * target and the callback follows a frame later. The target is asked for anew in each step, and an
 * empty answer ends the flight.
 */
#include "run/visuals/TracePlayer.h"

#include "engine/app/Screen.h"
#include "engine/core/Random.h"
#include "engine/reflect/Type.h"
#include "engine/scene/Transform.h"
#include "foundation/RoutineManager.h"

namespace lf {
namespace {

const RegisterTypes<TracePlayer> registered;

constexpr float kTunedFrameRate = 60.f;

Vec3 Flat(Vec3 v) { return {v.x, v.y, 0.f}; }

}  // namespace

void TracePlayer::Describe(Type<TracePlayer>& t) {
  t.Field("explodeForceRandomRange", &TracePlayer::explodeForceRandomRange)
      .Field("acc", &TracePlayer::acc)
      .Field("acc_ad", &TracePlayer::acc_ad)
      .Field("is2D", &TracePlayer::is2D)
      .Field("destroyRange", &TracePlayer::destroyRange)
      .Field("smoothFactor", &TracePlayer::smoothFactor);
}

void TracePlayer::StartTrace(Transform& targetTransform, EndCallback onEnd) {
  // The Ref is tested at each call, so a transform that goes away in flight gives nullopt and ends
  // the loop in Trace.
  const auto target = [followed = Ref(&targetTransform)] {
    return followed ? std::optional(followed->Position()) : std::nullopt;
  };
  RoutineManager::Run(Trace({target, Flat(Normalized(Random::InsideUnitSphere()))}, std::move(onEnd)));
}

void TracePlayer::StartTrace(Vec3 targetPos, EndCallback onEnd, bool isRelitiveSpeed) {
  const Flight flight{
      .target = [targetPos] { return targetPos; },
      .burstDirection = Normalized(is2D ? Vec3(Random::InsideUnitCircle(), 0.f) : Random::InsideUnitSphere()),
      .unit = isRelitiveSpeed ? static_cast<float>(Screen::Height()) : 1.f,
      .isDampedByTime = true,
  };
  RoutineManager::Run(Trace(flight, std::move(onEnd)));
}

Routine TracePlayer::Trace(Flight flight, EndCallback onEnd) {
  Transform& body = TransformCache();
  Vec3 velocity =
      flight.burstDirection * Random::Range(explodeForceRandomRange.x, explodeForceRandomRange.y) * flight.unit;
  // Set anew for each flight, since the member still holds what the last flight of this object had
  // grown to.
  currentAcc = acc * flight.unit;

  std::optional<bool> wasLeftOfTarget;
  while (const std::optional<Vec3> target = flight.target()) {
    const float delta = Routine::Delta();
    const Vec3 toTarget = Flat(*target - body.Position());
    currentAcc += delta * acc_ad * flight.unit;
    velocity += delta * currentAcc * Normalized(toTarget);
    // With a smoothFactor of 0.1, a step of 1/30 s has the exponent 2 and keeps 0.81 of the speed,
    // as two steps of 1/60 s do. Without isDampedByTime each step keeps 0.9, however long it took.
    velocity *= std::pow(1.f - smoothFactor, flight.isDampedByTime ? delta * kTunedFrameRate : 1.f);
    body.SetPosition(body.Position() + velocity);

    const float distance = Length(toTarget);
    const bool isLeftOfTarget = toTarget.x > 0.f;
    // On the first step the old value is empty, which equals neither true nor false, so no
    // crossing is seen.
    const bool hasCrossed = std::exchange(wasLeftOfTarget, isLeftOfTarget) == !isLeftOfTarget;
    if (hasCrossed && distance < destroyRange * flight.unit) break;
    co_await NextFrame();
    // The distance was measured before the move, so a step at least that long may have reached or
    // passed the target.
    if (distance <= Length(velocity) || distance <= destroyRange) break;
  }

  body.SetPosition(flight.target().value_or(body.Position()));
  co_await NextFrame();
  // A moving target may have gone on meanwhile: the completion is told where it is now, or, when it is gone, where
  // the trail ended.
  onEnd(Object(), flight.target().value_or(body.Position()));
}

}  // namespace lf
