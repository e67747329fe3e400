/*
 * Adds the hero's effects from character, trophy and talent records, and removes them again by
 * tag. Sums of effect values and a count of skill effects stand in for the hero's real stats, and
 * each later step builds on what the earlier ones left in place.
 */
#include "progression/characters/CharacterRecordData.h"
#include "progression/trophies/TrophyData.h"
#include "support/ArenaTest.h"

namespace lf {
namespace {

using HeroEffectSourcesTest = ArenaTest;

TEST_F(HeroEffectSourcesTest, EachSourceFollowsItsRecordAndLeavesByItsTag) {
  EffectManager& effects = EffectManager::Instance();
  const auto sum = [&](EffectType kind) { return effects.GetEffectSum(TheHero(), kind); };
  const auto skills = [&] {
    return effects.GetEffectListByType(TheHero(), EffectType::Trigger_Proactive_C00).Effects().size();
  };
  // The sums below are compared with exact zeros, so whatever the hero already carries has to go
  // first.
  effects.CleanEffectableObject(TheHero());

  effects.AddCharacterEffects(CharacterRecordData::GetCustom("C00", 1));
  const float noviceAttack = sum(EffectType::Atk_Constant);
  effects.RemoveEffectByTag(TheHero(), "Character");
  EXPECT_EQ(sum(EffectType::Atk_Constant), 0.f);
  effects.AddCharacterEffects(CharacterRecordData::GetCustom("C00", 30));
  const float attack = sum(EffectType::Atk_Constant);
  const float hp = sum(EffectType::Hp_Constant);
  EXPECT_GT(attack, noviceAttack);

  // Only Moth is marked active. It raises the attack, while the unchanged HP sum shows that Burr
  // added none.
  effects.AddTrophyEffects({{.id = "Moth", .isActive = true}, {.id = "Burr"}});
  EXPECT_GT(sum(EffectType::Atk_Constant), attack);
  EXPECT_EQ(sum(EffectType::Hp_Constant), hp) << "a trophy that is not won gives nothing";
  effects.RemoveEffectByTag(TheHero(), "Trophy");
  // Back to the level 30 value exactly, so removing one tag leaves the effects of the other
  // sources alone.
  EXPECT_EQ(sum(EffectType::Atk_Constant), attack);

  effects.AddTalentEffects(CharacterRecordData::GetCustom("C00", 30));
  EXPECT_EQ(skills(), 1u) << "only the talent's current level counts";
  effects.RemoveEffectByTag(TheHero(), "Talent");
  EXPECT_EQ(skills(), 0u);
}

}  // namespace
}  // namespace lf
