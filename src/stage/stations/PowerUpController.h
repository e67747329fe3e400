// The station at which a row of blessings rises towards the hero, who takes the one in its lane.
#pragma once

#include "stage/stations/MeditationItemData.h"
#include "stage/stations/StageStationBase.h"

namespace lf {

class ObjectPool;
class SpriteRenderer;
class StageObject;
class WorldText;

class PowerUpController : public StageStationBase<PowerUpController> {
 public:
  std::shared_ptr<MeditationItemDataGroup> itemData;  // from the pattern

  static void Describe(Type<PowerUpController>& t);

  // Draws the offer and starts its row below the screen. Enter must follow in the same step, or the row clears itself.
  StageObject* SpawnPowerUp();
  void AddMeditation(const Blessings& blessings);

 private:
  Ref<ObjectPool> powerUpPool;
};

// Shows one blessing of the row: its picture, its name and what it does at its level.
class BlessingCard : public Component {
 public:
  static void Describe(Type<BlessingCard>& t);
  void Show(const MeditationItemDataUsage& blessing, float laneWidth);

 private:
  Ref<SpriteRenderer> icon;
  Ref<WorldText> title;
  Ref<WorldText> description;
  float width = 2.1f;  // in a narrower lane the card shrinks
};

}  // namespace lf
