// Turns effect levels into combat rates, and meditation points into item levels.
#pragma once

#include "engine/assets/Asset.h"

namespace lf {

class FormulaParameterData : public Asset {
 public:
  // How much of each stat is worth one point of power. All five are divisors.
  float e_atk = 0.f;
  float e_crit = 0.f;
  float e_hp = 0.f;
  float e_recover = 0.f;
  float monsterAtkRatio = 0.f;

  static void Describe(Type<FormulaParameterData>& t);

  // Every rate is 0 at level 0.
  float CritRateFormula(float effectLevel, float atk) const;
  float MissFormula(float effectLevel) const;
  float DefendFormula(float effectLevel) const;
  // These two are the same at every other level.
  float VulnerableFormula(float effectLevel) const;
  float WeakAtkFormula(float effectLevel) const;

  // Levels 1 to 200. Throws for points outside 0 to 999999.
  int GetMeditationItemLevelFormula(int meditationPoint) const;

  // For developers: logs the power estimates of a sample hero and monster.
  void PowerTest() const;
};

}  // namespace lf
