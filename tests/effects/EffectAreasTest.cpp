/*
 * Runs effect areas built from the game's own scene data against fighters and checks whom they
 * hurt, how often, and that they return to their pool. Launch takes an area from the manager,
 * gives it an owner and a 10 HP hit and activates it; Play then lets contacts, timers and fading
 * run before HP and UsingList are read. The last two tests rest on pooling: a returned area is
 * handed out again, so a late end or a double return by an old user would show in its next one.
 */
#include "effects/FighterTest.h"
#include "engine/core/Files.h"

namespace lf {
namespace {

using enum ColliderTriggerId;

class EffectAreasTest : public FighterTest {
 protected:
  // The game's own areas.
  ColliderTriggerManager& LoadAreas() {
    const std::string json = Files::Read(SourceFolder() + "/content/scenes/Game/ColliderTriggerManager.json").value();
    return Spawn(json).RequireComponent<ColliderTriggerManager>();
  }

  // An area that takes 10 HP.
  EffectApplyCollider& Launch(ColliderTriggerId id, IEffectableObject& from, IEffectableObject& at) {
    EffectApplyCollider& area = areas.RequestObject(id, at);
    // The owner and the effects are set before OnActive, so the first contact already finds whom
    // to spare and what to apply. "HitSelf" hits the one who receives the effect, here the fighter
    // touched.
    area.owner = &from;
    area.SetEffects({Info(R"("Trigger_HitSelf_Constant 10")")});
    area.OnActive();
    return area;
  }

  // Switching the collider off and on turns a fighter that stands still into a new contact, and
  // the 0.1 s of play lets the area notice it.
  void Touch(Component& object) {
    object.GetComponent<Collider>()->SetEnabled(false);
    object.GetComponent<Collider>()->SetEnabled(true);
    Play(0.1f);
  }

  ColliderTriggerManager& areas = LoadAreas();
};

TEST_F(EffectAreasTest, EveryAreaHurtsItsOwnSideOfTheFightAndGoesBack) {
  for (const ColliderTriggerId id : EnumValues<ColliderTriggerId>()) {
    const bool isBullet = EnumName(id).ends_with("_Boss");
    hero.SetCurrentHp(500.f);
    monster.SetCurrentHp(200.f);
    // A bullet flies up from the monster. The hero's areas reach a monster just below.
    monster.GetTransform().SetPosition({0.f, isBullet ? -3.f : -1.4f, 0.f});
    EffectApplyCollider& area = isBullet ? Launch(id, monster, monster) : Launch(id, hero, hero);
    Play(5.f);
    // Some areas wait to be told to end; without this call they would still be in UsingList at the
    // checks.
    if (area.IsReceiveEffectDeactiveTrigger()) area.OnDeactive();
    Play(1.f);
    EXPECT_EQ(hero.CurrentHp(), isBullet ? 490.f : 500.f) << EnumName(id);
    EXPECT_EQ(monster.CurrentHp() < 200.f, !isBullet) << EnumName(id);
    EXPECT_TRUE(areas.UsingList().empty()) << EnumName(id);
    EXPECT_FALSE(area.Object().IsActive()) << EnumName(id);
  }
}

TEST_F(EffectAreasTest, TheFirstTwoContactsCountAndThenOneASecond) {
  Launch(FrozenZone_Circle_L, hero, monster);
  // Five contacts within half a second cost two hits: 200 - 2 x 10 = 180.
  for (int contact = 0; contact < 5; ++contact) Touch(monster);
  EXPECT_EQ(monster.CurrentHp(), 180.f);
  Play(1.f);
  EXPECT_EQ(monster.CurrentHp(), 180.f) << "staying inside is no contact";
  Touch(monster);
  EXPECT_EQ(monster.CurrentHp(), 170.f);
}

TEST_F(EffectAreasTest, ItsOwnerAndTheInvincibleAreSparedAndADeadOwnersAreaIsHarmless) {
  Monster& neighbour = NewMonster({1.f, -5.f});
  Monster& shielded = NewMonster({-1.f, -5.f});
  effects.AddRequestedEffect(shielded, Info(R"("Invincible")"));
  Launch(FrozenZone_Circle_L, monster, monster);
  Play(0.1f);
  monster.OnDied();
  // The neighbour has already lost 10 HP. This is only its second contact, which would count and
  // leave 180 if the owner were alive.
  Touch(neighbour);
  EXPECT_EQ(monster.CurrentHp(), 200.f);
  EXPECT_EQ(shielded.CurrentHp(), 200.f);
  EXPECT_EQ(neighbour.CurrentHp(), 190.f);
}

TEST_F(EffectAreasTest, AnAttacksAreaAppearsOnTheVictimIfThereIsOne) {
  effects.AddRequestedEffect(
      hero, Info(R"({ "type": "Trigger_ColliderTrigger", "on": "OnOwnerAfterDoHit", "area": "FireHit_Circle_M",
                                             "subInfos": ["Trigger_HitSelf_Constant 25"] })"));
  effects.EffectTriggerCondition(hero, ActiveCondition::OnOwnerAfterDoHit, &monster);
  // Without another party the area appears at the hero, at height 0, so the monster loses 25 HP
  // only once.
  effects.EffectTriggerCondition(hero, ActiveCondition::OnOwnerAfterDoHit);
  EXPECT_EQ(areas.UsingList().at(1)->GetTransform().Position().y, 0.f);
  Play(0.1f);
  EXPECT_EQ(monster.CurrentHp(), 175.f);
}

TEST_F(EffectAreasTest, AnEffectsEndNeverTakesAnAreaFromItsNextUser) {
  effects.AddRequestedEffect(
      hero, Info(R"({ "type": "Trigger_ColliderTrigger_Side", "area": "Pumpkin_Side_S", "activeMaintainTime": 1 })"));
  EffectApplyCollider& wisps = *areas.UsingList().at(0);
  EXPECT_EQ(wisps.Object().Parent(), &hero.Object());
  Play(1.15f);
  EXPECT_FALSE(wisps.IsActive());
  // Ends the area a second time while it fades.
  effects.RemoveEffectsByType(hero, EffectType::Trigger_ColliderTrigger_Side);
  while (!areas.UsingList().empty()) Play(kStep);
  // The pool must hand back the very same object here, or the checks below would prove nothing
  // about a late end.
  ASSERT_EQ(&Launch(Pumpkin_Side_S, hero, hero), &wisps);
  Play(1.f);
  EXPECT_TRUE(wisps.IsActive());
  EXPECT_EQ(areas.UsingList().size(), 1u);
}

TEST_F(EffectAreasTest, GameOverTakesEachAreaBackOnceEvenFromBelowTheDestroyedHero) {
  const Ref<EffectApplyCollider> fading = &areas.RequestObject(FireHit_Circle_M, hero, &hero.Object());
  fading->OnEnd();
  Destroy(&hero.Object());
  areas.RecoveryAllUsingObject();
  Play(1.f);
  EXPECT_EQ(&Launch(FireHit_Circle_M, monster, monster), fading.Get());
  // If the area had been returned to the pool twice, this second launch would receive it again
  // while the first still uses it.
  EXPECT_NE(&Launch(FireHit_Circle_M, monster, monster), fading.Get());
  EXPECT_THROW(areas.RequestObject(static_cast<ColliderTriggerId>(99), monster), std::runtime_error);
}

}  // namespace
}  // namespace lf
