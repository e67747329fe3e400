/*
 * Plays the hero in a field without spawned waves and checks movement, combat sums, stats, skills
 * and pooled spawns. Tests place dummies, give effects, then either ram directly through Ram or
 * let frames run until contact happens. Damage is read as lost health, and rams vary by about 5 %,
 * which is why their checks carry a tolerance in that proportion. Effects add up on the hero, so a
 * test that compares several set-ups has to remove the earlier ones first.
 */
#include <set>

#include "app/audio/AudioDefine.h"
#include "engine/app/Input.h"
#include "engine/app/Screen.h"
#include "engine/audio/Mixer.h"
#include "engine/text/WorldText.h"
#include "run/camera/CameraController.h"
#include "run/hero/SpreadAttacks.h"
#include "run/visuals/FloatingTextLabel.h"
#include "run/visuals/FloatingTextPoolManager.h"
#include "support/RunTest.h"

namespace lf {
namespace {

using enum EffectType;

class HeroTest : public RunTest {
 protected:
  HeroTest() { EnterEmptyField(); }

  static Vec3 HeroAt() { return TheHero().GetTransform().Position(); }
  static float Wounds(const StageObject& object) { return object.GetHp() - object.CurrentHp(); }
  static GetHitResult Attack(float damage) { return TheHero().GetAttack(damage, nullptr, DamageTypeFlag::Attack); }

  static float Ram(StageObject& target, bool isForceCrit = false) {
    // The damage is taken from the target's health before and after, so it includes every bonus
    // applied within the call.
    const float before = target.CurrentHp();
    TheHero().AttackStageObject(target, isForceCrit);
    return before - target.CurrentHp();
  }

