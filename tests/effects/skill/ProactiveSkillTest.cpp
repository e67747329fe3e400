/*
 * Boots the game, starts a run with a chosen character and a full skill charge, then taps the
 * skill button and follows the show to its end. While the show plays the run is paused, and the
 * hit comes part of the way through. The tests check the damage, the pages, and that the run gets
 * its state back even when the show is missing, is overtaken by another page or is cut off by
 * leaving.
 */
#include "effects/skill/ProactiveSkillController.h"
#include "engine/render/WorldRenderer.h"
#include "persistence/GameDataManager.h"
#include "progression/characters/CharacterData.h"
#include "progression/characters/CharacterManager.h"
#include "run/states/StatableMonster.h"
#include "support/RunTest.h"
#include "view/ViewController.h"

namespace lf {
namespace {

class ProactiveSkillTest : public RunTest {
 protected:
  static ProactiveSkillController& Skill() { return ProactiveSkillController::Instance(); }

  // The level and the current character must be set before StartRun, as the hero is made from
  // them. Power is added only when the stage holds something, so a test can tap at once.
  void StartChargedRun(const std::string& characterId) {
    Boot(13);
    GameDataManager::ForceSetCharacterLevel(characterId, 2);
    CharacterManager::Instance().currentCharacterID = characterId;
    CharacterManager::Instance().ApplyCharacterData();
    // One still for sale is played as on trial, and gives way when the game quits.
    if (!CharacterManager::Instance().IsCurrentCharacterUnlock()) ExpectError("Change back to avaliableCharacter");
    StartRun();
    ASSERT_EQ(TheHero().characterData->id, characterId);
    ASSERT_TRUE(RunUntil([] { return !StageObject::IsAllStageObjectEmpty(); }));
    Controller().AddSkillPower(1.f);
  }

  // 10000 HP outlasts a skill's hit, so the damage can be read off as what is missing from 10000.
  static StageObject& PlaceSturdy(StageObjectEnum kind) {
    StageObject& monster = *Controller().SpawnStageObject(kind, {0.f, -100.f, 0.f});
    Give(monster, EffectType::Hp_Constant, 10000);
    monster.SetCurrentHp(10000.f);
    return monster;
  }

