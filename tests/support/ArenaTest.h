// A fixture for stage objects: a run with a hero and no waves. The hero stands where it is put and rams nothing.
#pragma once

#include "effects/EffectManager.h"
#include "run/GamePlayController.h"
#include "run/hero/Hero.h"
#include "run/objects/StageObject.h"
#include "run/objects/StageObjectEnum.h"
#include "support/GameTest.h"

namespace lf {

class ArenaTest : public GameTest {
 protected:
  static constexpr float kHeroHp = 1000.f;
  // So far down that a test ends before an object from there is level with the hero.
  static constexpr Vec3 kFarBelow{0.f, -200.f, 0.f};

  void SetUp() override;

  static GamePlayController& Game() { return GamePlayController::Instance(); }
  static Hero& TheHero() { return *Game().hero; }
  static void PutHeroAt(float x);
  // Makes a unit of weight worth so much, as the start of a wave does.
  static void SetUnitValues(int coins, float skillPower);

  template <class T = StageObject>
  static T& Place(StageObjectEnum kind, Vec3 position = kFarBelow) {
    return dynamic_cast<T&>(*Game().SpawnStageObject(kind, position));
  }
  static Vec3 PlaceOf(const Component& component) { return component.GetTransform().Position(); }
  static void Give(IEffectableObject& owner, EffectType type, int level) {
    EffectManager::Instance().AddEffect(owner, {.type = type, .level = level});
  }

 private:
  Routine StepRun();
};

}  // namespace lf
