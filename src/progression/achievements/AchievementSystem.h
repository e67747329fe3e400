// Counts the player's actions towards the normal, daily and weekly missions.
#pragma once

#include "foundation/SceneSingleton.h"
#include "progression/achievements/AchievementType.h"

namespace lf {

// TODO: the lines, their progress and their rewards.
class AchievementSystem : public SceneSingleton<AchievementSystem> {
 public:
  using AchievementProgressUpdateType = lf::AchievementProgressUpdateType;

  void Init() {}
  bool IsAchievementWaitForReward() const { return false; }
  bool IsAchievementDailyWaitForReward() const { return false; }
  void UpdateAchievement(AchievementType /*type*/, int /*value*/, AchievementProgressUpdateType /*updateType*/) {}
};

}  // namespace lf
