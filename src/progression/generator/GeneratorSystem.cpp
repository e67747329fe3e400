/*
 * Works out what the star-dust generator has made from one stored start stamp and the current
 * time, with no ticking counter. PassedTime is the root of it: progress, prize, fullness and the
 * shown texts all derive from it. Collect and LevelUp act on those values and end the cycle
 * through ResetProgress, which stamps the new start, moves the reminder and saves. Init must run
 * first, as it loads the stored level and stamp and hooks up the start of the first cycle.
 */
#include "progression/generator/GeneratorSystem.h"

#include <algorithm>

#include "app/tutorial/TutorialManager.h"
#include "economy/currency/CurrencyManager.h"
#include "economy/passes/BattlePassSystem.h"
#include "economy/prizes/PrizeManager.h"
#include "engine/core/Clock.h"
#include "engine/core/Strings.h"
#include "engine/text/Localization.h"
#include "foundation/time/GlobalTimer.h"
#include "persistence/PrefsMapper.h"
#include "platform/NotificationScheduler.h"
#include "platform/Platform.h"
#include "progression/achievements/AchievementSystem.h"
#include "progression/generator/GeneratorSetting.h"
#include "screens/store_and_rewards/rewards/RewardViewManager.h"
#include "services/analytics/AnalysicDefine.h"
#include "services/analytics/AnalyticsManager.h"
#include "view/Overlays.h"
#include "view/ViewController.h"
#include "view/ViewPages.h"
#include "view/kit/UI_Notify.h"