  // Waits for the skill to end first and for the Play page second. The hero's body must be visible
  // again and its tint back to white, so that no trace of the show is left on it.
  void ExpectRunIsBack() {
    ASSERT_TRUE(RunUntil([] { return !Skill().isUsingSkill; }, 4.f));
    ASSERT_TRUE(Reaches("Play", 6.f));
    RunSeconds(0.4f);
    EXPECT_FALSE(Controller().isPause);
    EXPECT_TRUE(TheHero().BodyMeshRenderer().IsEnabled());
    EXPECT_EQ(TheHero().BodyMeshRenderer().material.color, Color::White());
  }
};

struct SkillCase {
  const char* characterId;
  float damageRatio;
  // Empty for a character whose skill only does damage. The check for a lasting effect is then
  // skipped.
  std::optional<EffectType> affliction;
};

class EverySkillTest : public ProactiveSkillTest, public testing::WithParamInterface<SkillCase> {};

TEST_P(EverySkillTest, TheButtonPlaysAShowThatHitsEveryMonsterOnceAndHandsTheRunBack) {
  // An ASSERT inside a helper only leaves that helper. This wrapper ends the test too when the run
  // could not start.
  ASSERT_NO_FATAL_FAILURE(StartChargedRun(GetParam().characterId));
  using enum StageObjectEnum;
  const StageObject* monsters[] = {&PlaceSturdy(E000), &PlaceSturdy(E000Boss), &PlaceSturdy(E000BossMother)};
  // Rounded up to a whole number. For C00 this is three times the hero's damage.
  const float damage = std::ceil(GetParam().damageRatio * TheHero().GetDamage());

  Tap("BtnSkill");
  RunSeconds(0.5f);
  EXPECT_TRUE(Controller().isPause);
  EXPECT_EQ(Controller().skillPowerInGameplay, 0.f);
  // Half a second in, the charge is spent and the run is paused, but the blow has not landed yet.
  EXPECT_EQ(monsters[0]->CurrentHp(), 10000.f);

  ASSERT_TRUE(RunUntil([&] { return monsters[0]->CurrentHp() < 10000.f; }, 3.f));
  // A second hit by hand in the same show. The loss must still be that of one hit for each
  // monster.
  Skill().OnHit();
  for (const StageObject* monster : monsters) {
    EXPECT_NEAR(monster->CurrentHp(), 10000.f - damage, 1.f);
    if (const auto kind = GetParam().affliction)
      EXPECT_GT(EffectManager::Instance().GetEffectSum(*monster, *kind), 0.f);
  }
  ExpectRunIsBack();
}

INSTANTIATE_TEST_SUITE_P(Characters, EverySkillTest,
                         testing::Values(SkillCase{"C00", 3.f, {}}, SkillCase{"C01", 3.8f, EffectType::Vulnerable},
                                         SkillCase{"C02", 2.6f, EffectType::FlyingSpeedFrozen}),
                         [](const auto& test) { return test.param.characterId; });

TEST_F(ProactiveSkillTest, ABossKilledByTheSkillStillDiesInItsOwnShow) {
  StartChargedRun("C00");
  StageObject& boss = PlaceSturdy(StageObjectEnum::E004BossAssault);
  // With 1 HP left any hit of the skill is deadly, so the boss dies while the skill's show is
  // still on.
  boss.SetCurrentHp(1.f);
  Tap("BtnSkill");
  ASSERT_TRUE(RunUntil([] { return Controller().isDontFall; }, 4.f));
  RunSeconds(1.f);
  EXPECT_EQ(CurrentPage(), "PlayVacuum");
  ASSERT_TRUE(RunUntil([] { return StageObject::IsStageObjectEmpty({typeid(StatableMonster)}); }, 4.f));
  ExpectRunIsBack();
}

TEST_F(ProactiveSkillTest, AShowDoesNotTakeThePageFromWhatFollowsIt) {
  StartChargedRun("C01");
  Tap("BtnSkill");
  ASSERT_TRUE(Reaches("PlayEmpty"));
  // Another page takes over while the show still holds its empty one. When the show ends it must
  // not put the Play page back on top.
  ViewController::FullPageChanger().SetPage("PlayVacuum").Show();
  ASSERT_TRUE(RunUntil([] { return !Skill().isUsingSkill; }, 4.f));
  EXPECT_TRUE(TheHero().skillSprint) << "Ember's show ends with a comet";
  RunSeconds(0.5f);
  EXPECT_EQ(CurrentPage(), "PlayVacuum");
}

TEST_F(ProactiveSkillTest, AMissingShowStillHitsAndEndsThePause) {
  StartChargedRun("C00");
  const StageObject& monster = PlaceSturdy(StageObjectEnum::E000);
  // Without view data no show can call the hit or the end, so the skill has to do both by itself,
  // here within 3 frames.
  Skill().proactiveSkillCharacterViewDataList.clear();
  ExpectError("has no skill show");
  Tap("BtnSkill");
  RunFrames(3);
  EXPECT_LT(monster.CurrentHp(), 10000.f);
  EXPECT_FALSE(Controller().isPause || Skill().isUsingSkill);
}

TEST_F(ProactiveSkillTest, LeavingTheRunInMidShowClearsTheStage) {
  StartChargedRun("C00");
  Tap("BtnSkill");
  RunSeconds(0.6f);
  // Leaves while the show is running, so its usual end is never waited for and the stage must be
  // cleared by the exit.
  Controller().ExitGamePlay();
  RunSeconds(0.2f);
  EXPECT_FALSE(Skill().isUsingSkill || Skill().openingRoot->IsActive());
}

}  // namespace
}  // namespace lf
