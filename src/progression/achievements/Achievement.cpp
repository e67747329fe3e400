/*
 * Moves achievements through their steps, pays their prizes and starts the recurring sets over.
 * Game events raise the progress of active lines; a separate check then compares it with the
 * current step and marks the line as waiting for its reward. Claiming pays that step and either
 * advances the line or completes it, which moves it from the active list to the completed one.
 * Lines are stored one by one under their group's name, apart from the status that lists them, so
 * both need saving when a line completes.
 */
#include "progression/achievements/Achievement.h"

#include <algorithm>
#include <utility>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "persistence/PrefsMapper.h"
#include "persistence/StoredDates.h"
#include "progression/achievements/AchievementSystem.h"
#include "screens/store_and_rewards/rewards/RewardViewManager.h"
#include "services/analytics/AnalysicDefine.h"
#include "services/analytics/AnalyticsManager.h"
#include "view/kit/UI_Notify.h"

namespace lf {
namespace {

const RegisterTypes<AchievementStatus, AchievementDailyStatus, AchievementWeeklyStatus, AchievementSetStartedOver>
    registered;

std::shared_ptr<Achievement> FindLine(const AchievementStatus::Lines& lines, const std::string& id) {
  const auto found = std::ranges::find(lines, id, &Achievement::Id);
  return found == lines.end() ? nullptr : *found;
}

void LogClaim(const Achievement& line) {
  using namespace AnalysicDefine::EventParameters;
  AnalyticsManager& analytics = AnalyticsManager::Instance();
  analytics.LogCustomEvent(
      AnalysicDefine::Event::Achievement,
      {{AchievementId, line.Id}, {GroupProgress, line.groupProgress}, {ProgressValue, line.progressValue}});
  analytics.LogAchievement(Format("{}_{}", line.Id, line.groupProgress));
}

}  // namespace

void Achievement::Describe(Type<Achievement>& t) {
  t.EntityId("Id", &Achievement::Id)
      .Stored("achievementProgressStatus", &Achievement::achievementProgressStatus)
      .Stored("groupProgress", &Achievement::groupProgress)
      .Stored("progressValue", &Achievement::progressValue)
      .NeverNegative();
}

// Null when groupProgress points past the last step, for instance at 3 in a group that now has
// three steps. Callers must handle that.
const AchievementChild* Achievement::achievementChild() const {
  const std::vector<AchievementChild>& steps = achievementGroup->childs;
  return groupProgress >= 0 && groupProgress < std::ssize(steps) ? &steps[groupProgress] : nullptr;
}

std::pair<int, int> Achievement::GetAchievementProgress() const {
  const AchievementChild* step = achievementChild();
  // Without a current step the value serves as its own target, so the progress reads as full.
  return {progressValue, step ? step->checkProgressAmount : progressValue};
}

void Achievement::UpdateAchievement(AchievementType type, int value, AchievementProgressUpdateType updateType) {
  // A line that waits for its reward still gathers progress, which then counts toward its next
  // step.
  if (IsComplete() || achievementGroup->achievementType != type) return;
  // From a progress of 5, a value of 3 gives 8 with Addtive, 5 with OverrideIfGreater and 3 with
  // OverrideForce.
  switch (updateType) {
    case AchievementProgressUpdateType::Addtive: progressValue += value; break;
    case AchievementProgressUpdateType::OverrideIfGreater: progressValue = std::max(progressValue, value); break;
    case AchievementProgressUpdateType::OverrideForce: progressValue = value; break;
  }
  PrefsMapper::Save(*this);
}

void Achievement::CheckAchievement() {
  if (achievementProgressStatus != AchievementProgressStatus::Active) return;
  const AchievementChild* step = achievementChild();
  // No step is left to reach, so the line is closed without a prize.
  if (!step) {
    achievementProgressStatus = AchievementProgressStatus::FullComplete;
    PrefsMapper::Save(*this);
  } else if (progressValue >= step->checkProgressAmount) {
    SetpComplete();
  }
}

void Achievement::SetpComplete() {
  // Keeps a step that is already waiting from being counted a second time toward the daily
  // missions.
  if (IsWaiting()) return;
  achievementProgressStatus = AchievementProgressStatus::WaitingForStepReward;
  PrefsMapper::Save(*this);
  // A finished step of a daily line is itself progress for lines of type CompleteDailyMission. The
  // waiting status is set and saved before this call, so if it leads back to this line, the check
  // above ends it.
  if (std::ranges::count(AchievementSetting::Instance().dailyAchievements, achievementGroup) > 0) {
    AchievementSystem::Instance().UpdateAchievement(AchievementType::CompleteDailyMission, 1,
                                                    AchievementProgressUpdateType::Addtive);
  }
}

// Leaves the status alone. ListLines sets it to Active beforehand, so that the save here stores
// both changes together.
void Achievement::ResetProgress() {
  groupProgress = 0;
  progressValue = 0;
  PrefsMapper::Save(*this);
}

std::optional<GrantedPrizes> Achievement::Reward() {
  // No value means that nothing was claimed. That differs from an empty GrantedPrizes, where the
  // claim went through but had nothing to give.
  if (PrefsMapper::IsAnyHeldBack() || !IsWaiting()) return std::nullopt;
  // Has to come before groupProgress moves, because GetPrize pays the step that groupProgress
  // points to.
  GrantedPrizes granted = GetPrize();
  // progressValue is carried over, so the amounts of the steps count from the start of the line.
  // With steps at 10 and 25, a claim at 12 continues at 12 of 25. After the last step
  // groupProgress stays on it.
  if (groupProgress + 1 < std::ssize(achievementGroup->childs)) {
    ++groupProgress;
    achievementProgressStatus = AchievementProgressStatus::Active;
  } else {
    achievementProgressStatus = AchievementProgressStatus::FullComplete;
  }
  PrefsMapper::Save(*this);
  UI_Notify::Refresh();
  return granted;
}

GrantedPrizes Achievement::GetPrize() const {
  // An update may have taken the waiting step out of the design.
  const AchievementChild* step = achievementChild();
  return step ? GrantPrizes(step->currencyPrize, "Achievement", step->chestPrize, Id) : GrantedPrizes{};
}

void AchievementStatus::Describe(Type<AchievementStatus>& t) {
  t.Stored("alreadyCompleteAchievementId", &AchievementStatus::alreadyCompleteAchievementId);
}

void AchievementStatus::StartAchievement(const AchievementSetting::Groups& achievementDetail) {
  ListLines(achievementDetail, false);
}

// Can run repeatedly: a group that is already active is skipped and keeps its progress, and a
// completed line in memory is reused instead of loaded again. With restartCompleted, only
// completed lines go back to the start; unfinished ones continue where they were.
void AchievementStatus::ListLines(const AchievementSetting::Groups& groups, bool restartCompleted) {
  for (const std::shared_ptr<AchievementGroup>& group : groups) {
    if (GetAchievement(group->name)) continue;
    std::shared_ptr<Achievement> line = FindLine(alreadyCompleteAchievement, group->name);
    if (!line) {
      line = std::make_shared<Achievement>(PrefsMapper::Load<Achievement>(group->name));
      line->achievementGroup = group;
      (line->IsComplete() ? alreadyCompleteAchievement : currentActiveAchievement).push_back(line);
    }
    if (restartCompleted && line->IsComplete()) {
      line->achievementProgressStatus = Achievement::AchievementProgressStatus::Active;
      line->ResetProgress();
      std::erase(alreadyCompleteAchievement, line);
      currentActiveAchievement.push_back(line);
    }
  }
}

std::shared_ptr<Achievement> AchievementStatus::GetAchievement(const std::string& id) const {
  return FindLine(currentActiveAchievement, id);
}

bool AchievementStatus::IsWaitForReward() const {
  return std::ranges::any_of(currentActiveAchievement, &Achievement::IsWaiting);
}

void AchievementStatus::UpdateAchievement(AchievementType type, int value, AchievementProgressUpdateType updateType) {
  for (const auto& line : currentActiveAchievement) line->UpdateAchievement(type, value, updateType);
}

void AchievementStatus::CheckAchievement() {
  for (const auto& line : currentActiveAchievement) line->CheckAchievement();
}

// Returns true only when the reward page was opened, which takes a chest. A claim that paid just
// currency also returns false, so false does not mean that the claim failed.
bool AchievementStatus::RewardAchievement(const std::string& id, Vec3 start) {
  const std::shared_ptr<Achievement> line = GetAchievement(id);
  const std::optional<GrantedPrizes> granted = line ? line->Reward() : std::nullopt;
  if (!granted) return false;

  if (line->IsComplete()) {
    // The local pointer keeps the line alive between leaving one list and entering the other.
    std::erase(currentActiveAchievement, line);
    alreadyCompleteAchievement.push_back(line);
    alreadyCompleteAchievementId.push_back(id);
  }
  LogClaim(*line);
  // Reward has saved the line itself; this stores the list of completed ids.
  PrefsMapper::Save(*this);

  RewardViewManager& view = RewardViewManager::Instance();
  if (granted->chests.empty()) {
    if (!granted->currencies.empty()) view.ShowSimpleGetReward(granted->currencies.front(), start);
    return false;
  }
  view.ShowGetRewardPage({}, granted->chests, {}, {}, AdType::Reward);
  return true;
}

// Today is the start for a set without a stored date, so a new player's set is zero days old and
// does not start over.
RecurringAchievementStatus::RecurringAchievementStatus(int daysToReset, std::string_view setName)
    : lastStartDate(Clock::Today()), daysToReset(daysToReset), setName(setName) {}

void AchievementSetStartedOver::Describe(Type<AchievementSetStartedOver>& t) {
  // Its days are read as they stand: a day far ahead of the clock is what shows that the clock ran ahead.
  t.EntityId("set", &AchievementSetStartedOver::set)
      .Stored("startedOn", &AchievementSetStartedOver::startedOn)
      .Stored("lastStartDate", &AchievementSetStartedOver::lastStartDate)
      .Stored("completeIds", &AchievementSetStartedOver::completeIds)
      .Stored("lines", &AchievementSetStartedOver::lines)
      .Stored("steps", &AchievementSetStartedOver::steps)
      .Stored("progress", &AchievementSetStartedOver::progress);
}

void RecurringAchievementStatus::Describe(Type<RecurringAchievementStatus>& t) {
  t.Base<AchievementStatus>()
      .Stored("lastStartDate", &RecurringAchievementStatus::lastStartDate)
      .Happened(StoredDateRule::Unit::Day);
}

void RecurringAchievementStatus::StartAchievement(const AchievementSetting::Groups& achievementDetail) {
  const DateTime today = Clock::Today();
  // Compares whole days, without the time of day. With daysToReset at 1, a start late yesterday is
  // one day ago and starts over, while one earlier today is zero days ago and does not.
  const bool startsOver = (today - lastStartDate.Date()).Days() >= daysToReset;
  AchievementSetStartedOver kept{.set = setName, .startedOn = today, .lastStartDate = lastStartDate};
  if (startsOver) {
    kept.completeIds = std::exchange(alreadyCompleteAchievementId, {});
    // Kept before any line is put back, so that a game stopped in between brings back all of them or none.
    ListLines(achievementDetail, false);
    // The three lists run in parallel: entry i of each belongs to the same line. They must be
    // filled before the restart below, which sets steps and progress to 0.
    for (const auto& line : alreadyCompleteAchievement) {
      kept.lines.push_back(line->Id);
      kept.steps.push_back(line->groupProgress);
      kept.progress.push_back(line->progressValue);
    }
    PrefsMapper::Save(kept);
  }
  ListLines(achievementDetail, startsOver);
  lastStartDate = today;
  PrefsMapper::Save(*this);
}

// Undoes a restart that happened while the clock ran ahead. The lines are changed in storage, not
// in the lists in memory, so this must run before StartAchievement loads them; ListLines would not
// load again a line it already holds.
void RecurringAchievementStatus::BringBackStartedOverAhead() {
  if (!PrefsMapper::Exists<AchievementSetStartedOver>(setName)) return;
  const auto kept = PrefsMapper::Load<AchievementSetStartedOver>(setName);
  if (!StoredDates::WasEndedAhead(kept.startedOn)) return;
  // Overwrites the record with an empty one, so the same restart is not undone twice.
  PrefsMapper::Save(AchievementSetStartedOver{.set = setName});
  // Counts from the start date before the restart. For a daily set last started on the 10th and
  // restarted on a false 15th, a clock now at the 10th gives 0 and the lines come back; at the
  // 12th it gives 2 and they do not.
  const int daysSince = (Clock::Today() - kept.lastStartDate.Date()).Days();
  if (daysSince < 0 || daysSince >= daysToReset) return;  // by the right clock, they would have started over anyway
  // Takes the shortest of the parallel lists, so that a record with uneven lists is not read past
  // its end.
  const size_t count = std::min({kept.lines.size(), kept.steps.size(), kept.progress.size()});
  Log::Warning("The {} missions started over on {}, a day that the clock has not reached: {} completed come back",
               setName, kept.startedOn.ToString("yyyy-MM-dd"), count);
  // Completed again ahead or not, each stays completed for the rest of its day: nothing pays twice.
  for (size_t i = 0; i < count; ++i) {
    auto line = PrefsMapper::Load<Achievement>(kept.lines[i]);
    line.achievementProgressStatus = Achievement::AchievementProgressStatus::FullComplete;
    line.groupProgress = kept.steps[i];
    line.progressValue = kept.progress[i];
    PrefsMapper::Save(line);
  }
  for (const std::string& id : kept.completeIds) {
    // An id may be there already if the line was completed again after the restart, so only absent
    // ones are added.
    if (std::ranges::count(alreadyCompleteAchievementId, id) == 0) alreadyCompleteAchievementId.push_back(id);
  }
  PrefsMapper::Save(*this);
}

}  // namespace lf
