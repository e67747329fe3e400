/*
 * Runs a seven-day cycle from two stored days: the cycle's start and the last claimed day. The
 * state of each day is worked out from these and a target date, so no flag is kept per day.
 * CheckShowDialog starts a new cycle when the old one is over, opens the dialog and waits for its
 * finish flag; GetPrize grants what is due and moves the last claimed day on. The replaced cycle
 * is stored apart, so that Init can bring it back if the clock had run ahead.
 */
#include "economy/passes/SevenDayPrizeSystem_v2.h"

#include "app/tutorial/TutorialManager.h"
#include "economy/currency/CurrencyManager.h"
#include "economy/prizes/PrizeManager.h"
#include "engine/assets/ContentNode.h"
#include "engine/core/Clock.h"
#include "engine/text/Localization.h"
#include "persistence/PrefsMapper.h"
#include "persistence/StoredDates.h"
#include "platform/NotificationScheduler.h"
#include "platform/Platform.h"
#include "screens/store_and_rewards/passes/UI_DailyRewardDialog.h"
#include "view/ViewController.h"

namespace lf {
namespace {

const RegisterTypes<SevenDayPrizeSystem_v2, SevenDayPrizeReplacedCycle> registered;

constexpr const char* kSource = "SevenDayPrize";

// Without a time it only cancels. The prizes go on where a device refuses notifications.
void SetReminder(std::optional<DateTime> time) try {
  auto& scheduler = Platform::Get<NotificationScheduler>();
  // Cancelling comes first in every case, so a new time replaces the old reminder under the same
  // id. An exception from here on is logged below and does not stop the cycle change or the dialog
  // that asked for it.
  scheduler.Cancel(SevenDayPrizeSystem_v2::kReminderId);
  if (!time) return;
  scheduler.Schedule({SevenDayPrizeSystem_v2::kReminderId, Localization::Translate("Mail/broadcast002_Title"),
                      Localization::Translate("Mail/broadcast002_Des"), *time});
} catch (const std::exception& error) {
  Log::Warning("The reminder of the daily prizes was not changed: {}", error.what());
}

}  // namespace

void SevenDayPrizeSystemRecord::Describe(Type<SevenDayPrizeSystemRecord>& t) {
  t.Stored("cycleStartDate", &SevenDayPrizeSystemRecord::cycleStartDate)
      .Happened(StoredDateRule::Unit::Day)
      .Stored("lastPrizeDate", &SevenDayPrizeSystemRecord::lastPrizeDate)
      .Happened(StoredDateRule::Unit::Day)
      .Stored("isSystemStart", &SevenDayPrizeSystemRecord::isSystemStart);
}

void SevenDayPrizeReplacedCycle::Describe(Type<SevenDayPrizeReplacedCycle>& t) {
  // Its days are read as they stand: a day far ahead of the clock is what shows that the clock ran ahead.
  t.Stored("replacedOn", &SevenDayPrizeReplacedCycle::replacedOn)
      .Stored("cycleStartDate", &SevenDayPrizeReplacedCycle::cycleStartDate);
}

void SevenDayPrizeSystem_v2::Describe(Type<SevenDayPrizeSystem_v2>& t) {
  t.Field("prizes", &SevenDayPrizeSystem_v2::prizes);
}

void SevenDayPrizeSystem_v2::OnRead(const ContentNode& node) {
  // GetPrizeStateByIndex reads prizes.at(index) for the indexes 0 to 6, so a shorter list would
  // throw in the middle of a claim.
  if (prizes.size() != cycleDuringDays) node.Fail("needs a prize for each of the seven days");
}

void SevenDayPrizeSystem_v2::Init() {
  record = PrefsMapper::Load<SevenDayPrizeSystemRecord>();
  BringBackCycleReplacedAhead();
}

void SevenDayPrizeSystem_v2::BringBackCycleReplacedAhead() {
  if (!PrefsMapper::ExistsSingle<SevenDayPrizeReplacedCycle>()) return;
  const auto replaced = PrefsMapper::Load<SevenDayPrizeReplacedCycle>();
  // The kept cycle stays stored here, so a later start can judge it again.
  if (!StoredDates::WasEndedAhead(replaced.replacedOn)) return;
  // Emptied before the day check, so a kept cycle is tried once, whether or not today still falls
  // within it.
  PrefsMapper::Save(SevenDayPrizeReplacedCycle{});
  const DateTime today = Clock::Today();
  // A cycle begun on the 1st has its last day on the 7th: on the 5th it goes on, on the 8th it is
  // not brought back.
  const DateTime lastDay = replaced.cycleStartDate.AddDays(cycleDuringDays - 1);
  if (today < replaced.cycleStartDate || today > lastDay) return;  // today belongs to no day of it
  Log::Warning(
      "The daily prizes' cycle was replaced on {}, a day that the clock has not reached: the cycle of {} goes on",
      replaced.replacedOn.ToString("yyyy-MM-dd"), replaced.cycleStartDate.ToString("yyyy-MM-dd"));
  // Only the start day returns. lastPrizeDate stays as it was loaded, so days up to it still count
  // as received.
  record.cycleStartDate = replaced.cycleStartDate;
  PrefsMapper::Save(record);
  // On the last day itself the player is already here, so the reminder is only cancelled.
  SetReminder(today == lastDay ? std::nullopt : std::optional(lastDay.AddHours(arriveHour)));
}

void SevenDayPrizeSystem_v2::StartSystem() {
  record.isSystemStart = true;
  record.cycleStartDate = Clock::Today();
  PrefsMapper::Save(record);
}

void SevenDayPrizeSystem_v2::StartNewCycle(DateTime startDate) {
  // The minimum date means that no cycle has begun, so there is nothing to keep.
  if (record.cycleStartDate != DateTime::MinValue()) {
    // Has to be saved before cycleStartDate is overwritten below. replacedOn takes the clock's
    // day, not startDate, because it is later checked against the clock.
    PrefsMapper::Save(
        SevenDayPrizeReplacedCycle{.replacedOn = Clock::Today(), .cycleStartDate = record.cycleStartDate});
  }
  record.cycleStartDate = startDate;
  PrefsMapper::Save(record);
  // CycleEndDate reads the new start, so this must follow the assignment. A cycle from the 10th
  // reminds on the 16th at 20:00.
  SetReminder(CycleEndDate().AddHours(arriveHour));
}

bool SevenDayPrizeSystem_v2::ShouldGetPrize(DateTime targetDate) const {
  if (PrefsMapper::IsAnyHeldBack()) return false;
  // An earlier target date is only logged here; the comparison at the end then refuses it.
  if (record.lastPrizeDate > targetDate) {
    Log::Error("[SevenDayPrize] 比上次領獎日期還要早(時空旅人？) {} > {}", record.lastPrizeDate.ToString("yyyy/M/d"),
               targetDate.ToString("yyyy/M/d"));
  }
  return record.lastPrizeDate < targetDate;
}

SevenDayPrizeSystem_v2::DayState SevenDayPrizeSystem_v2::GetPrizeStateByIndex(int index, DateTime targetDate) const {
  const DateTime day = record.cycleStartDate.AddDays(index);
  // With a start on the 1st, a last claim on the 2nd and a target of the 4th, indexes 0 and 1 are
  // received, 2 and 3 are due, and 4 is still to come.
  return {prizes.at(index), record.lastPrizeDate >= day, day <= targetDate && targetDate > record.lastPrizeDate};
}

SevenDayPrizeSystem_v2::Claimed SevenDayPrizeSystem_v2::GetPrize(DateTime targetDate) {
  Claimed claimed;
  if (PrefsMapper::IsAnyHeldBack()) return claimed;
  for (int index = 0; index < cycleDuringDays; ++index) {
    const DayState day = GetPrizeStateByIndex(index, targetDate);
    if (!day.IsDue()) continue;
    if (day.prize.IsChest()) {
      claimed.chests.push_back(
          ChestSystem::Instance().OpenChestDirectly(day.prize.chestPrize.chestSettingId, kSource).value());
    } else {
      const std::vector<PrizeResult> results = day.prize.GetPrize();
      CurrencyManager::Instance().BatchAddCurrency(PrizeManager::GetAllCurrencies(results), kSource);
      claimed.prizes.insert(claimed.prizes.end(), results.begin(), results.end());
    }
  }
  // Moved only after the loop: set inside it, the first grant would make targetDate equal to
  // lastPrizeDate and the remaining days would no longer be claimable. The maximum keeps an
  // earlier target from reopening claimed days.
  record.lastPrizeDate = std::max(record.lastPrizeDate, targetDate);
  PrefsMapper::Save(record);
  return claimed;
}

Routine SevenDayPrizeSystem_v2::CheckShowDialog(DateTime targetDate) {
  isDialogShowFinish = false;
  if (!ShouldGetPrize(targetDate) || !TutorialManager::IsLastTutorialFinish()) co_return;
  if (targetDate == CycleEndDate()) SetReminder(std::nullopt);
  // Must come before the dialog, which shows days counted from the cycle's start. With a cycle
  // that ended on the 7th and a visit on the 10th, the 10th becomes the first day, and unclaimed
  // days of the old cycle lapse.
  if (targetDate > CycleEndDate()) StartNewCycle(targetDate);

  // The player may have opened the dialog from its button already; then it is that one that is waited for.
  if (!ViewController::Instance().IsOverPageLive(ViewPages::DailyRewardDialog)) {
    Ref(ViewController::Instance().GetInjectionInstance<UI_DailyRewardDialog>())->SetDate(targetDate);
    ViewController::OverlayPageChanger().SetPage(ViewPages::DailyRewardDialog).SetWaitPreviousPageFinish(true).Show();
  }
  co_await Until([this] { return isDialogShowFinish; });
}

}  // namespace lf
