#include "progression/stones/StoneSystem.h"
#include "support/ArenaTest.h"

namespace lf {
namespace {

using StoneCombatTest = ArenaTest;

// A stone's effect that is tied to the wrong event or owner only shows when it fires.
TEST_F(StoneCombatTest, AllStonesAtOnceWorkInAFight) {
  StoneList stones;
  for (const auto& detail : StoneSystem::Data()) stones.push_back(StoneSystem::GetFakeStoneStatus(detail, 101));
  EffectManager::Instance().AddStoneEffects(stones);

  for (int round = 0; round < 20; ++round) {
    StageObject& monster = Place(StageObjectEnum::E000);
    Give(monster, EffectType::Hp_Constant, 200'000);
    TheHero().GetAttack(TheHero().GetHp() * 0.3f, dynamic_cast<IAttackable*>(&monster), DamageTypeFlag::Attack);
    for (int ram = 0; ram < 200 && monster.IsAlive(); ++ram) TheHero().AttackStageObject(monster, true);
    EXPECT_FALSE(monster.IsAlive());
    RunSeconds(0.5f);
    TheHero().SetCurrentHp(TheHero().GetHp() * 0.41f);
  }
  EXPECT_TRUE(WasLogged("Attach_P1_OwnerAtk"));
  EXPECT_TRUE(WasLogged("HEAL: 14"));
  EXPECT_TRUE(WasLogged("Coin + 24"));
}

}  // namespace
}  // namespace lf
