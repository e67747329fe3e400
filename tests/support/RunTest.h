// A fixture inside a run of the real game.
#pragma once

#include "app/ApplicationController.h"
#include "effects/EffectManager.h"
#include "engine/core/Time.h"
#include "run/GamePlayController.h"
#include "run/hero/Hero.h"
#include "run/movement/StageObjectMovement.h"
#include "run/objects/StageObject.h"
#include "run/objects/StageObjectEnum.h"
#include "support/GameTest.h"

namespace lf {

class RunTest : public GameTest {
 protected:
  using GameTest::GameTest;

  static GamePlayController& Controller() { return GamePlayController::Instance(); }
  static Hero& TheHero() { return *Controller().hero; }

  // From home, until the hero has its effects.
  void StartRun() {
    ApplicationController::Instance().StartGame();
    if (!RunUntil([] { return Controller().hero && TheHero().CurrentHp() > 0.f; })) Throw("The run did not start");
  }

  // Boots into a run whose chapter stands still, so that the field holds only what the test puts there. The hero is
  // in its place, with 100 HP, 100 attack and no other effect.
  void EnterEmptyField() {
    Boot();
    StartRun();
    Controller().OnEnterPause();
    Engine::On(FramePhase::Tweens).Add(&TheHero(), [] { Controller().gamePlayUpdateExecuter.Resume(Time::Delta()); });
    RunSeconds(1.6f);
    EffectManager::Instance().CleanEffectableObject(TheHero());
    Give(EffectType::Hp_Constant, 100);
    Give(EffectType::Atk_Constant, 100);
    TheHero().SetCurrentHp(100.f);
  }

  static void Give(EffectType type, int level) { Give(TheHero(), type, level); }
  static void Give(IEffectableObject& owner, EffectType type, int level) {
    EffectManager::Instance().AddRequestedEffect(owner, {.type = type, .level = level});
  }

  // A monster with 1,000 HP that stays where it is put.
  static StageObject& PlaceDummy(float x, float y) {
    StageObjectMovement::SetWorldSpeedScale(0.f);
    StageObject& dummy = *Controller().SpawnStageObject(StageObjectEnum::E000, {x, y, 0.f});
    EffectManager::Instance().RemoveEffectsByType(dummy, EffectType::Hp_Constant);
    Give(dummy, EffectType::Hp_Constant, 1000);
    dummy.SetCurrentHp(dummy.GetHp());
    return dummy;
  }

  static void KillHero() {
    TheHero().SetIsNearDeathAvailable(false);
    TheHero().GetHit(1e6f, DamageTypeFlag::Attack);
  }
};

}  // namespace lf