  void Hold(Vec2 point, float seconds) {
    Input::PostPointerMove(point);
    // The button is pressed once and stays down, so a second Hold continues the same drag instead
    // of starting a new one.
    if (!Input::IsPointerHeld()) Input::PostPointerButton(true);
    RunSeconds(seconds);
  }
};

TEST_F(HeroTest, FollowsThePointerAtALimitedSpeedAndStaysInTheField) {
  Hold({0.95f, 0.4f}, 0.1f);
  // About 1 unit in 0.1 seconds shows a limit near 10 units per second; the longer hold below ends
  // at the field's edge, x 2.1.
  EXPECT_NEAR(HeroAt().x, 1.f, 0.01f);
  Hold({0.95f, 0.4f}, 0.5f);
  EXPECT_FLOAT_EQ(HeroAt().x, 2.1f);

  Hold({0.4f, 0.3f}, 0.5f);
  // The pointer at 0.4 is 0.1 left of the screen's middle. The screen's aspect against the
  // reference ratio scales that distance, so the expected place holds on any window shape.
  const float underPointer =
      -0.1f * TheHero().MoveSensitivity() * (Screen::Size().x / Screen::Size().y) / Hero::kReferenceRatio;
  EXPECT_NEAR(HeroAt().x, underPointer, 0.02f);
  // The pointer also moved down, from 0.4 to 0.3, but without yControl the height does not follow.
  EXPECT_FLOAT_EQ(HeroAt().y, 1.8f);

  // While an animation moves the hero the pointer is ignored, so x stays where the last hold left
  // it.
  TheHero().SetAniMoving(true);
  Hold({0.9f, 0.4f}, 0.5f);
  EXPECT_NEAR(HeroAt().x, underPointer, 0.02f);
}

TEST_F(HeroTest, AnchoredControlPullsBackToTheAnchorAndDragsAroundIt) {
  TheHero().yControl = true;
  TheHero().GetTransform().SetPosition({2.f, 1.8f, 0.f});
  Hold({0.8f, 0.4f}, 0.5f);
  // The place of the press becomes the anchor, and the hero returns to the middle although the
  // pointer is at 0.8.
  EXPECT_NEAR(HeroAt().x, 0.f, 0.01f);
  Hold({0.7f, 0.35f}, 0.5f);
  const float factor = TheHero().MoveSensitivity();
  // From here the drag counts, not the pointer's place on the screen: 0.8 to 0.7 is -0.1 across,
  // and 0.4 to 0.35 is -0.05 in height, which is divided by the reference ratio.
  EXPECT_NEAR(HeroAt().x, -0.1f * factor, 0.02f);
  EXPECT_NEAR(HeroAt().y, 1.8f - 0.05f * factor / Hero::kReferenceRatio, 0.02f);
}

TEST_F(HeroTest, AutoModeHeadsForTheNearestMonsterThatCanBeHurt) {
  TheHero().SetAuto(true);
  PlaceDummy(1.5f, -5.f);
  StageObject& nearer = PlaceDummy(-1.5f, -3.f);
  RunSeconds(1.5f);
  EXPECT_NEAR(HeroAt().x, -1.5f, 0.2f);
  // Making the nearer dummy invincible removes it as a target, so the hero has to cross over to
  // the farther one at x 1.5.
  Give(nearer, Invincible, 1);
  RunSeconds(1.5f);
  EXPECT_NEAR(HeroAt().x, 1.5f, 0.2f);
}

TEST_F(HeroTest, RamsWhatRisesIntoItOnceAndThrowsItBack) {
  StageObject& monster = PlaceDummy(0.f, -2.f);
  StageObjectMovement::SetWorldSpeedScale(1.f);
  ASSERT_TRUE(RunUntil([&] { return Wounds(monster) > 0.f; }, 2.f));
  // A second contact would fit into this extra time; the wounds must still be those of one ram.
  RunSeconds(0.2f);
  EXPECT_NEAR(Wounds(monster), 100.f, 5.f);
  EXPECT_TRUE(monster.IsFalling());
  EXPECT_EQ(TheHero().CurrentHp(), 100.f);
}

// What a player feels of a ram: the body flashes, the rig shakes, time slows, a number rises and the hit sounds.
TEST_F(HeroTest, ARamFlashesShakesSlowsShowsItsNumberAndSounds) {
  StageObject& monster = PlaceDummy(0.f, -2.f);
  // The rig's place and the sound count are taken before the contact, as both are compared as
  // changes.
  const Vec3 rigAt = CameraController::Instance().GetTransform().Position();
  const int heard = Mixer::Get().PlayCount(AudioDefine::Events::Action_HitChar);
  StageObjectMovement::SetWorldSpeedScale(1.f);
  ASSERT_TRUE(RunUntil([&] { return Wounds(monster) > 0.f; }, 2.f));
  RunFrames(2);
  EXPECT_NE(monster.BodyRenderer()->material.black, Color::Black());
  EXPECT_NE(CameraController::Instance().GetTransform().Position(), rigAt);
  EXPECT_LT(Time::Scale(), 1.f);
  EXPECT_EQ(Mixer::Get().PlayCount(AudioDefine::Events::Action_HitChar), heard + 1);
  const auto labels = Scenes::FindComponents<FloatingTextLabel>();
  // The label shows a whole number, so the real loss is rounded in the same way before the search.
  const std::string number = std::to_string(RoundToInt(Wounds(monster)));
  const auto shown = std::ranges::find_if(
      labels, [&](FloatingTextLabel* label) { return label->TextComponent().GetText() == number; });
  EXPECT_NE(shown, labels.end()) << number;
  // After a second the flash, the shake and the slow motion must all have undone themselves.
  RunSeconds(1.f);
  EXPECT_EQ(monster.BodyRenderer()->material.black, Color::Black());
  EXPECT_LT(Distance(CameraController::Instance().GetTransform().Position(), rigAt), 1e-4f);
  EXPECT_EQ(Time::Scale(), 1.f);
}

// A number given beside the hero shows beside it, not over the hero's body; by the field's side, on its other side.
TEST_F(HeroTest, NumbersStartClearOfTheHero) {
  const auto textOf = [](FloatingTextLabel& label) { return label.TextComponent().GetTransform().Position(); };
  // 2.1 is the hero's right-hand limit, where a number has little room left on that side.
  for (const float heroX : {0.f, 2.1f}) {
    TheHero().GetTransform().SetPosition({heroX, HeroAt().y, HeroAt().z});
    // Given below the hero, a number would rise into it; the lantern hangs there too.
    for (const Vec2& beside :
         {Vec2(-1.2f, 0.f), Vec2(-0.6f, 0.f), Vec2(0.f, 0.f), Vec2(0.5f, 0.f), Vec2(-1.f, -1.3f), Vec2(0.f, -1.5f)}) {
      RunSeconds(1.f);
      FloatingTextLabel& label = FloatingTextPoolManager::PlayFloatingText(
          FloatingTextPoolManager::FloatingTextType::PLAYER_ATTACK, HeroAt() + Vec3(beside, 0.f), 20.f, 8.f);
      RunFrames();
      const Vec3 text = textOf(label);
      EXPECT_GT(std::abs(text.x - HeroAt().x), 0.85f) << "hero at " << heroX << ", given " << beside.x << " beside it";
      EXPECT_LT(std::abs(text.x), GamePlayController::GameSize().x + 1.f) << heroX << " " << beside.x;
    }
  }
}

TEST_F(HeroTest, StrikeBonusesAreAddedBeforeTheCriticalFactor) {
  StageObject& monster = PlaceDummy(0.f, -5.f);
  Give(FirstStrike, 50);
  Give(WeakStrike, 20);
  // At full health the first strike counts: (100 + 50) * 2 is 300. Adding the bonus after the
  // factor would give 250, outside the tolerance.
  EXPECT_NEAR(Ram(monster, true), 300.f, 15.f);
  // The dummy is now wounded but not weak, so neither bonus applies and the plain 100 is left.
  EXPECT_NEAR(Ram(monster), 100.f, 5.f);
  monster.SetCurrentHp(500.f);
  // At 500 health the weak strike adds its 20 to the 100.
  EXPECT_NEAR(Ram(monster), 120.f, 6.f);

  // A raw rate of 1.5: always double, and triple on a roll.
  Give(CritRate_Constant, 300);
  // 900 is below full and not yet weak, which keeps both strike bonuses out: the forced critical
  // is 100 * 3.
  monster.SetCurrentHp(900.f);
  EXPECT_NEAR(Ram(monster, true), 300.f, 15.f);
  monster.SetCurrentHp(900.f);
  // The sure double is 200, less the 5 % that a ram may vary.
  EXPECT_GE(Ram(monster), 190.f);
}

// The pages round a stat and the run takes its ceiling: a product that is whole must not lose that to float noise,
// or the run shows one more than the pages.
TEST_F(HeroTest, AWholeStatIsNotRaisedByTheNoiseOfItsRatios) {
  struct Case {
    int extraConstant;
    std::vector<int> ratioLevels;  // hundredths
    int expected;
  };
  // Ratios are summed before they multiply: two of 10 on 100 give 120, where applying them in turn
  // would give 121. With 40 more, 140 * 1.2 is 168.
  for (const auto& [extra, ratios, expected] : std::vector<Case>{{0, {10, 10}, 120},
                                                                 {0, {10, 5, 5}, 120},
                                                                 {40, {5, 5, 5, 5}, 168},
                                                                 {16, {3}, 120},  // 119.48: a true fraction
                                                                 {0, {}, 100}}) {
    // Left in place, the ratios of one case would count in the next. The constants are removed too
    // and given anew as the whole base of 100 plus the extra.
    for (const EffectType ratio : {Hp_Ratio, Atk_Ratio})
      EffectManager::Instance().RemoveEffectsByType(TheHero(), ratio);
    EffectManager::Instance().RemoveEffectsByType(TheHero(), Hp_Constant);
    EffectManager::Instance().RemoveEffectsByType(TheHero(), Atk_Constant);
    for (const EffectType constant : {Hp_Constant, Atk_Constant}) Give(constant, 100 + extra);
    for (const int level : ratios) {
      Give(Hp_Ratio, level);
      Give(Atk_Ratio, level);
    }
    EXPECT_EQ(TheHero().GetHp(), expected) << extra << " more with " << ratios.size() << " ratios";
    EXPECT_EQ(TheHero().GetAtk(), expected) << extra << " more with " << ratios.size() << " ratios";
  }
}

// The floored stats lose a whole one to noise the other way: 5 with +15 % and +45 % is 8, which floats make 7.9999995.
TEST_F(HeroTest, AWholeStatIsNotLoweredByTheNoiseOfItsRatios) {
  for (const auto& [constant, ratio] : {std::pair{Poison_Constant, Poison_Ratio}, std::pair{Miss_Constant, Miss_Ratio},
                                        std::pair{CritRate_Constant, CritRate_Ratio}}) {
    Give(constant, 5);
    Give(ratio, 15);
    Give(ratio, 45);
  }
  EXPECT_EQ(TheHero().GetPoisonDamage(), 8.f);
  EXPECT_FLOAT_EQ(TheHero().GetMissRate(), 0.08f);
  // The rate has its own conversion from the raw value, so it is compared with the rate that a
  // plain constant of 8 gives, not with a number.
  const float noisyCrit = TheHero().GetCritRate();
  for (const EffectType crit : {CritRate_Constant, CritRate_Ratio}) {
    EffectManager::Instance().RemoveEffectsByType(TheHero(), crit);
  }
  Give(CritRate_Constant, 8);
  EXPECT_FLOAT_EQ(noisyCrit, TheHero().GetCritRate());
}

TEST_F(HeroTest, DefenceBlockMissAndInvincibilityEachSoftenAnAttack) {
  Give(Defend, 50);
  EXPECT_EQ(Attack(10.f).resultDamage, 5.f);
  // A hit takes at least 1, however small it is; 100 - 5 - 1 leaves the 94 below.
  EXPECT_EQ(Attack(0.1f).resultDamage, 1.f);
  EXPECT_EQ(TheHero().CurrentHp(), 94.f);

  Give(BlockRate_Constant, 50);
  Give(Miss_Constant, 20);
  Give(Miss_Ratio, 50);
  int misses = 0, blocks = 0;
  for (int i = 0; i < 400; ++i) {
    // Refilling before each attack keeps the hero alive through 400 of them and lets one attack's
    // loss be read on its own.
    TheHero().SetCurrentHp(100.f);
    const GetHitResult result = Attack(10.f);
    misses += result == GetHitResult::Miss();
    blocks += result == GetHitResult::Block();
    EXPECT_EQ(TheHero().CurrentHp(), result.IsHit() ? 95.f : 100.f);
  }
  // The miss rate is 20 * 1.5, or 30 %: 120 of 400. Blocks are rolled on the 280 that remain, so
  // half of those is 140 and not 200.
  EXPECT_NEAR(misses, 120, 30);
  EXPECT_NEAR(blocks, 140, 30);

  Give(Invincible, 1);
  // Miss and block rates are still active, yet the result has to be Invincible, so that check
  // comes ahead of their rolls.
  EXPECT_EQ(Attack(1000.f), GetHitResult::Invincible());
}

TEST_F(HeroTest, TheFirstLethalHitOfANodeLeavesOneHp) {
  TheHero().SetIsNearDeathAvailable(true);
  EXPECT_FALSE(Attack(500.f).isKill);
  EXPECT_EQ(TheHero().CurrentHp(), 1.f);
  TheHero().Heal(30.f);
  // The rescue is spent by the first lethal hit; healing to 31 does not bring it back.
  EXPECT_TRUE(Attack(500.f).isKill);
  EXPECT_TRUE(Controller().isFailed);
}

TEST_F(HeroTest, RecoversInTicksAndRaisesItsHpConditions) {
  Give(Recover_Constant, 4);
  // The effect waits as a request and switches itself on below 60 % health and off from 60 %
  // upwards.
  EffectManager::Instance().AddRequestedEffect(TheHero(),
                                               {.type = Atk_Constant,
                                                .level = 7,
                                                .activeCondition = ActiveCondition::OnOwnerHpLess60,
                                                .deactiveCondition = DeactiveCondition::OnOwnerHpGreaterEqual60});
  TheHero().OnHpChange();
  RunSeconds(1.f);
  Attack(43.f);
  RunSeconds(0.4f);
  // The 4 per second arrive as 2 each half second: 57 is unchanged after 0.4 seconds, becomes 59
  // with one tick, which still counts as below 60, and passes 60 with the next.
  EXPECT_EQ(TheHero().CurrentHp(), 57.f);
  RunSeconds(0.2f);
  EXPECT_EQ(TheHero().CurrentHp(), 59.f);
  EXPECT_EQ(TheHero().GetAtk(), 107);
  RunSeconds(0.5f);
  EXPECT_EQ(TheHero().GetAtk(), 100);
}

TEST_F(HeroTest, AreaWaveAndSideStrikesHitEachTargetOnce) {
  Give(AreaAttack, 7);
  Give(WaveAttack, 30);
  Give(SideStrike, 200);
  StageObject& struck = PlaceDummy(-2.f, 0.f);
  StageObject& beside = PlaceDummy(2.f, 0.f);
  StageObject& below = PlaceDummy(0.f, -5.f);
  StageObject& faraway = PlaceDummy(2.f, -5.f);
  const float rammed = Ram(struck);
  // Stopping the bounce and the dummy's own updates holds it in place for the side strike.
  struck.bouncebackSpeed = 0.f;
  struck.DisposeGamePlayUpdate();
  RunSeconds(1.f);
  // With the ram's varying damage taken off, exactly one side strike of 200 remains, and the area
  // attack's 7 is not added to the target that set it off.
  EXPECT_NEAR(Wounds(struck) - rammed, 200.f, 0.01f);
  EXPECT_EQ(Wounds(beside), 7.f);
  EXPECT_EQ(Wounds(below), 30.f);
  // This dummy is level with the one below the hero but 2 units aside, so it lies outside the wave
  // and is too far for the area attack.
  EXPECT_EQ(Wounds(faraway), 0.f);
  EXPECT_FALSE(Scenes::FindComponent<WaveAttackCollider>());
}

TEST_F(HeroTest, AWaveThatOutlivesTheRunDestroysItself) {
  TheHero().waveAttackManager->WaveAttack(10.f, 8.f, 5.f);
  // The Ref can still be asked after the object is gone, where a plain pointer could not.
  const Ref<WaveAttackCollider> wave = Scenes::FindComponent<WaveAttackCollider>();
  Controller().ExitGamePlay();
  AwaitHome();
  EXPECT_TRUE(wave.IsDestroyed());
}

TEST_F(HeroTest, TheSprintFallsThroughMonstersAndEndsBelowTheField) {
  StageObject& monster = PlaceDummy(0.f, -2.f);
  TheHero().Sprint(40);
  ASSERT_TRUE(RunUntil([&] { return Wounds(monster) > 0.f; }, 2.f));
  EXPECT_TRUE(monster.IsBouncing());
  RunSeconds(2.5f);
  // The sprint passes through the dummy for a while, but its 40 is dealt once.
  EXPECT_EQ(Wounds(monster), 40.f);
  EXPECT_TRUE(TheHero().skillSprint.IsDestroyed());
}

TEST_F(HeroTest, CoinBonusCountsInWholeStepsAndSkillPowerStopsAtOne) {
  // 99 is short of a whole step of 100, so 10 coins stay 10. With 2 more the sum is 101, one full
  // step, and the next 10 count as 20.
  Give(Rich_Ratio, 99);
  Controller().GainCoin(10.f);
  EXPECT_EQ(Controller().GetCurrentCoin(), 10);
  Give(Rich_Ratio, 2);
  Controller().GainCoin(10.f);
  Controller().AddCoin(-35);
  // 10 + 20 - 35 is -5: the balance may go below zero, but then GiveCoin pays nothing.
  EXPECT_EQ(Controller().GetCurrentCoin(), -5);
  EXPECT_FALSE(Controller().GiveCoin());

  Give(SkillPowerGainRatio, 50);
  Controller().GainSkillPower(0.5f);
  // The gain is raised by half, 0.5 * 1.5. AddSkillPower below adds its amount as it is and is cut
  // off at 1.
  EXPECT_FLOAT_EQ(Controller().skillPowerInGameplay, 0.75f);
  Controller().AddSkillPower(0.5f);
  EXPECT_EQ(Controller().skillPowerInGameplay, 1.f);
}

TEST_F(HeroTest, SpawnsComeFromAPoolAndAKindWithoutATemplateIsRefused) {
  std::set<StageObject*> seen;
  for (int i = 0; i < 10; ++i) {
    StageObject& monster = PlaceDummy(0.f, -5.f);
    seen.insert(&monster);
    monster.OnClear();
  }
  // Ten spawns, each cleared before the next, use three objects in turn.
  EXPECT_EQ(seen.size(), 3u);
  EXPECT_THROW(Controller().SpawnStageObject(static_cast<StageObjectEnum>(-7), Vec3(0.f)), std::exception);
}

}  // namespace
}  // namespace lf
