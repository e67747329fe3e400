#include "data/FormulaParameterData.h"

#include "data/GlobalGameSetting.h"
#include "engine/core/Log.h"
#include "engine/reflect/Type.h"
#include "progression/PlayerPowerCaculator.h"

namespace lf {
namespace {

const RegisterTypes<FormulaParameterData> registered;

constexpr int kMaxItemLevel = 200;
constexpr int kMaxMeditationPoint = 999'999;

// The price of a level is its square over five, rounded, until that meets the line of 20 points a level.
constexpr int MinimumPointOf(int level) { return level < 100 ? (level * level + 2) / 5 : 20 * level; }

float PercentChance(float effectLevel) { return Clamp01(effectLevel * 0.01f); }

}  // namespace

void FormulaParameterData::Describe(Type<FormulaParameterData>& t) {
  t.Field("e_atk", &FormulaParameterData::e_atk)
      .Field("e_crit", &FormulaParameterData::e_crit)
      .Field("e_hp", &FormulaParameterData::e_hp)
      .Field("e_recover", &FormulaParameterData::e_recover)
      .Field("monsterAtkRatio", &FormulaParameterData::monsterAtkRatio);
}

float FormulaParameterData::CritRateFormula(float effectLevel, float atk) const {
  return effectLevel == 0.f ? 0.f : (effectLevel / (e_crit / e_atk) + atk) / atk - 1.f;
}

float FormulaParameterData::MissFormula(float effectLevel) const { return PercentChance(effectLevel); }

float FormulaParameterData::DefendFormula(float effectLevel) const { return PercentChance(effectLevel); }

float FormulaParameterData::VulnerableFormula(float effectLevel) const {
  return effectLevel == 0.f ? 0.f : GlobalGameSetting::Instance().vulnerableRatio;
}

float FormulaParameterData::WeakAtkFormula(float effectLevel) const {
  return effectLevel == 0.f ? 0.f : GlobalGameSetting::Instance().weakAtkRatio;
}

int FormulaParameterData::GetMeditationItemLevelFormula(int meditationPoint) const {
  if (meditationPoint < 0 || meditationPoint > kMaxMeditationPoint) {
    Throw<std::out_of_range>("No item level matches {} meditation points", meditationPoint);
  }
  int level = 1;
  while (level < kMaxItemLevel && MinimumPointOf(level + 1) <= meditationPoint) ++level;
  return level;
}

void FormulaParameterData::PowerTest() const {
  const float player = PlayerPowerCaculator::GetPlayerTotalPower(803.85f, 457.7f, 9750.85f, 1950.4f);
  const float monster = PlayerPowerCaculator::GetMonsterTotalPower(1170.17f, 1490.4f);
  Log::Info("Player : {} - Monster : {} => {}", player, monster, player / monster);
}

}  // namespace lf
