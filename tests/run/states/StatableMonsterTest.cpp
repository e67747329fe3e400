/*
 * Drives three bosses through their state machines and checks that each state leads on, that each
 * death ends cleanly and that a reused boss starts anew. The tests jump straight into a state with
 * PlaceIn, run the clock, and read currentStateId or the health that was lost. After a death they
 * wait for the field to empty and then call ExpectPoolIsFresh, which draws several bosses at once
 * so that the used one is likely among them. The hero, the effects and the game are shared, so
 * what one step leaves there can reach the next.
 */
#include "run/states/StatableMonster.h"

#include "data/GlobalGameSetting.h"
#include "engine/render/WorldRenderer.h"
#include "run/movement/MotionBehaviours.h"
#include "run/movement/StageObjectMovement.h"
#include "run/states/FlowStates.h"
#include "support/ArenaTest.h"

namespace lf {
namespace {

using enum StageObjectEnum;

constexpr StageObjectEnum kGloomcap = E000BossMother, kThornmaw = E003BossSplit, kBell = E004BossAssault;

class StatableMonsterTest : public ArenaTest {
 protected:
  // Forcing the state skips whatever would normally lead up to it. An unknown id makes
  // ForceChangeState throw.
  static StatableMonster& PlaceIn(StageObjectEnum kind, const std::string& stateId) {
    auto& boss = Place<StatableMonster>(kind, {0.f, -3.f, 0.f});
    boss.ForceChangeState(stateId);
    return boss;
  }
  // Gives up after 12 seconds of game time and returns false, so a boss stuck in a state fails the
  // check instead of hanging the test.
  bool Enters(const StatableMonster& boss, const std::string& stateId) {
    return RunUntil([&] { return boss.currentStateId == stateId; }, 12.f);
  }
  static void Kill(StatableMonster& boss) { boss.GetHit(1e6f, DamageTypeFlag::Attack); }
  // This and the next two share one signature, which lets the test of deaths hold them in a list
  // and call them alike.
  static void Ram(StatableMonster& boss) { TheHero().AttackStageObject(boss); }
  static void Poison(StatableMonster& boss) { Give(boss, EffectType::HasPoison, 1); }
  static void HitAsSkill(StatableMonster& boss) { Give(boss, EffectType::Trigger_HitSelf_Constant, 100); }
  static void ClearField() {
    for (StageObject* object : StageObject::GetAllStageObject()) object->OnClear();
  }

