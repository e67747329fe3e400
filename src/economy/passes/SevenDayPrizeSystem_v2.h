// The login calendar: a cycle of seven prize days. One claim catches up all days of the cycle that were missed.
// All dates are local midnights.
#pragma once

#include <vector>

#include "economy/chests/ChestSystem.h"
#include "engine/core/DateTime.h"
#include "foundation/SceneSingleton.h"

namespace lf {

class ContentNode;

struct SevenDayPrizeSystemRecord {
  DateTime cycleStartDate;
  DateTime lastPrizeDate;  // days up to this one are claimed
  bool isSystemStart = false;

  static void Describe(Type<SevenDayPrizeSystemRecord>& t);
};

// The cycle that the last new one replaced, and the day on which it was replaced. A clock that ran ahead may replace a
// cycle that has days left; once the clock has come right, it comes back.
struct SevenDayPrizeReplacedCycle {
  DateTime replacedOn;  // the minimum date while none is kept
  DateTime cycleStartDate;

  static void Describe(Type<SevenDayPrizeReplacedCycle>& t);
};

class SevenDayPrizeSystem_v2 : public SceneSingleton<SevenDayPrizeSystem_v2> {
 public:
  struct DayState {
    MixedPrize prize;
    bool isReceived;
    bool isClaimable;

    bool IsDue() const { return isClaimable && !isReceived; }
  };

  struct Claimed {
    std::vector<PrizeResult> prizes;
    std::vector<ChestResult> chests;
  };

  static constexpr int cycleDuringDays = 7;
  static constexpr int arriveHour = 20;  // of the reminder on a cycle's last day
  static constexpr int kReminderId = 450226979;

  std::vector<MixedPrize> prizes;
  // Set by the dialog; CheckShowDialog waits for it.
  bool isDialogShowFinish = false;

  static void Describe(Type<SevenDayPrizeSystem_v2>& t);
  void OnRead(const ContentNode& node);
  void Init();

  // The tutorial's call; the first cycle begins today.
  void StartSystem();
  bool IsSystemStart() const { return record.isSystemStart; }
  DateTime CycleStartDate() const { return record.cycleStartDate; }
  DateTime CycleEndDate() const { return record.cycleStartDate.AddDays(cycleDuringDays - 1); }
  void StartNewCycle(DateTime startDate);

  bool ShouldGetPrize(DateTime targetDate) const;
  DayState GetPrizeStateByIndex(int index, DateTime targetDate) const;
  // Grants every day that is due.
  Claimed GetPrize(DateTime targetDate);

  // Shows the dialog when there is something to claim, and waits until it has finished.
  Routine CheckShowDialog(DateTime targetDate);

 private:
  void BringBackCycleReplacedAhead();

  SevenDayPrizeSystemRecord record;
};

}  // namespace lf
