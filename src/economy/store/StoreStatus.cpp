/*
 * Holds what is saved about store slots and refresh groups: whether a slot is taken, until when it
 * waits, which prize it shows and how often its group was renewed today. Changes are made in
 * memory and then written through PrefsMapper. A daily renewal passes down the class chain: Init
 * compares dates, RefreshItems clears the slot and DrawItems picks a prize. Candidates and token
 * prices are looked up in StoreSetting by the slot's id.
 */
#include "economy/store/StoreStatus.h"

#include "economy/store/Buyable.h"
#include "economy/store/StoreSetting.h"
#include "economy/store/StoreSystem.h"
#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "persistence/PrefsMapper.h"
#include "persistence/StoredDates.h"
#include "services/ads/AdFactory.h"

namespace lf {
namespace {

const RegisterTypes<RefreshStatus, StoreItemStatus, TimeBasedStatus, MutilTimesItemStatus, LimitItemStatus,
                    TokenItemStatus>
    registered;

template <class Entry>
const Entry& EntryOf(const std::vector<Entry>& entries, const std::string& id) {
  // The result refers into the setting's own list, so it must not be kept beyond a change of that
  // list.
  for (const Entry& entry : entries) {
    if (entry.itemTemplate->template RequireComponent<Buyable>().id == id) return entry;
  }
  Throw("StoreSetting has no slot with the id {}", id);
}

const StoreSetting::TokenItem& TokenEntry(const std::string& id) {
  return EntryOf(StoreSystem::Setting().tokenItemGroup.tokenItems, id);
}

}  // namespace

void RefreshStatus::Describe(Type<RefreshStatus>& t) {
  t.EntityId("groupId", &RefreshStatus::groupId)
      .Stored("nextResetDate", &RefreshStatus::nextResetDate)
      .ComesWithin(TimeSpan::FromDays(1), StoredDateRule::Unit::Day)
      .Stored("alreadyRefreshTime", &RefreshStatus::alreadyRefreshTime)
      .NeverNegative();
}

void RefreshStatus::Setup(int limit) {
  // Set before the early return, because the limit is not stored with the status. With
  // nextResetDate on the 11th, the count stands through the 10th; on the 11th it drops to 0 and
  // the date moves to the 12th.
  limitRefreshTime = limit;
  if (Clock::Today() < nextResetDate) return;
  nextResetDate = Clock::Today().AddDays(1);
  alreadyRefreshTime = 0;
  PrefsMapper::Save(*this);
}

void RefreshStatus::Refresh() {
  // Raised before the event, so a listener that asks IsRefreshAvailable finds this refresh already
  // counted.
  ++alreadyRefreshTime;
  OnRefreshComplete.Invoke();
  PrefsMapper::Save(*this);
}

void RefreshStatus::RefreshByAd(Callback<> onComplete) {
  const auto onFinish = [this, onComplete](RewardResult result) {
    if (result != RewardResult::Success) return;
    Refresh();
    onComplete();
  };
  AdFactory::Instance().ShowRewardedAds({this, onFinish}, {}, "RefreshStore");
}

void StoreItemStatus::Describe(Type<StoreItemStatus>& t) {
  t.EntityId("id", &StoreItemStatus::id).Stored("IsBaught", &StoreItemStatus::IsBaught);
}

void StoreItemStatus::SetProductBaught() {
  IsBaught = true;
  Save();
}

void StoreItemStatus::Save() const { PrefsMapper::Save(*this); }

void TimeBasedStatus::Describe(Type<TimeBasedStatus>& t) {
  t.Base<StoreItemStatus>().Stored("nextAvaliableDate", &TimeBasedStatus::nextAvaliableDate);
}

bool TimeBasedStatus::VerifyItemCanBaught() const { return Clock::Now() > nextAvaliableDate; }

TimeSpan TimeBasedStatus::GetNextAvaliableLeftTime() const { return nextAvaliableDate - Clock::Now(); }

void TimeBasedStatus::SetNextAvaliableDate(int everyDaysCycle) {
  // With a cycle of 1, an item taken at 23:00 is free again an hour later, not after 24 hours.
  nextAvaliableDate = Clock::Today().AddDays(everyDaysCycle);
  Save();
}

void TimeBasedStatus::KeepWithinCycle(int everyDaysCycle) {
  const DateTime latest = Clock::Today().AddDays(everyDaysCycle);
  const DateTime kept = StoredDates::WithinClock(nextAvaliableDate, latest, "The next day of the store item " + id);
  // An unchanged date needs no write.
  if (kept == nextAvaliableDate) return;
  nextAvaliableDate = kept;
  Save();
}

void RefreshableItemStatus::Describe(Type<RefreshableItemStatus>& t) {
  t.Base<TimeBasedStatus>()
      .Stored("lastRefreshDate", &RefreshableItemStatus::lastRefreshDate)
      .Happened(StoredDateRule::Unit::Day)
      .Stored("cachedCurrencyType", &RefreshableItemStatus::cachedCurrencyType)
      .Stored("cachedCurrencyAmount", &RefreshableItemStatus::cachedCurrencyAmount)
      .NeverNegative();
}

void RefreshableItemStatus::Init() {
  // Compares whole days, so a second load on the same day keeps the slot as it is. The call is
  // virtual and runs the derived class's renewal.
  if (Clock::Today() > lastRefreshDate.Date()) RefreshItems();
}

void RefreshableItemStatus::RefreshItems() {
  // Today means midnight, which Now() has already passed, so the renewed slot can be taken at
  // once. Nothing is saved here: DrawnItemStatus saves in DrawItems, MutilTimesItemStatus in its
  // own RefreshItems.
  nextAvaliableDate = lastRefreshDate = Clock::Today();
  IsBaught = false;
  DrawItems();
}

void MutilTimesItemStatus::Describe(Type<MutilTimesItemStatus>& t) {
  t.Base<RefreshableItemStatus>().Stored("baughtTimes", &MutilTimesItemStatus::baughtTimes).NeverNegative();
}

void MutilTimesItemStatus::AddBuyTimes() {
  ++baughtTimes;
  Save();
}

bool MutilTimesItemStatus::VerifyItemCanBaught() const {
  return TimeBasedStatus::VerifyItemCanBaught() && LeftBaughtTimes() > 0;
}

void MutilTimesItemStatus::RefreshItems() {
  RefreshableItemStatus::RefreshItems();
  baughtTimes = 0;
  Save();
}

void DrawnItemStatus::Describe(Type<DrawnItemStatus>& t) {
  t.Base<RefreshableItemStatus>().Stored("prizeIndex", &DrawnItemStatus::prizeIndex);
}

void DrawnItemStatus::DrawItems() {
  const StorePrizeCandidates& candidates = Candidates();
  if (candidates.Count() == 0) Throw("The store slot {} has no prize to draw", id);
  prizeIndex = Random::Range(0, candidates.Count());
  // One index spans both lists, currencies first: with three currencies, index 2 is the last
  // currency and index 4 is chestPrize[1]. The currency is copied into the save, so GetPrize keeps
  // paying what was drawn even if the setting's amount changes.
  if (prizeIndex < candidates.CurrencyCount()) {
    const CurrencyUsageData pair = candidates.CurrencyAt(prizeIndex);
    cachedCurrencyType = pair.type;
    cachedCurrencyAmount = pair.amount;
  }
  Save();
}

DrawnPrize DrawnItemStatus::GetPrize() {
  const StorePrizeCandidates& candidates = Candidates();
  // Catches a slot that was never drawn (-1) and one whose candidate list has become shorter than
  // its saved index. The redraw saves, which is why this getter is not const.
  if (prizeIndex < 0 || prizeIndex >= candidates.Count()) {
    Log::Info("Array is overflow, re draw");
    DrawItems();
  }
  if (prizeIndex < candidates.CurrencyCount()) return {{}, {cachedCurrencyType, cachedCurrencyAmount}};
  return {candidates.chestPrize[prizeIndex - candidates.CurrencyCount()]};
}

const StorePrizeCandidates& LimitItemStatus::Candidates() const {
  return EntryOf(StoreSystem::Setting().limitItemGroup.limitItems, id);
}

int TokenItemStatus::Price() const { return TokenEntry(id).price; }

const StorePrizeCandidates& TokenItemStatus::Candidates() const { return TokenEntry(id); }

}  // namespace lf
