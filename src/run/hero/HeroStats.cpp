/*
 * Answers the hero's stat queries and changes its HP. No stat is stored here: a getter adds up the
 * active effects through Sum at the moment of the call, then rounds the result or passes it
 * through a formula asset, so a new effect counts at the next query. Recover and Heal change
 * hpCurrent and then call OnHpChange, which raises the HP conditions for effects and starts or
 * parks the recovery timer. Keep that order, since the conditions are judged by the HP that has
 * just been set.
 */
#include "app/AssetManager.h"
#include "app/audio/AudioController.h"
#include "data/FormulaParameterData.h"
#include "data/GlobalGameSetting.h"
#include "effects/EffectManager.h"
#include "run/hero/Hero.h"
#include "run/visuals/FloatingTextPoolManager.h"

namespace lf {
namespace {

using enum EffectType;

// A condition's code is one of these plus its percentage.
constexpr int kHpAtLeastCode = 1000;
// The two bases lie 200 apart, so thresholds must stay below 200 or an "at least" code would run
// into the "below" codes. The sums are cast straight to ActiveCondition and have to match its
// values: a threshold of 30 gives 1030 or 1230.
constexpr int kHpBelowCode = 1200;
// Keeps the recovery from ticking while HP is full.
constexpr float kRecoverOff = -99999.f;
constexpr float kNearDeathMusic = 1.f;
// The share of a stat that float noise may add to it or take from it: 100 with +10 % and +10 % comes to 120.0000076,
// and 5 with +15 % and +45 % to 7.9999995.
constexpr float kSumNoise = 1e-6f;

// A stat that was meant to be whole stays that whole number, as the pages show it.
float CeilingOfStat(float value) { return std::ceil(value - std::abs(value) * kSumNoise); }
// The noise is added before rounding down, so 7.9999995 becomes about 8.0000075 and gives 8, where
// a plain floor would give 7. Taking the absolute value keeps the nudge upward for negative stats
// too.
float FloorOfStat(float value) { return std::floor(value + std::abs(value) * kSumNoise); }

std::shared_ptr<FormulaParameterData> Formulas() {
  return AssetManager::GetAsset<FormulaParameterData>(AssetManager::Address::FormulaParameterData);
}

// The ratio is clamped to 0..1 here, so callers may pass a share above 1 for a very large heal.
void ShowHeal(Vec3 position, float amount, float sizeRatio) {
  const float size = GlobalGameSetting::Instance().GetFontSizePlayer(Clamp01(sizeRatio), false);
  FloatingTextPoolManager::PlayFloatingText(FloatingTextPoolManager::FloatingTextType::PLAYER_HEAL, position, amount,
                                            size);
}

}  // namespace

// Splits one rate into a chance and a multiplier: 0.3 gives 0.3 and 1, while 2.3 gives 0.3 and 3.
// The lower bound of 1 keeps a rate of 0 from yielding a multiplier of 0.
Hero::CritInfo::CritInfo(float rawRate)
    : critChanceRate(std::fmod(rawRate, 1.f)), damageRatio(std::max(CeilToInt(rawRate), 1)) {}

float Hero::Sum(EffectType type) const { return EffectManager::Instance().GetEffectSum(*this, type); }

// Ratios are added together before they multiply: 100 with two bonuses of 0.1 gives 120, not 121.
float Hero::Scaled(EffectType constant, EffectType ratio) const { return Sum(constant) * (1.f + Sum(ratio)); }

void Hero::Raise(ActiveCondition condition, IEffectableObject* target) {
  EffectManager::Instance().EffectTriggerCondition(*this, condition, target);
}

float Hero::GetHp() const { return HealthOf(Sum(Hp_Constant), Sum(Hp_Ratio)); }
float Hero::HealthOf(float constant, float ratio) { return CeilingOfStat(constant * (1.f + ratio)); }
int Hero::GetAtk() const { return static_cast<int>(CeilingOfStat(Scaled(Atk_Constant, Atk_Ratio))); }
// Tells how much the shown stat would rise if the constant grew by the amount, so both sides are
// rounded before subtracting. With attack 5 and a ratio of 0.5, 7.5 shows as 8; one more makes 9,
// a gain of 1 and not 1.5. Kinds without a case return the amount as it is.
float Hero::StatGainOf(EffectType kind, float amount) const {
  switch (kind) {
    case Hp_Constant: return HealthOf(Sum(Hp_Constant) + amount, Sum(Hp_Ratio)) - GetHp();
    case Atk_Constant:
      return CeilingOfStat((Sum(Atk_Constant) + amount) * (1.f + Sum(Atk_Ratio))) - static_cast<float>(GetAtk());
    default: return amount;
  }
}

int Hero::GetRecover() const { return static_cast<int>(CeilingOfStat(Scaled(Recover_Constant, Recover_Ratio))); }
float Hero::GetDamage() const { return static_cast<float>(GetAtk()) * (1.f - GetWeakAtk()); }
float Hero::GetMissRate() const { return Formulas()->MissFormula(FloorOfStat(Scaled(Miss_Constant, Miss_Ratio))); }
float Hero::GetBlockRate() const { return Sum(BlockRate_Constant); }
float Hero::GetDefend() const { return Formulas()->DefendFormula(Sum(Defend)); }
float Hero::GetVulnerable() const { return Formulas()->VulnerableFormula(Sum(Vulnerable)); }
float Hero::GetWeakAtk() const { return Formulas()->WeakAtkFormula(Sum(WeakAtk)); }
float Hero::GetPoisonDamage() const { return FloorOfStat(Scaled(Poison_Constant, Poison_Ratio)); }
// Returns what is left after the discount, not the discount itself: a sum of 0.2 gives 0.8.
float Hero::GetShopDiscountRatio() const { return 1.f - Sum(ShopDiscountRatio); }
float Hero::GetCoinMagnetRange() const { return defaultCoinMagnetRange * (1.f + Sum(CoinMagnetRange)); }
bool Hero::IsInvincible() const { return Sum(Invincible) > 0.f; }
float Hero::E_firstStrike() const { return Sum(FirstStrike); }
float Hero::E_weakStrike() const { return Sum(WeakStrike); }
float Hero::E_sideStrikeDamage() const { return Sum(EffectType::SideStrike); }
float Hero::E_areaAttackDamage() const { return Sum(AreaAttack); }
float Hero::E_waveAttackDamage() const { return Sum(WaveAttack); }

// The formula takes the attack as well as the crit level, so a change of attack can move the crit
// rate too.
float Hero::GetCritRate() const {
  const float level = FloorOfStat(Scaled(CritRate_Constant, CritRate_Ratio));
  return Formulas()->CritRateFormula(level, static_cast<float>(GetAtk()));
}

void Hero::ResetAccumulatedDamage(float nodeUnitHP) {
  accumulatedDamage = 0.f;
  unitHP = nodeUnitHP;
}

void Hero::OnHpChange() {
  const float percent = GetHpRatio() * 100.f;
  for (const int threshold : kHpConditionRange) {
    // HP exactly on the threshold counts as "at least". One of the two codes is raised per
    // threshold at each change, whether or not the side has switched.
    const int code = percent >= static_cast<float>(threshold) ? kHpAtLeastCode : kHpBelowCode;
    Raise(static_cast<ActiveCondition>(code + threshold));
  }
  // At full HP the counter is parked far below zero. The first change below full lifts it to 0, so
  // a whole interval passes before the next tick, while a counter already running keeps its
  // progress.
  recoverCounter = percent >= 100.f ? kRecoverOff : std::max(recoverCounter, 0.f);
}

void Hero::Recover(float deltaTime) {
  const float duration = GlobalGameSetting::Instance().heroRecoverDuration;
  recoverCounter += deltaTime;
  if (recoverCounter <= duration) return;
  // Subtracting, not zeroing, carries the excess over: 5.1 s against an interval of 5 leaves 0.1
  // for the next tick.
  recoverCounter -= duration;

  const float maxHp = GetHp();
  const float amount = duration * static_cast<float>(GetRecover());
  // Must be read before the clamp, which could fill the HP and make this tick look like one that
  // changed nothing.
  const bool wasFull = hpCurrent >= maxHp;
  hpCurrent = Clamp(hpCurrent + amount, 0.f, maxHp);
  if (wasFull) return;
  OnHpChange();
  if (RoundToInt(amount) != 0) ShowHeal(GetTransform().Position(), amount, amount / maxHp);
}

void Hero::Heal(float hp, Vec3 pos) {
  Raise(ActiveCondition::OnOwnerBeforeHeal);
  // HP stops at the maximum, but the text below shows the requested amount even when less was
  // missing.
  hpCurrent = Clamp(hpCurrent + hp, 0.f, GetHp());
  OnHpChange();
  ShowHeal(pos, hp, hp / (GetHp() * kLargestNumberShare));
  PlayHealFlashAnimation();
  AudioController::Instance().PlayOneShot(AudioDefine::Events::Action_HealthIncrease);
  Raise(ActiveCondition::OnOwnerAfterHeal);
}

void Hero::HealToFull(Vec3 pos) {
  const float missing = GetHp() - hpCurrent;
  // At exactly full HP nothing happens, so no heal effects, text or sound are set off.
  if (missing != 0.f) Heal(missing, pos);
}

void Hero::SetNearDeath() {
  // Cleared before the effects are raised, so that they already find the near-death chance spent.
  isNearDeathAvailable = false;
  hpCurrent = 1.f;
  AudioController::Instance().PlayOneShot(AudioDefine::Events::Action_HealthLowWarn);
  AudioController::Instance().SetMusicParmeter(kNearDeathMusic);
  Raise(ActiveCondition::OnOwnerTriggerNearDeath);
}

}  // namespace lf
