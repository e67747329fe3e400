// The effect fixture with a hero and monsters that keep their real stats, but stand still and have no looks.
#pragma once

#include "effects/EffectTest.h"
#include "effects/areas/ColliderTriggerManager.h"
#include "effects/areas/EffectApplyCollider.h"
#include "run/hero/Hero.h"
#include "run/movement/StageObjectMovement.h"
#include "run/objects/Monster.h"

namespace lf {

// Takes the place of the reactions of Real that would need looks or a full run. Hits and heals
// become plain sums on the current HP, so a test can work out the result by hand.
template <class Real>
class Still : public Real {
 public:
  void OnGamePlayUpdate(float) override {}
  void OnHpChange() override {}
  void Heal(float hp) override { this->SetCurrentHp(this->CurrentHp() + hp); }
  void OnEffectActive(const EffectInfo&) override {}
  void OnEffectDeactive(const EffectInfo&) override {}
  SceneObject* GetEffectViewParent(const std::string&) override { return &this->Object(); }
  // Follows OnDied alone. The HP value is not looked at here, so HP at or below 0 does not by
  // itself make this false.
  bool IsAlive() const override { return !isDead; }
  void OnDied() override { isDead = true; }
  GetHitResult GetHit(float damage, DamageTypeFlag) override {
    this->SetCurrentHp(this->CurrentHp() - damage);
    return {damage};
  }

 private:
  // These hooks are private but still override, so the engine's calls end here and the set-up and
  // frame work of Real do not run.
  void OnCreated() override {}
  void OnEnabled() override {}
  void OnDisabled() override {}
  void OnFrame() override {}

  bool isDead = false;
};

class StillHero : public Still<Hero> {
  void OnTriggerStay(Collider&) override {}
};

class FighterTest : public EffectTest {
 protected:
  // The hero and the monster are member initialisers, so both exist before this body runs.
  FighterTest() {
    hero.coll = hero.Object().AddComponent<BoxCollider>();
    run.hero = &hero;
    effects.AddRequestedEffects(hero, {Info(R"("Hp_Constant 500")"), Info(R"("Atk_Constant 33")")});
    StageObjectMovement::SetFallSpeed(10.f);
    StageObjectMovement::SetWorldSpeedScale(1.f);
  }

  // With 200 HP.
  template <class Kind = Monster>
  Kind& NewMonster(Vec2 position) {
    SceneObject& object = *SceneObject::Create("Monster");
    object.tag = "StageObject";
    object.GetTransform().SetPosition(Vec3(position, 0.f));
    object.AddComponent<CircleCollider>();
    object.AddComponent<StageObjectMovement>();
    // The collider and the movement are already on the object when the fighter joins them. Its HP
    // effect has to come last, as it is added to the fighter itself.
    Kind& added = *object.AddComponent<Still<Kind>>();
    effects.AddRequestedEffect(added, Info(R"("Hp_Constant 200")"));
    return added;
  }

  Hero& hero = *SceneObject::Create("Hero")->AddComponent<StillHero>();
  Monster& monster = NewMonster({0.f, -5.f});
};

}  // namespace lf
