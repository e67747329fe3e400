/*
 * Draws an offer of blessings and sends it up as one pooled row, whose cards show themselves
 * through BlessingCard. AddMeditation books what the hero takes from it.
 */
#include "stage/stations/PowerUpController.h"

#include "engine/reflect/Type.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Transform.h"
#include "engine/text/WorldText.h"
#include "foundation/pools/ObjectPool.h"
#include "run/GamePlayController.h"
#include "run/items/StageItemPowerUp.h"
#include "stage/stations/BlessingDraw.h"

namespace lf {
namespace {
const RegisterTypes<PowerUpController, BlessingCard> registered;
}

void PowerUpController::Describe(Type<PowerUpController>& t) {
  t.Base<StageStation>().Field("powerUpPool", &PowerUpController::powerUpPool);
}

StageObject* PowerUpController::SpawnPowerUp() {
  // The pattern has to supply itemData before a row is spawned.
  if (!itemData) Throw("The power-up station was given no blessings");
  // The row may have been used before, so its offer, life and level are all set anew below.
  auto* row = powerUpPool->ReUse<StageItemPowerUp>({0.f, GamePlayController::MonsterSpawnY(), 0.f});
  row->Object().SetParent(GamePlayController::Instance().stageObjectFolder.Get());
  row->Init(DrawBlessings(*itemData));
  row->isSpawning = true;
  row->SetAlive(true);
  row->SetLevel(0);
  row->Init();
  row->AddOwnedEffects();
  row->isSpawning = false;
  // Tells the row which pool it belongs to.
  row->SetMotherPool(powerUpPool.Get());
  return row;
}

void PowerUpController::AddMeditation(const Blessings& blessings) { TakeBlessings(blessings, "Meditation"); }

void BlessingCard::Describe(Type<BlessingCard>& t) {
  t.Field("icon", &BlessingCard::icon)
      .Field("title", &BlessingCard::title)
      .Field("description", &BlessingCard::description)
      .Field("width", &BlessingCard::width);
}

void BlessingCard::Show(const MeditationItemDataUsage& blessing, float laneWidth) {
  icon->sprite = blessing.itemData->image;
  title->SetText(blessing.LocalizedTitle());
  description->SetText(blessing.LocalizedDescription());
  // Shrinks but never enlarges: a card 2.1 wide gets a scale of about 0.67 in a lane of 1.4, and
  // stays at 1 in a lane of 3.
  GetTransform().SetLocalScale(std::min(1.f, laneWidth / width));
}

}  // namespace lf
