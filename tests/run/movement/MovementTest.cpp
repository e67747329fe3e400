/*
 * Moves placed stage objects through real frames and checks where they end up. Each test puts one
 * or two kinds on the field, lets frames or seconds pass, and then compares an object's place with
 * the field's edge, the hero or an earlier place of its own. Places are copied out before the next
 * run, because the references to objects go on showing their current state.
 */
#include "run/movement/MovementVariants.h"
#include "support/ArenaTest.h"

namespace lf {
namespace {

using enum StageObjectEnum;

class MovementTest : public ArenaTest {};

TEST_F(MovementTest, SweepersReachBothEdgesAndTurnThere) {
  const float edge = GamePlayController::GameSize().x;
  for (const StageObjectEnum kind : {E001, E002}) {
    SCOPED_TRACE(EnumName(kind));
    const StageObject& object = Place(kind);
    float left = 0.f, right = 0.f;
    // One reading could not show that both edges were reached, so the extremes are kept over 300
    // frames. Both start at 0: a sweeper that stays on one side fails the check for the other.
    for (int frame = 0; frame < 300; ++frame) {
      RunFrames();
      left = std::min(left, PlaceOf(object).x);
      right = std::max(right, PlaceOf(object).x);
    }
    EXPECT_NEAR(left, -edge, 0.05f);
    EXPECT_NEAR(right, edge, 0.05f);
  }
}

TEST_F(MovementTest, TheWispMakesForTheRoomierSideAndTheMaskMirrorsTheHero) {
  PutHeroAt(1.f);
  // At x = 1 the wider part of the field lies to the left, so the wisp has to end below 0.
  const StageObject& wisp = Place(E006, {1.f, -7.f, 0.f});
  RunSeconds(1.f);
  EXPECT_LT(PlaceOf(wisp).x, 0.f);

  const StageObject& mask = Place(E007);
  for (float x = 1.f; x > 0.f; x -= 0.05f) {
    PutHeroAt(x);
    RunFrames();
  }
  EXPECT_GT(PlaceOf(mask).x, 0.3f);
}

TEST_F(MovementTest, TheBeetleHopsOnlyWhereItCrossesALine) {
  StageObject& beetle = Place(E005, {0.f, -20.f, 0.f});
  auto& shift = dynamic_cast<XShiftMovement&>(beetle.Movement());
  shift.shift_amount = 1.f;
  shift.shift_gap = {-10.f};
  // The wait ends just short of the line at -10, so `lane` holds the starting hop alone. The
  // second that follows carries the beetle over the line.
  ASSERT_TRUE(RunUntil([&] { return PlaceOf(beetle).y > -10.2f; }));
  const float lane = PlaceOf(beetle).x;
  EXPECT_NEAR(std::abs(lane), 1.f, 0.01f) << "it hops once when it starts";
  RunSeconds(1.f);
  EXPECT_NEAR(std::abs(PlaceOf(beetle).x - lane), 1.f, 0.01f);
}

TEST_F(MovementTest, ABounceGoesAsDeepAsItsSpeedSaysAndEndsBesideTheOldPlace) {
  StageObject& chest = Place(Item_Chest);
  RunFrames();
  const Vec3 start = PlaceOf(chest);
  const float rise = chest.Movement().CurrentSpeed();
  chest.Bounce_GetHit(1.f);
  ASSERT_TRUE(RunUntil([&] { return !chest.IsFalling(); }));
  // The fall is the fixed distance plus a braking distance, v * v / (2 * a): a speed of 4 against
  // a deceleration of 8 would add 16 / 16 = 1.
  const float depth = chest.bounceBack_GetHit_Distance + rise * rise / (2.f * chest._bounceDecelerate);
  EXPECT_NEAR(start.y - PlaceOf(chest).y, depth, 0.3f);
  RunSeconds(1.f);
  EXPECT_GE(std::abs(PlaceOf(chest).x - start.x), 0.55f);
}

TEST_F(MovementTest, FrostStopsTheRiseUntilItIsGone) {
  StageObject& moth = Place(E000);
  Give(moth, EffectType::FlyingSpeedFrozen, 1);
  RunSeconds(1.f);
  EXPECT_LT(PlaceOf(moth).y, kFarBelow.y + 0.2f);
  // The same moth gets the same second again without the effect, so the effect alone accounts for
  // the difference.
  EffectManager::Instance().RemoveEffectsByType(moth, EffectType::FlyingSpeedFrozen);
  RunSeconds(1.f);
  EXPECT_GT(PlaceOf(moth).y, kFarBelow.y + 4.f);
}

}  // namespace
}  // namespace lf
