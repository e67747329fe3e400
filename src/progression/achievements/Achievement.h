// The player's progress along one mission line, and the three sets that hold such lines.
#pragma once

#include <optional>

#include "economy/prizes/FixedPrizes.h"
#include "engine/core/DateTime.h"
#include "progression/achievements/AchievementSetting.h"

namespace lf {

class Achievement {
 public:
  // Stored by value. The board lists lines in this order.
  LF_NESTED_ENUM(AchievementProgressStatus, WaitingForStepReward, Active, StepRewared, FullComplete);

  std::string Id;
  AchievementProgressStatus achievementProgressStatus = AchievementProgressStatus::Active;
  int groupProgress = 0;  // the index of the current step
  int progressValue = 0;
  std::shared_ptr<AchievementGroup> achievementGroup;

  static void Describe(Type<Achievement>& t);

  // Null past the last step.
  const AchievementChild* achievementChild() const;
  bool IsWaiting() const { return achievementProgressStatus == AchievementProgressStatus::WaitingForStepReward; }
  bool IsComplete() const { return achievementProgressStatus == AchievementProgressStatus::FullComplete; }
  // The progress and the current step's target. Past the last step there is nothing left to reach.
  std::pair<int, int> GetAchievementProgress() const;

  void UpdateAchievement(AchievementType type, int value, AchievementProgressUpdateType updateType);
  // Counting alone completes no step; this does.
  void CheckAchievement();
  void SetpComplete();
  // Leaves the status as it is.
  void ResetProgress();

  // Grants the waiting step's prize and moves on. Nothing unless a step is waiting.
  std::optional<GrantedPrizes> Reward();

 private:
  GrantedPrizes GetPrize() const;
};

// The normal set, which never starts over.
class AchievementStatus {
 public:
  using Lines = std::vector<std::shared_ptr<Achievement>>;

  std::vector<std::string> alreadyCompleteAchievementId;
  Lines currentActiveAchievement;
  Lines alreadyCompleteAchievement;

  virtual ~AchievementStatus() = default;
  static void Describe(Type<AchievementStatus>& t);

  // Loads the lines that are not yet listed. May be repeated.
  virtual void StartAchievement(const AchievementSetting::Groups& achievementDetail);

  // Null unless the line is active.
  std::shared_ptr<Achievement> GetAchievement(const std::string& id) const;
  bool IsWaitForReward() const;

  void UpdateAchievement(AchievementType type, int value, AchievementProgressUpdateType updateType);
  void CheckAchievement();
  // True if it opened the reward page. A prize of currencies flies from `start` instead, and gives false.
  bool RewardAchievement(const std::string& id, Vec3 start);

 protected:
  void ListLines(const AchievementSetting::Groups& groups, bool restartCompleted);
};

// A set whose completed lines start over once `daysToReset` days lie between two of its starts.
class RecurringAchievementStatus : public AchievementStatus {
 public:
  DateTime lastStartDate;

  static void Describe(Type<RecurringAchievementStatus>& t);

  void StartAchievement(const AchievementSetting::Groups& achievementDetail) override;

 protected:
  explicit RecurringAchievementStatus(int daysToReset);

 private:
  int daysToReset;
};

class AchievementDailyStatus : public RecurringAchievementStatus {
 public:
  AchievementDailyStatus() : RecurringAchievementStatus(1) {}
};

class AchievementWeeklyStatus : public RecurringAchievementStatus {
 public:
  AchievementWeeklyStatus() : RecurringAchievementStatus(8) {}
};

}  // namespace lf
