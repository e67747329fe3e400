// Counts the player's actions towards the normal, daily and weekly missions. Whoever sees an action reports it:
//
//   AchievementSystem::Instance().UpdateAchievement(AchievementType::MonsterKill, 1,
//                                                   AchievementProgressUpdateType::Addtive);
#pragma once

#include <memory>
#include <vector>

#include "foundation/SceneSingleton.h"
#include "progression/achievements/AchievementType.h"
#include "screens/run_and_progress/missions/NoticeBoardType.h"

namespace lf {

class Achievement;
class AchievementStatus;

class AchievementSystem : public SceneSingleton<AchievementSystem> {
 public:
  using AchievementProgressUpdateType = lf::AchievementProgressUpdateType;
  using Lines = std::vector<std::shared_ptr<lf::Achievement>>;
  LF_NESTED_ENUM(AchievementResetType, Event, Daily, Achievement, Weelky);

  AchievementSystem();
  ~AchievementSystem() override;

  // Until then the sets are empty. From then on every change of page checks them.
  void Init();
  // Also starts the completed daily lines over, if a new day has come.
  void StartAchievements();

  void UpdateAchievement(AchievementType type, int value, AchievementProgressUpdateType updateType);
  // Steps that have reached their target begin to wait for their reward.
  void CheckAchievement();
  // True if it opened the reward page. A prize of currencies flies from `start` instead, and gives false.
  bool GetAchievementReward(const std::string& id, AchievementResetType type, Vec3 start);
  static AchievementResetType NoticeBoardTypeToAchievementResetType(NoticeBoardType type);

  const Lines& GetAchievements() const;
  const Lines& GetDailyAchievements() const;
  const Lines& GetWeeklyAchievements() const;
  const Lines& GetAlreadyAchievements() const;
  const Lines& GetAlreadyDailyAchievements() const;
  const Lines& GetAlreadyWeeklyAchievements() const;

  bool IsAchievementWaitForReward() const;
  bool IsAchievementDailyWaitForReward() const;
  bool IsAchievementWeeklyWaitForReward() const;

 private:
  AchievementStatus& SetOf(AchievementResetType type) const;

  // Behind pointers, so that the many who only report need not know them.
  std::unique_ptr<AchievementStatus> achievementStatus;
  std::unique_ptr<AchievementStatus> achievementDailyStatus;
  std::unique_ptr<AchievementStatus> achievementWeeklyStatus;
};

}  // namespace lf
