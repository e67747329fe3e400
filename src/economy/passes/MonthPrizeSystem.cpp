/*
 * Keeps the monthly pass as three stored days and judges everything else against the clock's
 * today. A purchase writes the start and end days, CheckPrize compares them and the last paid day
 * with today, and GetPrize pays and moves the last paid day on. CheckShowDialog opens the dialog
 * and then waits on isDialogShowFinish, which a claim sets through its callback.
 */
#include "economy/passes/MonthPrizeSystem.h"

#include "app/tutorial/TutorialManager.h"
#include "economy/currency/CurrencyManager.h"
#include "economy/prizes/PrizeManager.h"
#include "engine/core/Clock.h"
#include "persistence/PrefsMapper.h"
#include "screens/store_and_rewards/rewards/RewardViewManager.h"
#include "view/ViewController.h"

namespace lf {
namespace {
const RegisterTypes<MonthPrizeSystem> registered;
}

void MonthPrizeSystem::Describe(Type<MonthPrizeSystem>& t) {
  using Unit = StoredDateRule::Unit;
  t.Stored("endDate", &MonthPrizeSystem::endDate)
      .ComesWithin(TimeSpan::FromDays(availableDays), Unit::Day)
      .Stored("startDate", &MonthPrizeSystem::startDate)
      .Happened(Unit::Day)
      .Stored("lastPrizeDate", &MonthPrizeSystem::lastPrizeDate)
      .Happened(Unit::Day);
}

void MonthPrizeSystem::Init() { PrefsMapper::Load(*this); }

void MonthPrizeSystem::EnableMonthyPrize() {
  startDate = Clock::Today();
  // Bought on the 1st, the pass ends on the 30th: 29 days are left, so GetDayCount gives 30 - 29 =
  // 1. On the 30th nothing is left and no prize is due.
  endDate = startDate.AddDays(availableDays);
  PrefsMapper::Save(*this);
}

TimeSpan MonthPrizeSystem::GetLeftTime() const { return endDate - Clock::Today(); }

bool MonthPrizeSystem::CheckPrize() const {
  // The strict comparison allows one prize a day, and none while the clock stands before the last
  // paid day.
  return !PrefsMapper::IsAnyHeldBack() && lastPrizeDate < Clock::Today() && IsMonthyAvailable();
}

void MonthPrizeSystem::GetPrize() {
  const Callback<> finish(this, [this] { isDialogShowFinish = true; });
  // Finishing even when nothing is due releases a CheckShowDialog that is waiting.
  if (!CheckPrize()) return finish();

  const std::vector<PrizeResult> results = {{CurrencyType::IAP, CurrentPrizeAmount()}};
  CurrencyManager::Instance().AddCurrency(results.front().currency, {});
  RewardViewManager::Instance().ShowGetRewardPage(results, {}, finish, PrizeManager::DoubleAction(results),
                                                  AdType::Reward, GetRewardTheme::Double);
  lastPrizeDate = Clock::Today();
  PrefsMapper::Save(*this);
}

Routine MonthPrizeSystem::CheckShowDialog() {
  // Cleared first, since a value left from an earlier dialog would end the wait at once.
  isDialogShowFinish = false;
  if (!CheckPrize() || !TutorialManager::IsLastTutorialFinish()) co_return;
  ViewController::OverlayPageChanger()
      .SetPage(ViewPages::MonthlyPassRewardDialog)
      .SetWaitPreviousPageFinish(true)
      .Show();
  co_await Until([this] { return isDialogShowFinish; });
}

}  // namespace lf
