// The monthly pass: once bought, it pays gems on each day that the player comes. A missed day is not paid later.
// All dates are local midnights.
#pragma once

#include "engine/core/DateTime.h"
#include "foundation/SceneSingleton.h"

namespace lf {

class MonthPrizeSystem : public SceneSingleton<MonthPrizeSystem> {
 public:
  static constexpr int prizeAmount = 100;
  static constexpr int availableDays = 29;
  static constexpr int kDaysShown = 30;

  DateTime startDate;
  DateTime endDate;  // the first day without a prize
  DateTime lastPrizeDate;
  // Set by the dialog or by the claim; CheckShowDialog waits for it.
  bool isDialogShowFinish = false;

  static void Describe(Type<MonthPrizeSystem>& t);
  void Init();

  // A pass that is running starts over.
  void EnableMonthyPrize();
  bool IsMonthyAvailable() const { return GetLeftTime() > TimeSpan(); }
  TimeSpan GetLeftTime() const;
  // 1 on the day of the purchase.
  int GetDayCount() const { return kDaysShown - GetLeftTime().Days(); }

  // Whether today's prize is due.
  bool CheckPrize() const;
  int CurrentPrizeAmount() const { return prizeAmount; }
  void GetPrize();
  // Shows the dialog when the prize is due, and waits until it has finished.
  Routine CheckShowDialog();
};

}  // namespace lf
