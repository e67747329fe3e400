/*
 * Lets gifts, coins, chests and blessing rows rise past the hero and checks what was collected.
 * LetPass ends when no stage object is left, so it needs a field without other objects, and it
 * returns whether the item was taken or missed.
 */
#include "engine/assets/Assets.h"
#include "foundation/pools/ObjectPool.h"
#include "run/items/GoldDigger.h"
#include "run/items/ItemChest.h"
#include "run/items/StageItemPowerUp.h"
#include "stage/stations/PowerUpController.h"
#include "support/ArenaTest.h"

namespace lf {
namespace {

using enum StageObjectEnum;

class ItemsTest : public ArenaTest {
 protected:
  // Lets one rise at `x` until it is picked up or gone.
  void LetPass(StageObjectEnum kind, float x) {
    Place(kind, {x, -7.f, 0.f});
    EXPECT_TRUE(RunUntil(StageObject::IsAllStageObjectEmpty));
  }
};

TEST_F(ItemsTest, GiftsReachOnlyAHeroWhoIsCloseAndOnlyOnce) {
  // Starts below full health so that the healing has room to show.
  TheHero().SetCurrentHp(100.f);
  LetPass(R001, 2.f);
  EXPECT_EQ(TheHero().CurrentHp(), 100.f);
  LetPass(R001, 0.f);
  EXPECT_FLOAT_EQ(TheHero().CurrentHp(), 100.f + kHeroHp / 5.f);
  LetPass(R002, 0.f);
  LetPass(R002, 0.f);
  EXPECT_EQ(Game().coinInGameplay, 30.f);
}

TEST_F(ItemsTest, AChestCountsRamsWhateverTheirStrength) {
  auto& chest = Place<ItemChest>(Item_Chest);
  // A special attack is refused outright and does not use up one of the chest's hits.
  EXPECT_EQ(chest.GetHit(1e7f, DamageTypeFlag::Special), GetHitResult::Invalid());
  // Damage plays no part: with a total of 3, rams 1 and 2 leave it whole even at 1e7, and the
  // third opens it even with 0.
  for (int ram = 1; ram < chest.totalAtkTimes; ++ram) EXPECT_FALSE(chest.GetHit(1e7f, DamageTypeFlag::Attack).isKill);
  EXPECT_TRUE(chest.GetAttack(0.f, &TheHero(), DamageTypeFlag::Attack).isKill);
  EXPECT_FALSE(chest.IsAlive());
}

TEST_F(ItemsTest, TheDiggerFetchesACoinThatTheMagnetMisses) {
  // The coin passes 4 units from the hero, out of the magnet's reach, so in the second half only
  // the digger can bring it.
  PutHeroAt(-2.f);
  LetPass(Item_Coin, 2.f);
  EXPECT_EQ(Game().coinInGameplay, 0.f);

  Game().goldDiggerInstance->SetIsEnable(true);
  Game().goldDiggerInstance->SetVisible(true);
  LetPass(Item_Coin, 2.f);
  EXPECT_EQ(Game().coinInGameplay, 1.f);
}

TEST_F(ItemsTest, TheLaneDecidesTheBlessing) {
  // Three lanes over the field from -2.1 to 2.1 are 1.4 wide, with borders at -0.7 and 0.7. Places
  // outside count as the outer lane, and the edge at 2.1, which would divide to 3, stays in lane
  // 2.
  const std::pair<float, int> lanes[] = {{-9.f, 0}, {-0.71f, 0}, {-0.69f, 1}, {0.69f, 1}, {0.71f, 2}, {2.1f, 2}};
  for (const auto& [x, lane] : lanes) EXPECT_EQ(StageItemPowerUp::LaneAt(x, 3), lane) << x;
}

TEST_F(ItemsTest, AnEmptyOfferStillEndsTheVisit) {
  auto* pool = SceneObject::Create("Rows")->AddComponent<ObjectPool>();
  pool->Init(Assets::Template("items/power_up_row"), 1);
  PowerUpController::Instance().SetInStation(true);
  auto* row = pool->ReUse<StageItemPowerUp>({0.f, -7.f, 0.f});
  // No items are given, so there is no blessing to choose; the visit has to end all the same, or
  // the run would stay in the station.
  row->Init(StageItemPowerUp::Items());
  row->SetAlive(true);
  row->Init();
  row->SetMotherPool(pool);

  ASSERT_TRUE(RunUntil(StageObject::IsAllStageObjectEmpty));
  EXPECT_FALSE(PowerUpController::Instance().isInStation);
  // The row leaves when it comes level with the hero, not at the top of the field.
  EXPECT_NEAR(PlaceOf(*row).y, PlaceOf(TheHero()).y, 0.2f);
}

}  // namespace
}  // namespace lf
