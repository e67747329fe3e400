// A stage object's life and stats. Its motion, looks and the registry have files of their own.
#include "run/objects/StageObject.h"

#include <stdexcept>

#include "app/AssetManager.h"
#include "data/FormulaParameterData.h"
#include "data/GlobalGameSetting.h"
#include "effects/EffectManager.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/Type.h"
#include "foundation/pools/ObjectPool.h"
#include "run/GamePlayController.h"
#include "run/hero/Hero.h"
#include "run/items/ItemCoin.h"
#include "run/movement/StageObjectMovement.h"
#include "run/objects/StageObjectEnum.h"
#include "stage/StageSpawnController.h"

namespace lf {
namespace {

// Not 0, because a bounce's deceleration is divided by its root.
constexpr float kFrozenSpeed = 0.001f;

const FormulaParameterData& Formula() {
  return *AssetManager::GetAsset<FormulaParameterData>(AssetManager::Address::FormulaParameterData);
}

}  // namespace

StageObject& StageObjectListenerBase::GetStageObject() {
  if (!_stageObject) _stageObject = &Object().RequireComponent<StageObject>();
  return *_stageObject;
}

void StageObject::Describe(Type<StageObject>& t) {
  t.Field("viewTransform", &StageObject::viewTransform)
      .Field("effectViewRoot", &StageObject::effectViewRoot)
      .Field("effectHeadRoot", &StageObject::effectHeadRoot)
      .Field("ownedEffects", &StageObject::ownedEffects)
      .Field("healShineColor", &StageObject::healShineColor)
      .Field("shineColor", &StageObject::shineColor)
      .Field("shineTime", &StageObject::shineTime)
      .Field("hitScale", &StageObject::hitScale)
      .Field("hitBackOffset", &StageObject::hitBackOffset)
      .Field("deadParColorList", &StageObject::deadParColorList)
      .Field("_bounceDecelerate", &StageObject::_bounceDecelerate)
      .Field("isRandomXAfterGetHit", &StageObject::isRandomXAfterGetHit)
      .Field("bounceBack_GetHit_Distance", &StageObject::bounceBack_GetHit_Distance)
      .Field("bounceBack_Reset_Distance", &StageObject::bounceBack_Reset_Distance);
}

// Looked up on first use and kept, since the component stays with the object through its lives in
// the pool.
StageObjectMovement& StageObject::Movement() const {
  if (!_stageObjectMovement) _stageObjectMovement = &Object().RequireComponent<StageObjectMovement>();
  return *_stageObjectMovement;
}

// Searches the children too. It throws rather than return null, so callers use the result
// unchecked, and SetAlive fails on an object without a collider.
Collider& StageObject::Coll() const {
  if (!_coll) _coll = GetComponentInChildren<Collider>();
  if (!_coll) throw std::logic_error(DebugName() + " has no collider");
  return *_coll;
}

// Keeps flag, collider and movement in step. OnDied passes false, so a dying object no longer
// moves by its movement or collides while its show plays.
void StageObject::SetAlive(bool alive) {
  isAlive = alive;
  Coll().SetEnabled(alive);
  Movement().SetEnabled(alive);
}

void StageObject::SetMotherPool(ObjectPool* pool) { motherPool = pool; }

void StageObject::Init() {
  const std::vector<IStageObjectListener*> listeners = Object().GetComponents<IStageObjectListener>();
  allStageObjectListenrs.assign(listeners.begin(), listeners.end());
  RegistStageObject(*this);
  SetShine(0.f);
  // Cleared for the new life, so a spawner has to set the weight after Init or lose it.
  coinWeight = 0;
  GetTransform().SetLocalScale(1.f);
  // GetHp reads the effects active at this moment. Those that AddOwnedEffects brings come later
  // and do not fill hpCurrent here.
  hpCurrent = GetHp();
  // SetRecycleY and SetOverrideSkillPowerAmount must follow Init as well, because this line and
  // the next overwrite what they set.
  recycleY = GlobalGameSetting::Instance().recycleY;
  overrideSkillPowerAmount.reset();
  TriggerStageObjectListener(IStageObjectListenerTriggersType::OnAfterInit);
  poisonDamageTask = GamePlayController::Instance().AddToUpdateExecuter(PoisonDamage());
}

void StageObject::AddOwnedEffects() {
  EffectManager::Instance().AddRequestedEffects(*this, ownedEffects, {"StageObjectOwned"});
}

void StageObject::TriggerStageObjectListener(IStageObjectListenerTriggersType triggerType, std::optional<float> value) {
  // Walks the list itself, not a copy, so a listener must not cause Init to refill it during the
  // call.
  for (const Ref<IStageObjectListener>& listener : allStageObjectListenrs) {
    listener->On_StageObjectListenerTrigger(triggerType, value);
  }
}

void StageObject::OnEnabled() {
  GameplayUpdateReceiverBase::OnEnabled();
  // An object enabled during a pause has its animator stopped at once, not a frame later.
  ObservePause();
}

void StageObject::OnFrame() {
  ObservePause();
  if (IsOutOfPlay()) OnClear();
}

void StageObject::ObservePause() {
  const float ratio = GamePlayController::Instance().isPause ? 0.f : 1.f;
  // The exchange stores the new ratio and yields the old one, so the animator is touched only when
  // the pause begins or ends.
  if (std::exchange(pauseSpeedRatio, ratio) != ratio) RefreshAnimatorSpeed();
}

void StageObject::OnGamePlayUpdate(float deltaTime) {
  const GamePlayController& run = GamePlayController::Instance();
  if (!run.isGaming || !isAlive) return;
  Movement().OnMove(deltaTime);
  // While the world is held the movement component still gets its step above, but the bounce and
  // the flying speed stand still.
  if (run.isDontFall) return;
  StepBounce(deltaTime);
  RefreshFlyingSpeedRatioByEffect();
}

void StageObject::OnDied() {
  // Several deadly hits in one frame start one dying process, so the rewards are paid once.
  if (!isAlive) return;
  // Runs while the object still counts as alive, so an override must not call OnDied: the guard
  // above would let it in again.
  OnBeforeDied();
  SetAlive(false);
  dyingTask = GamePlayController::Instance().AddToUpdateExecuter(DyingProcess());
}

Routine StageObject::DyingProcess() {
  OnResetValue();
  co_await DyingPerformance();
  // Raised after the show, when isAlive has long been false, but before the rewards and the return
  // to the pool.
  TriggerStageObjectListener(IStageObjectListenerTriggersType::OnBeforeDied);
  DropCoins();
  GiveSkillPower();
  // Has to be last, as the coins need this object's position and the weights of this life, and the
  // pool may hand the object out again.
  OnRecovery();
}

void StageObject::DropCoins() {
  const int coinsPerWeight = GlobalGameSetting::Instance().unitCoinSpawnCoinRatio;
  // Each unit of weight is split into several coins: with a unit value of 10, a ratio of 5 and a
  // weight of 2, ten coins worth 2 each add up to 20.
  const float value = StageSpawnController::GetCurrentCoinUnitValue() / static_cast<float>(coinsPerWeight);
  if (value == 0.f) return;
  for (int i = 0; i < coinWeight * coinsPerWeight; ++i) {
    auto& coin = dynamic_cast<ItemCoin&>(
        *GamePlayController::Instance().SpawnStageObject(StageObjectEnum::Item_Coin, GetTransform().Position()));
    coin.SetCoinValue(value);
    coin.BounceBack_Reset_Random(spawn_Reset_Distance_Min, spawn_Reset_Distance_Max);
  }
}

void StageObject::GiveSkillPower() {
  GamePlayController& run = GamePlayController::Instance();
  // An override replaces the weight altogether, even when it is 0.
  if (overrideSkillPowerAmount) {
    run.GainSkillPower(*overrideSkillPowerAmount);
  } else if (skillPowerWeight > 0) {
    run.GainSkillPower(StageSpawnController::GetSkillPowerUnitValue() * static_cast<float>(skillPowerWeight));
  }
}

void StageObject::OnClear() {
  DisposeGamePlayUpdate();
  // Left running, it would go on to pay for, and put away, whatever this object is used for next.
  dyingTask.Dispose();
  OnResetValue();
  OnRecovery();
}

void StageObject::OnResetValue() {
  SetAnimatorSpeedRatio(1.f);
  // Stopped before the dying show as well as on a clear, so the poison routine does not go on
  // working on a dying body.
  poisonDamageTask.Dispose();
}

void StageObject::OnRecovery() {
  DestoryEffectableObject();
  // Also the guard against a double return: a second call no longer finds the object in the
  // registry and leaves before the pool is handed it again.
  if (!RemoveStageObject(*this)) {
    Log::Error("Remove stageObject faild, stageObjectQuery may be null or target item is not inside target list.");
    return;
  }
  // A hit that was already on its way must not land on an object in its pool.
  isAlive = false;
  motherPool->Recovery(Object());
}

GetHitResult StageObject::GetAttack(float, IAttackable*, DamageTypeFlag) {
  throw std::logic_error(DebugName() + " cannot be attacked: GetAttack is not implemented");
}

GetHitResult StageObject::GetHit(float, DamageTypeFlag) {
  throw std::logic_error(DebugName() + " cannot be hit: GetHit is not implemented");
}

float StageObject::EffectSum(EffectType type) const { return EffectManager::Instance().GetEffectSum(*this, type); }

void StageObject::RaiseCondition(ActiveCondition condition, IEffectableObject* target) {
  EffectManager::Instance().EffectTriggerCondition(*this, condition, target);
}

void StageObject::DestoryEffectableObject() { EffectManager::Instance().CleanEffectableObject(*this); }

SceneObject* StageObject::GetEffectViewParent(const std::string& parentKey) {
  // Any key other than "Head" falls back to the general view root.
  return (parentKey == "Head" ? effectHeadRoot : effectViewRoot).Get();
}

float StageObject::GetHp() const {
  using enum EffectType;
  const auto [constant, ratio] = EffectManager::Instance().GetEffectSums(*this, std::array{Hp_Constant, Hp_Ratio});
  // The ratios add up before they multiply: a constant of 100 with ratios of 0.2 and 0.3 gives
  // 150.
  return constant * (1.f + ratio);
}

// Clamped because the maximum can sink below hpCurrent when an effect ends: 120 points against a
// maximum of 100 count as 1.
float StageObject::GetHpRatio() const { return Clamp01(hpCurrent / GetHp()); }

void StageObject::Heal(float hp) {
  RaiseCondition(ActiveCondition::OnOwnerBeforeHeal, this);
  // The maximum is read after the condition above, so an effect raised there already counts.
  // Healing 30 at 90 of 100 stops at 100; a negative amount stops at 0 and does not itself call
  // OnDied.
  hpCurrent = Clamp(hpCurrent + hp, 0.f, GetHp());
  PlayHealFlashAnimation();
  RaiseCondition(ActiveCondition::OnOwnerAfterHeal, this);
}

float StageObject::GetMissRate() const {
  // Rounded down to whole points before the formula: a constant of 10 with a ratio of 0.25 enters
  // as 12, not 12.5.
  return Formula().MissFormula(
      std::floor(EffectSum(EffectType::Miss_Constant) * (1.f + EffectSum(EffectType::Miss_Ratio))));
}

float StageObject::GetDefend() const { return Formula().DefendFormula(EffectSum(EffectType::Defend)); }
float StageObject::GetVulnerable() const { return Formula().VulnerableFormula(EffectSum(EffectType::Vulnerable)); }
float StageObject::GetWeakAtk() const { return Formula().WeakAtkFormula(EffectSum(EffectType::WeakAtk)); }
float StageObject::GetBlockRate() const { return EffectSum(EffectType::BlockRate_Constant); }
bool StageObject::IsInvincible() const { return EffectSum(EffectType::Invincible) > 0.f; }

float StageObject::GetFlyingSpeed() const {
  using enum EffectType;
  const auto [frozen, fastSum, slowSum] = EffectManager::Instance().GetEffectSums(
      *this, std::array{FlyingSpeedFrozen, FlyingSpeedFast_Ratio, FlyingSpeedSlow_Ratio});
  // Frozen wins over fast and slow, whatever their sums.
  if (frozen > 0.f) return kFrozenSpeed;
  const GlobalGameSetting& setting = GlobalGameSetting::Instance();
  // The sums only switch the setting's factor on, so stacking effects adds no speed. Fast and slow
  // together multiply: 1.5 and 0.5 would give 0.75.
  const float fast = fastSum > 0.f ? setting.stageObjectSpeedWhenFlyingFast : 1.f;
  const float slow = slowSum > 0.f ? setting.stageObjectSpeedWhenFlyingSlow : 1.f;
  return fast * slow;
}

float StageObject::GetPoisonDamage() {
  // The strength of poison is the hero's stat, not the victim's, and drops to 0 when there is no
  // hero.
  Hero* hero = GamePlayController::Instance().hero.Get();
  return hero ? hero->GetPoisonDamage() : 0.f;
}

}  // namespace lf
