/*
 * Checks what monsters do when hurt, killed, cleared or attacking, by reading their health,
 * colour, collider and child objects. Attack deals a share of full health, so the numbers hold
 * whatever a kind's health is. Many effects are applied on the next update, which is why frames
 * are run before looking.
 */
#include "engine/physics/Collider.h"
#include "engine/render/WorldRenderer.h"
#include "run/objects/MonsterBase.h"
#include "support/ArenaTest.h"

namespace lf {
namespace {

using enum StageObjectEnum;

class StageObjectListenersTest : public ArenaTest {
 protected:
  static GetHitResult Attack(StageObject& target, float hpShare) {
    return target.GetAttack(target.GetHp() * hpShare, nullptr, DamageTypeFlag::Attack);
  }
  static size_t ObjectCount() { return StageObject::GetAllStageObject().size(); }
  static Material& Look(const StageObject& object) { return object.BodyRenderer()->material; }
  static bool Has(const StageObject& object, const char* part) { return object.Object().Find(part)->IsActive(); }
  void AwaitSwoopEnd(const MonsterBase& monster) {
    ASSERT_TRUE(RunUntil([&] { return !monster.IsInAttackProccess(); }, 3.f));
  }
};

TEST_F(StageObjectListenersTest, AChildIsShedForEachWholeStepOfHealthSinceTheLast) {
  StageObject& thornmaw = Place(E003BossSplit);
  // The losses add up to 0.2, 0.6, 0.8 and 0.9. That fits a child for each 0.3 lost: two at 0.6,
  // none more at 0.8 and the third at 0.9.
  for (const auto& [share, children] : {std::pair(0.2f, 0u), {0.4f, 2u}, {0.2f, 2u}, {0.1f, 3u}}) {
    Attack(thornmaw, share);
    EXPECT_EQ(ObjectCount() - 1, children);
  }
}

TEST_F(StageObjectListenersTest, APodBurstsWhenKilledButNotWhenCleared) {
  Place(E001C).OnClear();
  EXPECT_EQ(ObjectCount(), 0u);
  Attack(Place(E001C), 2.f);
  RunFrames(2);
  // The pod itself is gone, so both objects are what came out of it. Clearing, as at the end of a
  // run, must not set them free.
  EXPECT_EQ(ObjectCount(), 2u);
}

TEST_F(StageObjectListenersTest, ASpiderDropsInAndOnceHurtIsAShadowUntilItSwoops) {
  auto& spider = Place<MonsterBase>(E006C, {1.5f, -7.f, 0.f});
  RunFrames(2);
  // It was placed at y -7 below the field but enters from above, keeping the x it was given.
  EXPECT_GT(PlaceOf(spider).y, 6.f);
  EXPECT_FLOAT_EQ(PlaceOf(spider).x, 1.5f);
  AwaitSwoopEnd(spider);

  Attack(spider, 0.3f);
  // As a shadow it cannot be touched; the swoop brings back both the collider and the full colour.
  EXPECT_FALSE(spider.Coll().IsEnabled());
  EXPECT_LT(Look(spider).color.a, 1.f);
  spider.StartAttackProccess();
  RunFrames(2);
  EXPECT_TRUE(spider.Coll().IsEnabled());
  EXPECT_EQ(Look(spider).color, Color::White());
}

TEST_F(StageObjectListenersTest, TheShieldIsShownForAsLongAsItBlocks) {
  StageObject& snail = Place(E005C);
  RunFrames();
  EXPECT_TRUE(Has(snail, "Bubble"));
  EXPECT_TRUE(Attack(snail, 0.1f).Has(HitResultState::IsBlock));
  RunFrames();
  EXPECT_FALSE(Has(snail, "Bubble") || Has(snail, "View/Figure/Pose/Body/Shell"));
  // The shield takes one hit. With the bubble and the shell hidden the next one gets through, so
  // the look and the rule change together.
  EXPECT_TRUE(Attack(snail, 0.1f).IsHit());
}

TEST_F(StageObjectListenersTest, AGhostIsPaleForAsLongAsItIsInvincible) {
  auto& ghost = Place<MonsterBase>(E007C);
  // Painted white first, so the paleness has to be applied while the ghost is invincible and
  // cannot be left from its set-up.
  Look(ghost).color = Color::White();
  RunFrames();
  EXPECT_TRUE(ghost.IsInvincible());
  EXPECT_LT(Look(ghost).color.a, 0.5f);
  ghost.StartAttackProccess();
  AwaitSwoopEnd(ghost);
  EXPECT_FALSE(ghost.IsInvincible() || Has(ghost, "Haze"));
  EXPECT_EQ(Look(ghost).color, Color::White());
}

TEST_F(StageObjectListenersTest, AngerDoesNotLastIntoTheNextLife) {
  StageObject& puffer = Place(E003C);
  Attack(puffer, 0.1f);
  EXPECT_EQ(Look(puffer).secondBlend, 1.f);
  EXPECT_GT(puffer.GetFlyingSpeed(), 1.f);
  puffer.OnClear();
  // Cleared monsters are used again, so several are placed to give the one that was angry a chance
  // to come back; none may still show it.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(Look(Place(E003C)).secondBlend, 0.f);
}

TEST_F(StageObjectListenersTest, AStingHealsTheGnatAndItsSwellingEndsByItself) {
  auto& gnat = Place<MonsterBase>(E002C);
  TheHero().SetCurrentHp(kHeroHp);
  // Half its health is taken first, so that the healing by the sting can be seen.
  Attack(gnat, 0.5f);
  gnat.AttackTarget(1.f, &TheHero(), DamageTypeFlag::Attack);
  RunSeconds(0.1f);
  EXPECT_EQ(gnat.GetHpRatio(), 1.f);
  EXPECT_EQ(Look(gnat).secondBlend, 1.f);
  EXPECT_FLOAT_EQ(gnat.BodyRenderer()->GetTransform().LocalScale().x, 1.5f);
  // 1.9 seconds after the sting the colour and the size must be back without any further call.
  RunSeconds(1.8f);
  EXPECT_EQ(Look(gnat).secondBlend, 0.f);
  EXPECT_FLOAT_EQ(gnat.BodyRenderer()->GetTransform().LocalScale().x, 1.f);
}

}  // namespace
}  // namespace lf
