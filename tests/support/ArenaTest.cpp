/*
 * Builds a run by hand on top of a booted game: it makes the hero from the run's template, gives
 * it its stats as effects, and starts a routine that steps the run's update executer each frame
 * unless the game is paused.
 */
#include "support/ArenaTest.h"

#include "data/GlobalGameSetting.h"
#include "run/movement/StageObjectMovement.h"
#include "stage/StageSpawnController.h"

namespace lf {

void ArenaTest::SetUp() {
  Boot();
  GamePlayController& run = Game();
  run.isGaming = true;
  StageObject::InitStageObjectQuery();
  StageObjectMovement::SetWorldSpeedScale(1.f);
  run.hero = Instantiate(*run.heroTemplate, run.tmpFolder.Get());
  run.hero->Init("C00");
  run.hero->coll->SetEnabled(false);
  run.hero->SetAniMoving(true);
  PutHeroAt(0.f);
  Give(TheHero(), EffectType::Atk_Constant, 1);
  Give(TheHero(), EffectType::Hp_Constant, static_cast<int>(kHeroHp));
  StartRoutineFor(this, StepRun());
}

Routine ArenaTest::StepRun() {
  while (true) {
    co_await NextFrame();
    if (!Game().isPause) Game().gamePlayUpdateExecuter.Resume(Routine::Delta());
  }
}

void ArenaTest::PutHeroAt(float x) {
  TheHero().GetTransform().SetPosition({x, GlobalGameSetting::Instance().heroY, 0.f});
}

void ArenaTest::SetUnitValues(int coins, float skillPower) {
  // The moth weighs 1 in both.
  StageSpawnRawData oneMoth;
  oneMoth.spawnList.emplace_back().monsterType = StageObjectEnum::E000;
  // Built only for what its constructor does. One monster of weight 1 makes the total weight 1, so
  // one unit carries all of `coins` and `skillPower`.
  StageSpawnController(Game(), oneMoth, 0.f, coins, skillPower);
}

}  // namespace lf
