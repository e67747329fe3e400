/*
 * Follows monsters and bosses through a whole life: rising, swooping, being hit, poisoned, dying,
 * paying out and coming back for another use. Most tests place a kind, wait for a state with
 * RunUntil and then compare health, places or the registry of stage objects with values read
 * earlier. Objects are reused after OnClear, so several tests clear one at an awkward moment, let
 * time pass and look for traces in its next life. Game state such as isDontFall and the world's
 * time scale is shared by everything on the field, so boss tests check that it is given back.
 */
#include "run/objects/Monster.h"

#include "engine/physics/Collider.h"
#include "engine/render/WorldRenderer.h"
#include "run/items/ItemCoin.h"
#include "run/movement/StageObjectMovement.h"
#include "run/objects/MonsterBoss.h"
#include "run/objects/StageObjectTypeData.h"
#include "run/visuals/SpriteHPBar.h"
#include "support/ArenaTest.h"

namespace lf {
namespace {

using enum StageObjectEnum;

// Large enough to kill in one hit; the test over every kind confirms this through isKill.
constexpr float kOverkill = 1e6f;

class MonsterTest : public ArenaTest {
 protected:
  static size_t CountOf(StageObject::Classes classes) {
    // The call's own result is dropped, as an empty list already gives a count of 0.
    std::vector<StageObject*> found;
    StageObject::TryGetStageObjectListOfType(found, classes);
    return found.size();
  }