  static void ExpectPoolIsFresh(StageObjectEnum kind) {
    constexpr int kPoolSize = 3;
    // The three stay on the field together, so they must be three different objects. Placing and
    // clearing one at a time could return the same spare each time and never show the boss that
    // just died.
    for (int i = 0; i < kPoolSize; ++i) ExpectWholeAndFresh(Place<StatableMonster>(kind));
    ClearField();
  }
  // These are the things a swoop, a death or poison can change: state and flags, turning with the
  // movement, colour, scale, effects and the hold on the world.
  static void ExpectWholeAndFresh(StatableMonster& boss) {
    EXPECT_EQ(boss.currentStateId, "Move");
    EXPECT_FALSE(boss.isEnd || boss.IsBouncing() || boss.IsInAttackProccess());
    EXPECT_TRUE(boss.GetComponent<RotateByMovement>()->IsEnabled());
    EXPECT_EQ(boss.BodyRenderer()->material.color, Color::White());
    EXPECT_EQ(boss.BodyRenderer()->GetTransform().LocalScale(), Vec3(1.f));
    EXPECT_EQ(EffectManager::Instance().GetEffectSum(boss, EffectType::HasPoison), 0.f);
    EXPECT_FALSE(Game().isDontFall);
  }
};

TEST_F(StatableMonsterTest, EveryStateOfEveryBossLeadsBackToARise) {
  for (StageObjectEnum kind : {kGloomcap, kThornmaw, kBell}) {
    auto& boss = Place<StatableMonster>(kind);
    EXPECT_TRUE(boss.ValidState());
    for (const auto& state : boss.GetStates()) {
      // Die is the one state that has no way back to Move.
      if (state->id == "Die") continue;
      boss.ForceChangeState(state->id);
      EXPECT_TRUE(Enters(boss, "Move")) << EnumName(kind) << " from " << state->id;
    }
    EXPECT_THROW(boss.ForceChangeState("Nowhere"), std::exception);
    ClearField();
  }
}

TEST_F(StatableMonsterTest, KilledInAnyStateByAnyMeansItLeavesTheFieldAndComesBackFresh) {
  Give(TheHero(), EffectType::Atk_Constant, 100);
  Give(TheHero(), EffectType::Poison_Constant, 5);
  GlobalGameSetting::Instance().poisonInterval = 0.01f;  // so that the tick comes within the state
  for (StageObjectEnum kind : {kGloomcap, kThornmaw, kBell}) {
    // A boss is placed only to learn its states and is cleared at once; each case below places its
    // own.
    const StageObjectStateBase::List states = Place<StatableMonster>(kind).GetStates();
    ClearField();
    for (const auto& state : states) {
      if (state->id == "Die") continue;
      for (const auto& [means, kill] : {std::pair("ram", &Ram), {"poison", &Poison}, {"skill", &HitAsSkill}}) {
        SCOPED_TRACE(Format("{} in {} by {}", EnumName(kind), state->id, means));
        StatableMonster& boss = PlaceIn(kind, state->id);
        // Half a point of health is left, so that whichever means is used needs to land only once.
        boss.SetCurrentHp(0.5f);
        kill(boss);
        ASSERT_TRUE(RunUntil([&] { return !boss.IsAlive(); }, 2.f));
        // Death and departure are separate waits: the boss stops being alive first, and the field
        // empties only after its death, and that of its minions, has run out.
        ASSERT_TRUE(RunUntil(StageObject::IsAllStageObjectEmpty, 4.f));
        ExpectPoolIsFresh(kind);
      }
    }
  }
}

TEST_F(StatableMonsterTest, ADeathInMidStateLeavesNothingToTheNextLifeWithOrWithoutAShow) {
  for (const char* stateId : {"HitBack", "BasicAttack", "AttackFalling", "Brood"}) {
    // Each of the four states is left by both routes, which makes eight deaths. beforeDiedStateId
    // picks the route and has to be set before the kill.
    for (const char* deathState : {"Die", "@End"}) {
      SCOPED_TRACE(Format("{} into {}", stateId, deathState));
      StatableMonster& boss = PlaceIn(kGloomcap, stateId);
      boss.beforeDiedStateId = deathState;
      // A short run puts the kill inside the state's work rather than at the moment it is entered.
      RunSeconds(0.05f);
      Kill(boss);
      boss.OnGetAttackTrigger();  // as after a ram whose side effect did the killing
      ASSERT_TRUE(RunUntil(StageObject::IsAllStageObjectEmpty, 4.f));
      ExpectPoolIsFresh(kGloomcap);
    }
  }
}

TEST_F(StatableMonsterTest, ClearedInMidShowItComesBackWhole) {
  StatableMonster& boss = PlaceIn(kBell, "Move");
  Kill(boss);
  // The check that follows makes sure that the show still holds the world at this point; otherwise
  // the clear would not come in its middle.
  RunSeconds(3.3f);
  ASSERT_TRUE(Game().isDontFall);
  boss.OnClear();
  RunSeconds(0.5f);
  EXPECT_EQ(StageObjectMovement::WorldMovementTimeScale(), 1.f);
  ExpectPoolIsFresh(kBell);
}

TEST_F(StatableMonsterTest, ARamKnocksItBackAndTheThirdInARowStartsItsPattern) {
  auto& boss = Place<StatableMonster>(kGloomcap);
  // The boss gets time to rise before the first ram. Each ram then goes through Count, which sends
  // the boss back to Move twice and to Sink the third time.
  RunSeconds(2.5f);
  for (const char* expected : {"Move", "Move", "Sink"}) {
    TheHero().AttackStageObject(boss);
    EXPECT_TRUE(boss.IsFalling());
    ASSERT_TRUE(Enters(boss, "Count"));
    RunFrames();
    EXPECT_EQ(boss.currentStateId, expected);
  }
}

TEST_F(StatableMonsterTest, TheFirstConditionThatHoldsChoosesTheBranch) {
  auto& boss = Place<StatableMonster>(kGloomcap);
  auto& branch = *boss.GetComponent<StageObjectState_BranchHpRatio>();
  // The conditions are tried in order. A ratio of 0.4 meets both A and B, and A wins by coming
  // first; 0.5 is not less than 0.5, so B takes it; 0.75 meets none and falls through to the
  // default, Spores.
  branch.conditions = {
      {BranchCompare::Less, 0.5f, "A"}, {BranchCompare::Less, 0.75f, "B"}, {BranchCompare::Equal, 1.f, "C"}};
  for (const auto& [ratio, expected] : {std::pair(0.4f, "A"), {0.5f, "B"}, {0.75f, "Spores"}, {1.f, "C"}}) {
    boss.SetCurrentHp(boss.GetHp() * ratio);
    EXPECT_EQ(branch.GetNextStateId(), expected);
  }
}

TEST_F(StatableMonsterTest, ASwoopCostsItsAttackUnlessTheHeroStepsAside) {
  for (const float heroX : {0.f, 2.f}) {
    PutHeroAt(0.f);
    // The loss is measured from full health, so each round has to start there again after the
    // first one has hurt the hero.
    TheHero().SetCurrentHp(kHeroHp);
    StatableMonster& boss = PlaceIn(kGloomcap, "BasicAttack");
    PutHeroAt(heroX);
    ASSERT_TRUE(Enters(boss, "AttackFalling"));
    EXPECT_FLOAT_EQ(kHeroHp - TheHero().CurrentHp(), heroX == 0.f ? boss.GetDamage() : 0.f);
    boss.OnClear();
  }
}

TEST_F(StatableMonsterTest, ThornsTakeALaneEachAndOnlyTheHerosHurts) {
  TheHero().coll->SetEnabled(true);
  TheHero().SetCurrentHp(kHeroHp);
  StatableMonster& boss = PlaceIn(kThornmaw, "Lanes");
  RunSeconds(2.2f);
  // One hit takes 0.8 of the attack, rounded down: an attack of 12 would cost 9. A second lane
  // that hurt would double the loss and fail the check.
  EXPECT_FLOAT_EQ(kHeroHp - TheHero().CurrentHp(), std::floor(0.8f * static_cast<float>(boss.GetAtk())));
  EXPECT_EQ(boss.currentStateId, "Move");
}

TEST_F(StatableMonsterTest, MinionsComeOnTimeAndDieWithTheBoss) {
  StatableMonster& boss = PlaceIn(kGloomcap, "Brood");
  RunSeconds(0.4f);
  // The count includes the boss itself, so one minion is there by 0.4 seconds and two by 0.8.
  EXPECT_EQ(StageObject::GetAllStageObject().size(), 2u);
  RunSeconds(0.4f);
  EXPECT_EQ(StageObject::GetAllStageObject().size(), 3u);
  Kill(boss);
  ASSERT_TRUE(RunUntil(StageObject::IsAllStageObjectEmpty, 4.f));
  EXPECT_FLOAT_EQ(Game().skillPowerInGameplay, 0.2f);
}

}  // namespace
}  // namespace lf
