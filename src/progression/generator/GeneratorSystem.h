// The star-dust generator. It fills evenly over a cycle, also while the game is closed, and then stands until it is
// collected. All that is kept of a cycle is the time at which it began.
#pragma once

#include "economy/prizes/Prize.h"
#include "engine/core/DateTime.h"
#include "engine/core/Event.h"
#include "foundation/SceneSingleton.h"

namespace lf {

class GeneratorSystem : public SceneSingleton<GeneratorSystem> {
 public:
  static constexpr int GeneratorSystemNotificationId = 4983158;

  // After a collection and after a level-up.
  Event<> OnRefreshView;

  static void Describe(Type<GeneratorSystem>& t);

  // The first cycle starts when home is next shown with the generator unlocked.
  void Init();

  bool IsGeneratorRunning() const { return StartCountDownTime != kNotRunning; }
  static bool IsGeneratorUnlocked();

  // In seconds. A generator that is unlocked but has not been started counts as full.
  int PassedTime() const;
  int CurrentMaxDuration() const;
  // From 0 to 1.
  float CurrentProgress() const;
  bool IsGeneratorFull() const { return PassedTime() >= CurrentMaxDuration(); }
  // What has accrued so far, without the kinds that have not reached 1.
  std::vector<CurrencyUsageData> CurrentNormalizedPrize() const;
  bool IsGeneratorReadyForClaim() const { return IsGeneratorUnlocked() && !CurrentNormalizedPrize().empty(); }

  // From 0.
  int CurrentLevel() const { return level; }
  bool IsLevelMax() const;
  const std::vector<CurrencyUsageData>& GetCurrentLevelPrize() const;
  // The first part of the next level's price.
  CurrencyUsageData currentUpgradeData() const;
  bool IsLevelUpAvailable() const;

  // Grants what has accrued and starts a new cycle. `OnComplete` is called when the reward page has gone.
  std::vector<PrizeResult> Collect(bool isDouble, Callback<> OnComplete);
  // Drops what has accrued, and takes the price even at the last level: ask IsLevelUpAvailable first.
  bool LevelUp();
  void ResetProgress();
  void ResetProgress(int startCountDownTime);

  std::string GetPassedTimeTextFormated(bool isContainRatio) const;
  std::string RemainTimeFormated() const;
  // The first `maxUnit` units that are not 0: "1d 5m ".
  static std::string GetFormattedTime(TimeSpan remain, int maxUnit);

  // Opens the dialog of a full generator, once in a process, and ends when it is closed.
  Routine ShowPrompt();
  void Report() const;

 private:
  static constexpr int kNotRunning = -1;

  std::string PercentText() const;

  int StartCountDownTime = kNotRunning;  // a GlobalTimer stamp
  int level = 0;
};

}  // namespace lf