  // What one swoop costs the hero, who moves to `heroX` once the monster has taken aim.
  float LossFromSwoop(MonsterBase& monster, float heroX) {
    const float before = TheHero().CurrentHp();
    PutHeroAt(0.f);
    // EXPECT is used here because ASSERT needs a function that returns void. The two waits mark
    // the start and the end of the swoop, so the health is read only after the blow could have
    // landed.
    EXPECT_TRUE(RunUntil([&] { return monster.IsInAttackProccess(); }));
    PutHeroAt(heroX);
    EXPECT_TRUE(RunUntil([&] { return !monster.IsInAttackProccess(); }));
    return before - TheHero().CurrentHp();
  }
};

TEST_F(MonsterTest, EveryKindRisesAndEveryMonsterSwoopsFallsBackAndDies) {
  for (const auto& row : GamePlayController::GetStageObjectTypeData()->data) {
    SCOPED_TRACE(row.name);
    StageObject& object = Place(row.index, {1.5f, -7.f, 0.f});
    ASSERT_TRUE(RunUntil([&] { return PlaceOf(object).y > -1.f; }, 3.f));
    // Kinds that are no MonsterBase, such as chests, skip this block and only have to rise and
    // then leave within 6 seconds.
    if (auto* monster = dynamic_cast<MonsterBase*>(&object)) {
      EXPECT_GE(monster->Coll().Bounds().size.y, 0.8f);
      ASSERT_TRUE(RunUntil([&] { return monster->IsInAttackProccess(); }, 3.f));
      ASSERT_TRUE(RunUntil([&] { return monster->IsFalling(); }, 3.f));
      ASSERT_TRUE(RunUntil([&] { return !monster->IsFalling(); }, 3.f));
      EXPECT_LT(PlaceOf(object).y, -1.f) << "too high to be rammed again";
      EXPECT_GT(PlaceOf(object).y, -6.f) << "thrown off the screen";
      // NeverBlock keeps a kind with a chance to block from surviving the hit, which would make
      // the test depend on luck.
      EXPECT_TRUE(monster->GetHit(kOverkill, DamageTypeFlag::Attack | DamageTypeFlag::NeverBlock).isKill);
    }
    ASSERT_TRUE(RunUntil([&] { return !object.Object().IsActive(); }, 6.f));
    // Whatever the object left on the field is cleared too, so that the next kind starts alone.
    // The hero's health is put back for the same reason, since each swoop may cost some.
    for (StageObject* child : StageObject::GetAllStageObject()) child->OnClear();
    RunSeconds(1.f);
    TheHero().SetCurrentHp(kHeroHp);
  }
}

TEST_F(MonsterTest, ASwoopHurtsOnlyAHeroWhoStays) {
  auto& monster = Place<Monster>(E000, {0.f, -1.f, 0.f});
  // With a damage of 0 both comparisons below would hold without any blow, so this is checked
  // first.
  ASSERT_GT(monster.GetDamage(), 0.f);
  EXPECT_EQ(LossFromSwoop(monster, 0.f), monster.GetDamage());
  EXPECT_EQ(LossFromSwoop(monster, 2.f), 0.f);
}

TEST_F(MonsterTest, ItsEffectsDecideWhatAHitDoes) {
  struct Case {
    EffectType effect;
    int level;
    DamageTypeFlag type;
    GetHitResult expected;
  };
  const DamageTypeFlag attack = DamageTypeFlag::Attack;
  // Each case hits for 10 with one effect in place. The last two differ only in NeverBlock, which
  // lets the full 10 through a block rate of 100.
  for (const auto& [effect, level, type, expected] : {
           Case{EffectType::Atk_Constant, 1, attack, {10.f}},
           Case{EffectType::Vulnerable, 1, attack, {13.f}},
           Case{EffectType::Defend, 100, attack, {0.f}},
           Case{EffectType::Invincible, 1, attack, GetHitResult::Invincible()},
           Case{EffectType::BlockRate_Constant, 100, attack, GetHitResult::Block()},
           Case{EffectType::BlockRate_Constant, 100, attack | DamageTypeFlag::NeverBlock, {10.f}},
       }) {
    SCOPED_TRACE(EnumName(effect));
    auto& monster = Place<Monster>(R000);
    Give(monster, effect, level);
    EXPECT_EQ(monster.GetAttack(10.f, &TheHero(), type), expected);
    EXPECT_EQ(monster.CurrentHp(), monster.GetHp() - expected.resultDamage);
    // The bar has to appear just when the expected state is None, so a blocked hit or one on an
    // invincible monster leaves it hidden.
    EXPECT_EQ(monster.spriteHPBar->isShow(), expected.state == HitResultState::None);
    monster.OnClear();
  }
}

TEST_F(MonsterTest, PoisonTicksOnTheRunsClockAndEndsWithTheLife) {
  Give(TheHero(), EffectType::Poison_Constant, 2);
  auto& monster = Place<Monster>(R000);
  Give(monster, EffectType::HasPoison, 1);
  // The reference is kept so that the same material can be read again after the clear, when the
  // debuff look has to be gone.
  const Material& look = monster.GetViewMaterial();
  EXPECT_EQ(look.GetFloat("_DebuffState"), 1.f);

  // Four seconds of pause must cost nothing. The 6.2 seconds after it hold exactly two ticks, so
  // time from the pause carried over would risk a third.
  Game().OnEnterPause();
  RunSeconds(4.f);
  EXPECT_EQ(monster.CurrentHp(), monster.GetHp());
  Game().OnEndPause();
  RunSeconds(6.2f);
  EXPECT_EQ(monster.CurrentHp(), monster.GetHp() - 2.f * TheHero().GetPoisonDamage());

  monster.OnClear();
  EXPECT_EQ(look.GetFloat("_DebuffState"), 0.f);
}

TEST_F(MonsterTest, ADeathPaysOnceHoweverOftenItIsAskedFor) {
  // The payout follows from these numbers and the 3 and 2 given to the spawn: 6 * 3 = 18 coins'
  // worth and 0.125 * 2 = 0.25 power. Being paid twice would leave 12 coin objects and 0.5.
  SetUnitValues(6, 0.125f);
  StageObject& monster = *Game().SpawnStageObject(E000, {0.f, -1.f, 0.f}, 3, 2);
  monster.GetHit(kOverkill, DamageTypeFlag::Attack);
  // The killing hit has already started the death; this asks for it again, and the hit after it
  // must be refused as Invalid.
  monster.OnDied();
  EXPECT_EQ(monster.GetHit(1.f, DamageTypeFlag::Attack), GetHitResult::Invalid());
  RunFrames(2);
  EXPECT_EQ(CountOf({typeid(ItemCoin)}), 6u);
  EXPECT_EQ(Game().skillPowerInGameplay, 0.25f);

  // The coins are only credited once they have left the field, so the total is read after it has
  // emptied.
  ASSERT_TRUE(RunUntil(StageObject::IsAllStageObjectEmpty));
  EXPECT_EQ(Game().coinInGameplay, 18.f);
}

TEST_F(MonsterTest, OneClearedWhileDyingDoesNotTakeItsNextLifeWithIt) {
  StageObject& first = Place(E000);
  first.OnDied();
  first.OnClear();
  // Spares may be handed out before the cleared monster is, so monsters are placed until the same
  // object returns. The loop depends on the pool reusing it.
  while (&Place(E000) != &first) {
  }
  // Any step of the old death that is still waiting gets a few frames in which to strike the new
  // life.
  RunFrames(3);
  EXPECT_TRUE(first.IsAlive());
  EXPECT_TRUE(first.Object().IsActive());
}

TEST_F(MonsterTest, TheRegistryGoesByExactClassAndOnlyListsHoldTheDying) {
  StageObject& dying = Place(E000, {0.f, -2.f, 0.f});
  StageObject& living = Place(E000, {0.f, -4.f, 0.f});
  Place(Item_Chest, {0.f, -1.f, 0.f});
  dying.OnDied();

  // Both monsters derive from MonsterBase, yet asking for that class finds nothing, as the lookup
  // does not include subclasses.
  EXPECT_TRUE(StageObject::IsStageObjectEmpty({typeid(MonsterBase), typeid(MonsterBoss)}));
  // Naming a class twice must not count its objects twice: the answer is 2, with the dying one
  // included.
  EXPECT_EQ(CountOf({typeid(Monster), typeid(Monster)}), 2u);
  StageObject* nearest = nullptr;
  EXPECT_TRUE(StageObject::TryGetStageObject_NearestFromPos(Vec3(0.f), nearest, {typeid(Monster)}));
  // The dying monster is nearer, at 2 against 4, and has to be passed over.
  EXPECT_EQ(nearest, &living);
  std::vector<StageObject*> inRange;
  // The search returns true even though its list stays empty: the monster at 2 is dying, and the
  // living one at exactly 4 is not inside a radius of 4.
  EXPECT_TRUE(StageObject::TryGetStageObject_WithinCircle(Vec3(0.f), 4.f, inRange, {typeid(Monster)}));
  EXPECT_TRUE(inRange.empty());
}

TEST_F(MonsterTest, ABossHoldsTheWorldWhileItDiesAndTakesTheOthersWithIt) {
  auto& boss = Place<MonsterBoss>(E000Boss, {1.f, -3.f, 0.f});
  const StageObject& minion = Place(E000, {0.f, -5.f, 0.f});
  const StageObject& otherBoss = Place(E002Boss);
  boss.OnDied();
  // Two frames let the hold take effect before the minion's place is noted; 2 seconds later it
  // must be exactly the same.
  RunFrames(2);
  const Vec3 held = PlaceOf(minion);
  RunSeconds(2.f);
  EXPECT_EQ(PlaceOf(minion), held);
  EXPECT_NEAR(Distance(PlaceOf(boss), Vec3(0.f, -1.55f, 0.f)), 0.f, 0.01f);
  EXPECT_TRUE(boss.Object().Find("View/Figure/Pose")->IsActive());

  // Five seconds after the death began the show is over: the minion is gone, the second boss lives
  // on, and falling, time scale and page are back to normal.
  RunSeconds(3.f);
  EXPECT_FALSE(minion.IsAlive());
  EXPECT_TRUE(otherBoss.IsAlive());
  EXPECT_FALSE(Game().isDontFall);
  EXPECT_EQ(StageObjectMovement::WorldMovementTimeScale(), 1.f);
  EXPECT_EQ(CurrentPage(), "Play");
}

TEST_F(MonsterTest, ABossClearedAtAnyMomentOfItsDeathComesBackWhole) {
  // The clear comes at three different points of the death, as each may have changed another part
  // of the boss by then.
  for (const float seconds : {0.5f, 2.f, 3.2f}) {
    SCOPED_TRACE(seconds);
    auto& boss = Place<MonsterBoss>(E000Boss, {1.f, -3.f, 0.f});
    // The test hangs its own child under the view, to see that the death hides such children and
    // the clear brings them back.
    const SceneObject* aura = SceneObject::Create("Aura", boss.viewTransform.Get());
    boss.OnDied();
    RunSeconds(seconds);
    EXPECT_FALSE(aura->IsActiveSelf());
    boss.OnClear();
    // This outlasts the rest of the death, so a leftover step would have had time to change the
    // colours, the scale or the aura again.
    RunSeconds(4.f);

    const WorldRenderer& body = *boss.BodyRenderer();
    EXPECT_TRUE(aura->IsActiveSelf());
    EXPECT_EQ(body.material.color, Color::White());
    EXPECT_EQ(body.material.black, Color::Black());
    EXPECT_EQ(body.GetTransform().LocalScale(), Vec3(1.f));
    EXPECT_FALSE(Game().isDontFall);
  }
}

}  // namespace
}  // namespace lf
