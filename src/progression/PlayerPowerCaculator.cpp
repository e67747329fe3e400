/*
 * Turns hero and monster stats into one power number, and the meditation points of the owned
 * stones into a suggested chapter. The weights and the level formula come from the
 * FormulaParameterData asset, while the chapter steps use a constant of ten levels per area.
 */
#include "progression/PlayerPowerCaculator.h"

#include "data/FormulaParameterData.h"
#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "progression/stones/StoneSystem.h"

namespace lf {
namespace {

constexpr float kMeditationLevelsPerArea = 10.f;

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
  // The weights are divisors: doubling e_atk halves what attack adds to the total.
  return TotalPower(atk / formula->e_atk + crit / formula->e_crit, hp / formula->e_hp + rec / formula->e_recover);
}

float PlayerPowerCaculator::GetMonsterTotalPower(float atk, float hp) {
  const auto formula = Formula();
  // A monster's life fills the damage term and its attack the life term, so the log line shows
  // them in those places.
  return TotalPower(formula->e_crit * hp / formula->e_atk, atk / formula->e_hp / formula->monsterAtkRatio);
}

int PlayerPowerCaculator::GetPlayerMeditationLevel() {
  int points = 0;
  for (const auto& stone : StoneSystem::Instance().GetAllOwnedStones())
    points += stone->GetCurrentLevelMeditationPoint();
  return Formula()->GetMeditationItemLevelFormula(points);
}

float PlayerPowerCaculator::GetChapterMeditationLevel(int area) { return area * kMeditationLevelsPerArea; }

std::string PlayerPowerCaculator::GetFirstChapterFromArea(int area) { return fmt::format("CH{:02}_01", area); }

std::string PlayerPowerCaculator::GetChapterIDByPower(float meditationLevel) {
  // Rounds down to the area whose starting level has been reached: level 37 gives 3.7, then area 3
  // and "CH03_01".
  return GetFirstChapterFromArea(FloorToInt(meditationLevel / kMeditationLevelsPerArea));
}

std::string PlayerPowerCaculator::GetCurrentSupposeChapter() { return GetChapterIDByPower(GetPlayerMeditationLevel()); }

}  // namespace lf
