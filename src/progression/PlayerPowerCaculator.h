// Estimates how strong a hero or a monster is, as one number weighted by FormulaParameterData.
#pragma once

namespace lf {

class PlayerPowerCaculator {
 public:
  static float GetPlayerTotalPower(float atk, float crit, float hp, float rec);
  static float GetMonsterTotalPower(float atk, float hp);
};

}  // namespace lf
