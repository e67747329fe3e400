/*
 * Flies the companion after coins and back to the hero. Each frame it keeps its coin or looks for
 * a new one, accelerates toward it or toward a point on an idle loop around the hero, and is then
 * held within distanceMax of the hero. A coin in reach is handed over with RegistSuck and
 * forgotten, so that the next frame can pick another. EnterAnimation moves only the child view,
 * and can thus play while the body is already flying.
 */
#include "run/items/GoldDigger.h"

#include "engine/core/Time.h"
#include "engine/reflect/Type.h"
#include "run/GamePlayController.h"
#include "run/hero/Hero.h"
#include "run/items/ItemCoin.h"

namespace lf {
namespace {

const RegisterTypes<GoldDigger> registered;

// None between runs.
std::optional<Vec3> HeroPosition() {
  const GamePlayController* run = GamePlayController::Existing();
  if (!run || !run->hero) return std::nullopt;
  return run->hero->GetTransform().Position();
}

}  // namespace

void GoldDigger::Describe(Type<GoldDigger>& t) {
  t.Field("suckRange", &GoldDigger::suckRange)
      .Field("traceRange", &GoldDigger::traceRange)
      .Field("traceYoffset", &GoldDigger::traceYoffset)
      .Field("acc", &GoldDigger::acc)
      .Field("damping", &GoldDigger::damping)
      .Field("idleOffsetRange", &GoldDigger::idleOffsetRange)
      .Field("sprialSpeed", &GoldDigger::sprialSpeed)
      .Field("angleOffset", &GoldDigger::angleOffset)
      .Field("angleRatio", &GoldDigger::angleRatio)
      .Field("viewTransform", &GoldDigger::viewTransform)
      .Field("max_Z_distance", &GoldDigger::max_Z_distance)
      .Field("max_R", &GoldDigger::max_R)
      .Field("totalDuration", &GoldDigger::totalDuration)
      .Field("totalAngle", &GoldDigger::totalAngle)
      .Field("curve", &GoldDigger::curve);
}

void GoldDigger::SetIsEnable(bool enable) {
  isFeatureEnable = enable;
  Object().SetActive(enable);
}

void GoldDigger::SetVisible(bool isVisible) {
  // Both conditions must hold, so asking to show a disabled companion leaves it hidden.
  Object().SetActive(isFeatureEnable && isVisible);
  if (Object().IsActiveSelf()) InitPos();
}

void GoldDigger::InitPos() {
  if (const std::optional<Vec3> hero = HeroPosition()) GetTransform().SetPosition(*hero);
}

void GoldDigger::OnFrame() {
  const std::optional<Vec3> hero = HeroPosition();
  if (!hero) return;
  if (!coinTarget) coinTarget = GetNextTarget(*hero);

  const Vec3 goal = coinTarget ? coinTarget->GetTransform().Position() : *hero + IdleOffset();
  // Measured before this frame's move, so a coin reached by the move is gathered in the next frame
  // at the earliest.
  const bool isCoinInReach = coinTarget && Distance(goal, GetTransform().Position()) < suckRange;
  // Starting from the hero, it goes at most distanceMax toward the wanted place: a step that would
  // end 12 units away is pulled in to 10 on the same line.
  GetTransform().SetPosition(MoveTowards(*hero, StepTowards(goal), distanceMax));
  if (isCoinInReach) std::exchange(coinTarget, nullptr)->RegistSuck(GetTransform());
}

// The two axes swing at different rates: at the default ratio of 0.75, the path closes after four
// sideways and three vertical swings.
Vec3 GoldDigger::IdleOffset() const {
  const float phase = Time::Now() * sprialSpeed;
  return {idleOffsetRange.x * std::sin(phase), idleOffsetRange.y * std::cos(phase * angleRatio + angleOffset), 0.f};
}

Vec3 GoldDigger::StepTowards(Vec3 goal) {
  const Vec3 at = GetTransform().Position();
  catchSpeedVector += Normalized(goal - at) * acc * Time::Delta();
  catchSpeedVector *= std::pow(damping, Time::Delta() * 60.f);
  const Vec3 step = catchSpeedVector * Time::Delta();
  // Prevents overshooting: with 0.3 units left and a step of 0.5, it lands on the goal. The speed
  // itself is kept.
  return Length(step) > Distance(goal, at) ? goal : at + step;
}

// The search circle lies below the hero, but among the coins in it the one nearest to the
// companion wins. Coins that are falling or already being drawn in are passed over; null means
// that none is left.
ItemCoin* GoldDigger::GetNextTarget(Vec3 heroPosition) const {
  std::vector<StageObject*> nearby;
  StageObject::TryGetStageObject_WithinCircle(heroPosition - Vec3(0.f, traceYoffset, 0.f), traceRange, nearby,
                                              {typeid(ItemCoin)});
  const auto distanceTo = [this](const ItemCoin* coin) {
    return Distance(coin->GetTransform().Position(), GetTransform().Position());
  };
  ItemCoin* nearest = nullptr;
  for (StageObject* object : nearby) {
    // The cast is unchecked and relies on the type filter passed to the search above.
    auto* coin = static_cast<ItemCoin*>(object);
    if (coin->IsSucking() || coin->IsFalling()) continue;
    if (!nearest || distanceTo(coin) < distanceTo(nearest)) nearest = coin;
  }
  return nearest;
}

Routine GoldDigger::EnterAnimation() {
  for (float progress = 0.f; progress < 1.f; co_await NextFrame()) {
    progress += Time::Delta() / totalDuration;
    // The remaining share shrinks both radius and angle. With the default sizes, 1 puts the view
    // at (5, 0, 5) and 0.5 at (-2.5, 0, 2.5).
    const float left = 1.f - curve.Evaluate(progress);
    const float angle = left * totalAngle;
    viewTransform->GetTransform().SetLocalPosition(
        left * Vec3(max_R * std::cos(angle), max_R * std::sin(angle), max_Z_distance));
  }
  // Ends exactly on the body, even if the curve's last value is not quite 1.
  viewTransform->GetTransform().SetLocalPosition(Vec3(0.f));
}

}  // namespace lf
