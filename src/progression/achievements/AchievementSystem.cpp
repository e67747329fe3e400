/*
 * Keeps the normal, daily and weekly sets of mission lines and passes reports, checks and starts
 * on to all three. A report changes progress, a later check turns a reached target into a waiting
 * reward, and a claim then goes to the one set that the caller names. Init loads the saved sets
 * before it starts them, and hooks the check to page changes.
 */
#include "progression/achievements/AchievementSystem.h"

#include "persistence/PrefsMapper.h"
#include "progression/achievements/Achievement.h"
#include "view/ViewController.h"
#include "view/kit/UI_Notify.h"

namespace lf {
namespace {
const RegisterTypes<AchievementSystem> registered;
using Lines = AchievementSystem::Lines;
}  // namespace

AchievementSystem::AchievementSystem()
    : achievementStatus(std::make_unique<AchievementStatus>()),
      achievementDailyStatus(std::make_unique<AchievementDailyStatus>()),
      achievementWeeklyStatus(std::make_unique<AchievementWeeklyStatus>()) {}

AchievementSystem::~AchievementSystem() = default;

void AchievementSystem::Init() {
  PrefsMapper::Load(*achievementStatus, *achievementDailyStatus, *achievementWeeklyStatus);
  for (AchievementStatus* set : {achievementDailyStatus.get(), achievementWeeklyStatus.get()}) {
    // Must stand between the load and the start: it needs the saved record, and has to act before
    // the first start. The cast is unchecked and relies on the constructor, which puts recurring
    // sets behind these two pointers.
    static_cast<RecurringAchievementStatus*>(set)->BringBackStartedOverAhead();
  }
  StartAchievements();
  // Without a view controller no hook is made, and checks come only from direct calls.
  if (ViewController* pages = ViewController::Existing()) {
    pages->OnViewPageChange.Add(this, [this](const auto&) { CheckAchievement(); });
  }
}

void AchievementSystem::StartAchievements() {
  const AchievementSetting& setting = AchievementSetting::Instance();
  achievementStatus->StartAchievement(setting.achievements);
  achievementDailyStatus->StartAchievement(setting.dailyAchievements);
  achievementWeeklyStatus->StartAchievement(setting.weeklyAchievements);
}

void AchievementSystem::UpdateAchievement(AchievementType type, int value, AchievementProgressUpdateType updateType) {
  achievementStatus->UpdateAchievement(type, value, updateType);
  achievementDailyStatus->UpdateAchievement(type, value, updateType);
  achievementWeeklyStatus->UpdateAchievement(type, value, updateType);
}

void AchievementSystem::CheckAchievement() {
  achievementStatus->CheckAchievement();
  achievementDailyStatus->CheckAchievement();
  achievementWeeklyStatus->CheckAchievement();
}

AchievementStatus& AchievementSystem::SetOf(AchievementResetType type) const {
  switch (type) {
    case AchievementResetType::Daily: return *achievementDailyStatus;
    case AchievementResetType::Achievement: return *achievementStatus;
    // Takes Event as well as Weelky. A notice board that is neither Achievement nor Daily maps to
    // Event, so its claims end here, in the weekly set.
    default: return *achievementWeeklyStatus;
  }
}

bool AchievementSystem::GetAchievementReward(const std::string& id, AchievementResetType type, Vec3 start) {
  const bool isPageShown = SetOf(type).RewardAchievement(id, start);
  // Runs whatever the claim gave. Repeating a start is allowed, and a claim made after a new day
  // has come also starts completed daily lines over. The refresh follows, so that it sees the sets
  // after both changes.
  StartAchievements();
  UI_Notify::Refresh();
  return isPageShown;
}

AchievementSystem::AchievementResetType AchievementSystem::NoticeBoardTypeToAchievementResetType(NoticeBoardType type) {
  switch (type) {
    case NoticeBoardType::Achievement: return AchievementResetType::Achievement;
    case NoticeBoardType::Daily: return AchievementResetType::Daily;
    default: return AchievementResetType::Event;
  }
}

// These getters give the set's own list, not a copy: later changes to the set show through a
// reference already held.
const Lines& AchievementSystem::GetAchievements() const { return achievementStatus->currentActiveAchievement; }
const Lines& AchievementSystem::GetDailyAchievements() const {
  return achievementDailyStatus->currentActiveAchievement;
}
const Lines& AchievementSystem::GetWeeklyAchievements() const {
  return achievementWeeklyStatus->currentActiveAchievement;
}
const Lines& AchievementSystem::GetAlreadyAchievements() const { return achievementStatus->alreadyCompleteAchievement; }
const Lines& AchievementSystem::GetAlreadyDailyAchievements() const {
  return achievementDailyStatus->alreadyCompleteAchievement;
}
const Lines& AchievementSystem::GetAlreadyWeeklyAchievements() const {
  return achievementWeeklyStatus->alreadyCompleteAchievement;
}

bool AchievementSystem::IsAchievementWaitForReward() const { return achievementStatus->IsWaitForReward(); }
bool AchievementSystem::IsAchievementDailyWaitForReward() const { return achievementDailyStatus->IsWaitForReward(); }
bool AchievementSystem::IsAchievementWeeklyWaitForReward() const { return achievementWeeklyStatus->IsWaitForReward(); }

}  // namespace lf
