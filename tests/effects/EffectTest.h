// A fixture with the effect managers, a run clock that the test turns by hand, and a plain owner of effects.
#pragma once

#include "effects/EffectBase.h"
#include "effects/EffectManager.h"
#include "engine/assets/ContentNode.h"
#include "run/GamePlayController.h"
#include "run/HitModel.h"
#include "support/EngineTest.h"

namespace lf {

// Has 500 HP, takes every hit in full and raises the events that go with it.
class Dummy : public Component, public IEffectableObject, public IHp, public IHitable {
 public:
  float hp = 100.f;
  bool isAlive = true;
  bool approves = true;
  // "+" for each activation and "-" for each deactivation that it was told of.
  std::string told;
  std::function<void()> whenTold;

  void DestoryEffectableObject() override { EffectManager::Instance().CleanEffectableObject(*this); }
  SceneObject* GetEffectViewParent(const std::string&) override { return &Object(); }
  bool ApprovedAddEffect(const EffectInfo&) override { return approves; }
  void OnEffectActive(const EffectInfo&) override { Tell('+'); }
  void OnEffectDeactive(const EffectInfo&) override { Tell('-'); }
  bool IsAlive() const override { return isAlive; }

  float GetHp() const override { return 500.f; }
  float CurrentHp() const override { return hp; }
  void SetCurrentHp(float value) override { hp = value; }
  float GetHpRatio() const override { return hp / GetHp(); }
  void Heal(float value) override { Change(value, ActiveCondition::OnOwnerAfterHeal); }
  void OnHpChange() override {}

  GetHitResult GetAttack(float damage, IAttackable*, DamageTypeFlag type) override { return GetHit(damage, type); }
  GetHitResult GetHit(float damage, DamageTypeFlag) override {
    Change(-damage, ActiveCondition::OnOwnerAfterGetHit);
    return {damage};
  }
  void OnHitReaction(float) override {}

 private:
  void Tell(char sign) {
    told += sign;
    if (whenTold) whenTold();
  }
  void Change(float amount, ActiveCondition event) {
    hp += amount;
    EffectManager::Instance().EffectTriggerCondition(*this, event);
  }
};

class EffectTest : public EngineTest {
 protected:
  // Exact as a float, so that times add up without error.
  static constexpr float kStep = 1.f / 64.f;
  static constexpr ActiveCondition kHit = ActiveCondition::OnOwnerAfterGetHit;

  static EffectInfo Info(const std::string& json) { return EffectInfo::Read(ContentNode::Parse(json, "test")); }
  static Dummy& NewDummy() { return *SceneObject::Create("Dummy")->AddComponent<Dummy>(); }

  void Add(const std::string& json) { effects.AddRequestedEffect(owner, Info(json)); }
  void Raise(ActiveCondition event = kHit) { effects.EffectTriggerCondition(owner, event); }
  float Sum(EffectType kind = EffectType::Defend) const { return effects.GetEffectSum(owner, kind); }
  int Count(EffectType kind = EffectType::Defend) { return effects.GetEffectListByType(owner, kind).Count(); }

  // Unpaused play. RunSeconds alone is a pause.
  void Play(float seconds) {
    for (float played = 0.f; played < seconds; played += kStep) {
      engine->RunFrame(kStep);
      run.gamePlayTime += kStep;
      run.gamePlayUpdateExecuter.Resume(kStep);
    }
  }

  EffectManager& effects = Spawn(R"({ "EffectManager": { "effectViewPoolFolder": "Idle" },
                                      "children": [{ "name": "Idle", "active": false }] })")
                               .RequireComponent<EffectManager>();
  GamePlayController& run = GamePlayController::Instance();
  Dummy& owner = NewDummy();
};

}  // namespace lf
