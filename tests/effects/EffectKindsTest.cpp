/*
 * Pins what each kind of effect does to its owner, to the other party of an event, or to the run.
 * Passive kinds are read back as sums, while trigger kinds go through Fire, which attaches one,
 * raises a single event and removes it, leaving just the consequences to check. Most expected
 * numbers follow from a level read either as a plain amount or as a percentage.
 */
#include <set>

#include "effects/FighterTest.h"
#include "run/states/StatableMonster.h"

namespace lf {
namespace {

using enum EffectType;

class EffectKindsTest : public FighterTest {
 protected:
  // Attaches the trigger for one event, raises it with `other` as the other party, and takes the trigger off again.
  void Fire(IEffectableObject& on, EffectType kind, int level, IEffectableObject* other = nullptr,
            const std::vector<EffectInfo>& subInfos = {}) {
    effects.AddRequestedEffect(on, {.type = kind,
                                    .level = level,
                                    .activeCondition = ActiveCondition::OnOwnerAfterDoHit,
                                    .deactiveCondition = DeactiveCondition::AfterActive,
                                    .subInfos = subInfos});
    // The trigger acts inside this call, since it waits for exactly this event, and AfterActive
    // ends it at once. The removal afterwards takes away every effect of this kind from the owner,
    // including any attached earlier by other means.
    effects.EffectTriggerCondition(on, ActiveCondition::OnOwnerAfterDoHit, other);
    effects.RemoveEffectsByType(on, kind);
  }
};

TEST_F(EffectKindsTest, EveryStatSumsToItsValueAndStopsAtItsLimit) {
  struct Case {
    std::vector<EffectType> kinds;
    float ofLevel15;
    float withLevel2000More;
  };
  // Constant kinds add their levels, 15 + 2000 = 2015, and ratio kinds add level / 100, 0.15 + 20
  // = 20.15, unless a limit stops them: Defend ends at 100 and Rich_Ratio at 10. In the last row
  // the first effect already fills the limit, so the second adds nothing.
  const Case cases[] = {
      {{Atk_Constant, Hp_Constant, FirstStrike, WeakStrike, CritRate_Constant, SideStrike, AreaAttack, WaveAttack,
        Recover_Constant, FlyingSpeedSlow_Ratio, Poison_Constant, FlyingSpeedFrozen},
       15.f,
       2015.f},
      {{Atk_Ratio, CritRate_Ratio, Miss_Ratio, FlyingSpeedFast_Ratio, Poison_Ratio, ShopDiscountRatio,
        SkillPowerGainRatio},
       0.15f,
       20.15f},
      {{Rich_Ratio, BlockRate_Constant, Hp_Ratio, Recover_Ratio}, 0.15f, 10.f},
      {{Defend, Miss_Constant}, 15.f, 100.f},
      {{OneMoreShopItem, OneMoreMeditationItem, Invincible}, 1.f, 1.f},
      {{CoinMagnetRange}, 0.15f, 1.f},
      {{HasPoison, Vulnerable, WeakAtk}, 15.f, 15.f},
  };
  std::set<EffectType> covered;
  for (const Case& c : cases) {
    for (const EffectType kind : c.kinds) {
      // Leftovers of the previous kind would otherwise stay on the monster while the next is
      // measured.
      effects.CleanEffectableObject(monster);
      effects.AddRequestedEffect(monster, {.type = kind, .level = 15});
      EXPECT_FLOAT_EQ(effects.GetEffectSum(monster, kind), c.ofLevel15) << EnumName(kind);
      effects.AddRequestedEffect(monster, {.type = kind, .level = 2000});
      EXPECT_FLOAT_EQ(effects.GetEffectSum(monster, kind), c.withLevel2000More) << EnumName(kind);
      covered.insert(kind);
    }
  }
  // A kind added to the enum fails here until it has a row in the table, unless it is a trigger.
  for (const EffectType kind : EnumValues<EffectType>()) {
    EXPECT_TRUE(covered.contains(kind) || EnumName(kind).starts_with("Trigger_")) << EnumName(kind);
  }
}

TEST_F(EffectKindsTest, MoreMaximumHpComesFilled) {
  Add(R"({ "type": "Hp_Constant", "level": 30, "on": "OnOwnerAfterGetHit" })");
  Raise();
  Raise();
  // Each activation fills in its 30 HP, and its end takes none back: 100 + 2 x 30 = 160.
  EXPECT_EQ(owner.hp, 160.f);

  run.isGaming = true;
  // This effect still waits for a kill, so it must not change the hero's HP yet.
  effects.AddRequestedEffect(hero,
                             Info(R"({ "type": "Hp_Ratio", "level": 100, "activeCondition": "OnOwnerKillOther" })"));
  effects.AddRequestedEffect(monster, Info(R"("Hp_Ratio 150")"));
  EXPECT_EQ(hero.CurrentHp(), 500.f) << "neither may divide by zero or take HP away";
  effects.AddRequestedEffect(hero, Info(R"("Hp_Ratio 25")"));
  // A quarter more maximum comes as HP too: 500 x 1.25 = 625.
  EXPECT_FLOAT_EQ(hero.CurrentHp(), 625.f);
  effects.AddRequestedEffect(hero, Info(R"("Hp_Ratio 50")"));
  EXPECT_FLOAT_EQ(hero.CurrentHp(), 825.f);
}

TEST_F(EffectKindsTest, HealsAndHitsChangeTheirOwnersHp) {
  effects.AddRequestedEffect(hero, Info(R"("Recover_Constant 6")"));
  // The hero has at most 500 HP and starts each row at 200. Ratios are taken of the maximum, so
  // 20% heals 100 and 10% hurts 50. Trigger_Heal_Recovery takes its percentage of the recovery
  // stat: 250% of 6 is 15.
  const std::tuple<EffectType, int, float> cases[] = {
      {Trigger_Heal_Constant, 17, 217.f},    {Trigger_Heal_Ratio, 20, 300.f},    {Trigger_Heal_Recovery, 250, 215.f},
      {Trigger_HitSelf_Constant, 17, 183.f}, {Trigger_HitSelf_Ratio, 10, 150.f},
  };
  for (const auto& [kind, level, hp] : cases) {
    hero.SetCurrentHp(200.f);
    Fire(hero, kind, level, &monster);
    EXPECT_FLOAT_EQ(hero.CurrentHp(), hp) << EnumName(kind);
  }
}

TEST_F(EffectKindsTest, AnActionMayRaiseEventsOfItsOwn) {
  Add(R"({ "type": "Trigger_Heal_Constant", "level": 5, "on": "OnOwnerAfterGetHit" })");
  Add(R"({ "type": "Trigger_HitSelf_Constant", "level": 1, "on": "OnOwnerAfterHeal" })");
  Raise();
  // The heal raises OnOwnerAfterHeal while the first event is still being handled, and the second
  // trigger answers it once: 100 + 5 - 1 = 104.
  EXPECT_EQ(owner.hp, 104.f);
}

TEST_F(EffectKindsTest, CoinsAndSkillPowerGoToTheRun) {
  Fire(monster, Trigger_GiveMoney, 12);
  EXPECT_EQ(run.GetCurrentCoin(), 12);
  effects.AddRequestedEffect(hero, Info(R"("SkillPowerGainRatio 50")"));
  Fire(monster, Trigger_GainSkillPower, 20);
  // The hero's gain ratio counts although the monster carries the trigger: 0.2 x 1.5 = 0.3.
  EXPECT_FLOAT_EQ(run.skillPowerInGameplay, 0.3f);
}

TEST_F(EffectKindsTest, AttachKindsPassTheirEffectsToTheOtherParty) {
  Fire(monster, Trigger_Attach, 1, &hero, {Info(R"("Defend 3")"), Info(R"("Defend 4")")});
  EXPECT_EQ(effects.GetEffectSum(hero, Defend), 7.f);

  Fire(hero, Trigger_Attach_P1_OwnerAtk, 150, &monster, {Info(R"("Trigger_HitSelf_Constant")")});
  // The sub-effect names no level; it receives 150% of the hero's attack of 33, which is 49.5, as
  // a whole number: 200 - 50 = 150.
  EXPECT_EQ(monster.CurrentHp(), 150.f) << "49.5 is rounded up";

  // Without any poison stat on the hero nothing is attached; the same call works once
  // Poison_Constant is there.
  Fire(hero, Trigger_Attach_Once_P1_Poison, 1, &monster, {Info(R"("HasPoison")")});
  EXPECT_EQ(effects.GetEffectSum(monster, HasPoison), 0.f);
  effects.AddRequestedEffect(hero, Info(R"("Poison_Constant 2")"));
  Fire(hero, Trigger_Attach_Once_P1_Poison, 1, &monster, {Info(R"("HasPoison")")});
  EXPECT_EQ(effects.GetEffectSum(monster, HasPoison), 1.f);
}

TEST_F(EffectKindsTest, MonstersArePushedBackUnlessScriptedAndCanBeKilledOutright) {
  Fire(monster, Trigger_BounceBack, 3);
  // The push is half the level: 3 gives 1.5.
  EXPECT_EQ(monster.bouncebackSpeed, monster.GetBounceBackSpeed(1.5f));
  StatableMonster& scripted = NewMonster<StatableMonster>({3.f, -5.f});
  Fire(scripted, Trigger_BounceBack, 3);
  EXPECT_FALSE(scripted.IsBouncing());
  Fire(monster, Trigger_KillSelf, 1);
  EXPECT_FALSE(monster.IsAlive());
}

TEST_F(EffectKindsTest, AKindOnTheWrongOwnerIsLoggedAndHarmsNobody) {
  const std::tuple<IEffectableObject*, EffectType, const char*> cases[] = {
      {&hero, Trigger_KillSelf, "Effect_Trigger_KillSelf附加對象並非StageObject"},
      {&hero, FlyingSpeedFast_Ratio, "Effect_FlyingFast_Ratio 目前只對StageObject有效"},
      {&hero, Trigger_Attach, "Effect_Trigger_Attach附加對象為null"},
      {&hero, Trigger_ColliderTrigger, "這個type需要1個參數"},
      {&monster, Trigger_Heal_Recovery, "尚未實作Hero以外的Heal"},
      {&monster, Trigger_Attach_P1_OwnerAtk, "尚未實作Hero以外的Effect_Trigger_Attach_P1_OwnerAtk"},
  };
  for (const auto& [on, kind, error] : cases) {
    // The expected message is registered first because the error is logged inside Fire. Fire
    // passes no other party and no sub-effects here, which is what the attach and area kinds
    // complain about.
    ExpectError(error);
    Fire(*on, kind, 1);
  }
  EXPECT_TRUE(hero.IsAlive());
}

}  // namespace
}  // namespace lf
