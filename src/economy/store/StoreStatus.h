// What the save remembers of store items and refresh groups. All dates are the device's local ones.
#pragma once

#include <string>

#include "economy/prizes/Prize.h"
#include "engine/core/DateTime.h"
#include "engine/core/Event.h"

namespace lf {

struct StorePrizeCandidates;

// How often a group of items has been drawn anew today.
class RefreshStatus : public Tracked {
 public:
  std::string groupId;
  DateTime nextResetDate;
  int alreadyRefreshTime = 0;
  int limitRefreshTime = 1;
  Event<> OnRefreshComplete;

  static void Describe(Type<RefreshStatus>& t);

  void Setup(int limit);
  bool IsRefreshAvailable() const { return alreadyRefreshTime < limitRefreshTime; }
  // The caller checks that it is available.
  void Refresh();
  void RefreshByAd(Callback<> onComplete);
};

class StoreItemStatus {
 public:
  std::string id;
  bool IsBaught = false;

  static void Describe(Type<StoreItemStatus>& t);
  virtual ~StoreItemStatus() = default;

  virtual void Init() {}
  virtual bool VerifyItemCanBaught() const { return true; }
  void SetProductBaught();
  void Save() const;
};

class TimeBasedStatus : public StoreItemStatus {
 public:
  DateTime nextAvaliableDate;

  static void Describe(Type<TimeBasedStatus>& t);

  bool VerifyItemCanBaught() const override;
  // Negative once it is available.
  TimeSpan GetNextAvaliableLeftTime() const;
  // Counts from the start of today.
  void SetNextAvaliableDate(int everyDaysCycle);
  // Brings a wait that was set while the clock ran ahead back to at most that many days after today.
  void KeepWithinCycle(int everyDaysCycle);
};

// Renewed when it is first loaded on a new day, and whenever its group is refreshed.
class RefreshableItemStatus : public TimeBasedStatus {
 public:
  DateTime lastRefreshDate;
  CurrencyType cachedCurrencyType = CurrencyType::IAP;
  int cachedCurrencyAmount = 0;

  static void Describe(Type<RefreshableItemStatus>& t);

  void Init() override;
  virtual void RefreshItems();
  virtual void DrawItems() {}
};

class MutilTimesItemStatus : public RefreshableItemStatus {
 public:
  int baughtTimes = 0;
  int MaxBaughtTimes = 5;

  static void Describe(Type<MutilTimesItemStatus>& t);

  int LeftBaughtTimes() const { return MaxBaughtTimes - baughtTimes; }
  void AddBuyTimes();
  bool VerifyItemCanBaught() const override;
  void RefreshItems() override;
};

// Today's prize of a slot: a chest if it names one, else the currency.
struct DrawnPrize {
  ChestPrize chestPrize;
  CurrencyUsageData currency{CurrencyType::StarDust, 0};

  bool IsChest() const { return !chestPrize.chestSettingId.empty(); }
};

// A slot whose prize is drawn from the candidates of its entry in StoreSetting.
class DrawnItemStatus : public RefreshableItemStatus {
 public:
  int prizeIndex = -1;

  static void Describe(Type<DrawnItemStatus>& t);

  void DrawItems() override;
  DrawnPrize GetPrize();

 private:
  virtual const StorePrizeCandidates& Candidates() const = 0;
};

class LimitItemStatus : public DrawnItemStatus {
  const StorePrizeCandidates& Candidates() const override;
};

class TokenItemStatus : public DrawnItemStatus {
 public:
  int Price() const;

 private:
  const StorePrizeCandidates& Candidates() const override;
};

}  // namespace lf