namespace lf {
namespace {

const RegisterTypes<GeneratorSystem> registered;

// Applied on top of the accrued share, so it multiplies with the ad factor in Collect: 1.1 times
// 1.5 makes 1.65.
constexpr float kSpecialPassFactor = 1.1f;

// Outlives a reload of the game scene.
struct PromptMemory {
  bool isShowedThisTime = false;
};

const GeneratorSetting& Setting() { return GeneratorSetting::Instance(); }

// The generator must go on running on a device that refuses notifications.
void ScheduleFullNotification(int secondsAhead) try {
  auto& scheduler = Platform::Get<NotificationScheduler>();
  // The reminder of the previous cycle goes by the same id and is cancelled first, or it could
  // announce a full generator after a collection.
  scheduler.Cancel(GeneratorSystem::GeneratorSystemNotificationId);
  scheduler.Schedule({GeneratorSystem::GeneratorSystemNotificationId,
                      Localization::Translate("Stardust/NotificationTitle"),
                      Localization::Translate("Stardust/NotificationConetne"), Clock::Now().AddSeconds(secondsAhead)});
} catch (const std::exception& error) {
  Log::Warning("The reminder of a full generator was not set: {}", error.what());
}

}  // namespace

void GeneratorSystem::Describe(Type<GeneratorSystem>& t) {
  t.Stored("StartCountDownTime", &GeneratorSystem::StartCountDownTime)
      .Happened(StoredDateRule::Unit::Stamp)
      .Stored("level", &GeneratorSystem::level)
      .NeverNegative()
      .AtMostRow([](std::string_view) { return std::optional(Setting().MaxLevel()); });
}

void GeneratorSystem::Init() {
  // The stored stamp has to be in place before the handler below can ask whether the generator is
  // running.
  PrefsMapper::Load(*this);
  ViewController::Instance().OnViewPageChangeStart.Add(this, [this](const auto& change) {
    // Only a change to the home page matters, and only while no cycle has ever been started. Once
    // ResetProgress has stored a stamp, this returns each time.
    if (change.viewPageWillShow->name != ViewPages::Welcome || IsGeneratorRunning() || !IsGeneratorUnlocked()) return;
    ResetProgress();
    Log::Info("ResetProgress Due To Generator need Running");
  });
}

bool GeneratorSystem::IsGeneratorUnlocked() {
  return TutorialManager::IsChpaterPassed(TutorialFlag::Chapter00_03Complete);
}

int GeneratorSystem::PassedTime() const {
  if (!IsGeneratorUnlocked()) return 0;
  // The subtraction is done in 64 bits so that no pair of stamps can overflow it.
  const int64_t passed = int64_t{GlobalTimer::CurrentTimeStamp()} - StartCountDownTime;
  // A clock set back gives 0 and a long absence gives the full cycle. With a cycle of 86400, a
  // start of 1000 and a time of 44200, the result is 43200. The not-running stamp of -1 lies so
  // far back that it comes out as full.
  return static_cast<int>(std::clamp<int64_t>(passed, 0, CurrentMaxDuration()));
}

int GeneratorSystem::CurrentMaxDuration() const { return Setting().MaxDuration(level); }

float GeneratorSystem::CurrentProgress() const {
  // Both sides are made float first, as whole-number division would give 0 until the cycle is
  // full.
  return static_cast<float>(PassedTime()) / static_cast<float>(CurrentMaxDuration());
}

std::vector<CurrencyUsageData> GeneratorSystem::CurrentNormalizedPrize() const {
  std::vector<CurrencyUsageData> accrued;
  for (const CurrencyUsageData& full : GetCurrentLevelPrize()) {
    // Each kind fills at the same pace: a full prize of 100 at progress 0.5 makes a share of 50,
    // or about 55 with the special pass.
    CurrencyUsageData share = full * CurrentProgress();
    if (BattlePassSystem::Instance().specialPass) share = share * kSpecialPassFactor;
    // Kinds with nothing to give yet are left out, so an empty list means there is nothing to
    // claim.
    if (share.amount > 0) accrued.push_back(share);
  }
  return accrued;
}

bool GeneratorSystem::IsLevelMax() const { return level >= Setting().MaxLevel(); }

const std::vector<CurrencyUsageData>& GeneratorSystem::GetCurrentLevelPrize() const {
  return Setting().GetPrizeByLevel(level);
}

CurrencyUsageData GeneratorSystem::currentUpgradeData() const {
  const GeneratorSetting::Amounts& price = Setting().GetUpgradeDateByLevel(level);
  // A level without a price gives a default entry, since front() on an empty list is undefined.
  return price.empty() ? CurrencyUsageData{} : price.front();
}

bool GeneratorSystem::IsLevelUpAvailable() const {
  // This reads the same price row that LevelUp charges, the one of the current level.
  return !IsLevelMax() && CurrencyManager::Instance().VerifyCurrencyEnough(Setting().GetUpgradeDateByLevel(level));
}

std::vector<PrizeResult> GeneratorSystem::Collect(bool isDouble, Callback<> OnComplete) {
  // Nothing is granted while saved data is held back. The cycle goes on, and OnComplete is not
  // called.
  if (PrefsMapper::IsAnyHeldBack()) return {};
  const float factor = isDouble ? Setting().adRatio : 1.f;
  std::vector<PrizeResult> prizes;
  // The prizes are fixed here, before ResetProgress empties the generator. With a ratio of 1.5, an
  // accrued 40 becomes 60.
  for (const CurrencyUsageData& accrued : CurrentNormalizedPrize()) prizes.emplace_back(accrued * factor);

  AchievementSystem::Instance().UpdateAchievement(AchievementType::ClaimGeneratorCollect, 1,
                                                  AchievementProgressUpdateType::Addtive);
  // The currency is added before the page opens, so the grant does not wait for the player to
  // close it.
  CurrencyManager::Instance().BatchAddCurrency(PrizeManager::GetAllCurrencies(prizes), "");
  RewardViewManager::Instance().ShowGetRewardPage(
      prizes, {}, std::move(OnComplete), PrizeManager::DoubleAction(prizes), AdType::Reward,
      isDouble ? GetRewardTheme::Double : GetRewardTheme::Normal, "StarDustDouble", true);
  using namespace AnalysicDefine::EventParameters;
  // This has to be logged before the reset, after which the passed time would read 0 and the
  // generator would no longer be full.
  AnalyticsManager::Instance().LogCustomEvent(AnalysicDefine::Event::StarDust,
                                              {{TotalTime, PassedTime()}, {IsFull, IsGeneratorFull()}});

  // The screens must see the emptied generator, or they would offer it again.
  ResetProgress();
  OnRefreshView.Invoke();
  UI_Notify::Refresh();
  return prizes;
}

bool GeneratorSystem::LevelUp() {
  // Nor would its level be kept: the price would be paid for nothing.
  if (PrefsMapper::IsAnyHeldBack()) return false;
  // The price is looked up before the level changes, since the row of the current level holds the
  // cost of the next.
  const GeneratorSetting::Amounts& price = Setting().GetUpgradeDateByLevel(level);
  if (!CurrencyManager::Instance().VerifyCurrencyEnough(price)) return false;
  CurrencyManager::Instance().BatchConsumeCurrency(price, "");
  // The clamp keeps the level on a row of the table, so at the last level it stays the same.
  level = std::clamp(level + 1, 0, Setting().MaxLevel());
  // The reset follows the level change so that the reminder is set by the new level's duration and
  // the new level is saved with the stamp.
  ResetProgress();
  OnRefreshView.Invoke();
  return true;
}

void GeneratorSystem::ResetProgress() { ResetProgress(GlobalTimer::CurrentTimeStamp()); }

void GeneratorSystem::ResetProgress(int startCountDownTime) {
  StartCountDownTime = startCountDownTime;
  // A failed reminder is caught and logged inside this call, so the save below still takes place.
  ScheduleFullNotification(CurrentMaxDuration());
  PrefsMapper::Save(*this);
}

std::string GeneratorSystem::PercentText() const {
  // The cast cuts off the fraction, so 99.9 shows as 99 and 100 appears only with a full
  // generator.
  return Format(" ({}%)", static_cast<int>(CurrentProgress() * 100.f));
}

std::string GeneratorSystem::GetPassedTimeTextFormated(bool isContainRatio) const {
  const TimeSpan passed = TimeSpan::FromSeconds(PassedTime());
  // Four units allow days down to seconds; without the ratio the text stops after the two largest
  // that are not 0.
  return isContainRatio ? GetFormattedTime(passed, 4) + PercentText() : GetFormattedTime(passed, 2);
}

std::string GeneratorSystem::RemainTimeFormated() const {
  const TimeSpan left = TimeSpan::FromSeconds(CurrentMaxDuration() - PassedTime());
  // The clock counts down while the percentage counts up: 900 seconds into a cycle of 3600, the
  // text is "00:45:00 (25%)".
  return Format("{:02}:{:02}:{:02}", left.Hours(), left.Minutes(), left.Seconds()) + PercentText();
}

// Units of 0 are skipped and do not use up maxUnit. With a maxUnit of 2, 90061 seconds give the
// day and the hour, while 3605 seconds give the hour and the 5 seconds. A span of 0 gives an empty
// text.
std::string GeneratorSystem::GetFormattedTime(TimeSpan remain, int maxUnit) {
  std::string text;
  int written = 0;
  const std::string_view blank = Localization::UnitGap();
  const auto write = [&](int count, const char* term, std::string_view gap) {
    text += std::to_string(count) + Localization::Translate(term);
    text += gap;
    ++written;
  };
  if (remain.Days() > 0) write(remain.Days(), "TimeFormat_Day", blank);
  if (remain.Hours() > 0 && written < maxUnit) write(remain.Hours(), "TimeFormat_Hour", blank);
  if (remain.Minutes() > 0 && written < maxUnit) write(remain.Minutes(), "TimeFormat_Minute", blank);
  // Seconds end the text, so they take no gap after them.
  if (remain.Seconds() > 0 && written < maxUnit) write(remain.Seconds(), "TimeFormat_Second", "");
  return text;
}

Routine GeneratorSystem::ShowPrompt() {
  // The order matters: the flag is set only when the generator is full, so a call made too early
  // does not use up the one prompt.
  if (!IsGeneratorFull() || std::exchange(PerGame<PromptMemory>().isShowedThisTime, true)) co_return;
  // The player may have opened it a moment ago.
  Overlays::Show(ViewPages::CollectorDialog);
  // The page change has to settle first, or the next wait could find the dialog not yet live and
  // end at once.
  co_await Until([] { return ViewController::Instance().IsStill(); });
  co_await Until([] {
    const ViewController& pages = ViewController::Instance();
    // Both must hold: the dialog is gone and its closing transition has finished, so whatever
    // follows the prompt starts on a quiet screen.
    return !pages.IsOverPageLive(ViewPages::CollectorDialog, true) && !pages.IsPageTransition();
  });
}

void GeneratorSystem::Report() const {
  Log::Info("start {}| passed{}| max:{} | ratio:{}", StartCountDownTime, PassedTime(), CurrentMaxDuration(),
            CurrentProgress());
}

}  // namespace lf
