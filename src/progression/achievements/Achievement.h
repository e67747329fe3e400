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

// The completed lines that a set's last start over put back to their first step, as they were, and the day of that
// start. A clock that ran ahead may start the day's (or the week's) lines over while their day still runs; once the
// clock has come right, they come back.
struct AchievementSetStartedOver {
  std::string set;                       // the set's own name: one record each
  DateTime startedOn;                    // the minimum date while none is kept
  DateTime lastStartDate;                // the set's start before that one
  std::vector<std::string> completeIds;  // the set's completed ids then
  std::vector<std::string> lines;        // the lines started over, each with its step and progress
  std::vector<int> steps;
  std::vector<int> progress;

  static void Describe(Type<AchievementSetStartedOver>& t);
};

// A set whose completed lines start over once `daysToReset` days lie between two of its starts.
class RecurringAchievementStatus : public AchievementStatus {
 public:
  DateTime lastStartDate;

  static void Describe(Type<RecurringAchievementStatus>& t);

  void StartAchievement(const AchievementSetting::Groups& achievementDetail) override;
  // Before the first start of a game: brings back the lines that the last start over put back to their first step,
  // when today's clock shows that a clock ahead made it and their day (or week) still runs. Once.
  void BringBackStartedOverAhead();

 protected:
  RecurringAchievementStatus(int daysToReset, std::string_view setName);

 private:
  int daysToReset;
  std::string setName;
};

class AchievementDailyStatus : public RecurringAchievementStatus {
 public:
  AchievementDailyStatus() : RecurringAchievementStatus(1, "Daily") {}
};

class AchievementWeeklyStatus : public RecurringAchievementStatus {
 public:
  AchievementWeeklyStatus() : RecurringAchievementStatus(8, "Weekly") {}
};

}  // namespace lf
