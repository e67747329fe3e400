#include "progression/PlayerPowerCaculator.h"

#include "data/FormulaParameterData.h"
#include "engine/assets/Assets.h"
#include "engine/core/Log.h"

namespace lf {
namespace {

std::shared_ptr<FormulaParameterData> Formula() {
  return Assets::Load<FormulaParameterData>("design/FormulaParameterData");
}

float TotalPower(float damage, float life) {
  Log::Info("PlayerDamage:({}) - PlayerLife:({})", damage, life);
  return damage + life;
}

}  // namespace

float PlayerPowerCaculator::GetPlayerTotalPower(float atk, float crit, float hp, float rec) {
  const auto formula = Formula();
  return TotalPower(atk / formula->e_atk + crit / formula->e_crit, hp / formula->e_hp + rec / formula->e_recover);
}

float PlayerPowerCaculator::GetMonsterTotalPower(float atk, float hp) {
  const auto formula = Formula();
  return TotalPower(formula->e_crit * hp / formula->e_atk, atk / formula->e_hp / formula->monsterAtkRatio);
}

}  // namespace lf
