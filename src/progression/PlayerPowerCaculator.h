// Estimates how strong a hero or a monster is, as one number weighted by FormulaParameterData.
#pragma once

#include <string>

namespace lf {

class PlayerPowerCaculator {
 public:
  static float GetPlayerTotalPower(float atk, float crit, float hp, float rec);
  static float GetMonsterTotalPower(float atk, float hp);

  // Each area is meant for ten meditation levels.
  static int GetPlayerMeditationLevel();
  static float GetChapterMeditationLevel(int area);
  static std::string GetFirstChapterFromArea(int area);
  static std::string GetChapterIDByPower(float meditationLevel);
  static std::string GetCurrentSupposeChapter();
};

}  // namespace lf
