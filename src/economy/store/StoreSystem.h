// The store's memory: the live items by id, what was bought and when, and which limited offers have begun.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "economy/store/StoreStatus.h"
#include "foundation/SceneSingleton.h"

namespace lf {

class Buyable;
class StoreSetting;

class StoreSystem : public SceneSingleton<StoreSystem> {
 public:
  using StoreItemStatus = lf::StoreItemStatus;
  using TimeBasedStatus = lf::TimeBasedStatus;
  using MutilTimesItemStatus = lf::MutilTimesItemStatus;
  using TokenItemStatus = lf::TokenItemStatus;
  using LimitItemStatus = lf::LimitItemStatus;
  using RefreshStatus = lf::RefreshStatus;

  static constexpr const char* kLimitGroup = "limit";

  // See Buyable::IsBuying. It is kept here so that it ends with the items at a reload.
  bool isBuying = false;

  static void Describe(Type<StoreSystem>& t);
  void Init();
  static StoreSetting& Setting();

  // The store page registers every item of StoreSetting, right after the managers' Init.
  void AddBuyable(Buyable& buyable);
  // Both give null for an unknown id; only the first logs an error.
  Buyable* GetBuyable(const std::string& id) const;
  Buyable* FindBuyable(const std::string& id) const;
  std::vector<Buyable*> GetAllBuyables() const;
  std::vector<std::string> GetAllBuyableId() const;
  // Whether one of these items has a rule, and the rule lets it be taken now.
  bool GetIsFreeItemAvaliable(const std::vector<std::string>& ids) const;
  bool IsBuyableLimitOffer(const std::string& id) const;
  // Empty for an unknown item.
  std::string GetPriceText(const std::string& id) const;

  // These answer before Init too: characters are checked first.
  bool CheckProductIsBaught(const std::string& id);
  void SetProductBaught(const std::string& id);
  bool IsAllProductBaught(const std::vector<std::string>& ids);
  bool IsUnlockerPackBought() { return CheckProductIsBaught("feature_chesttoolpack"); }
  bool IsOneMoreKeyPackBought() { return CheckProductIsBaught("feature_chestkey"); }

  // Each is loaded, and checked for a new day, at its first request. Only that request's limit counts.
  TimeBasedStatus& GetTimeBasedItem(const std::string& id);
  MutilTimesItemStatus& GetMutilTimesItem(const std::string& id, int maxBaughtTimes);
  TokenItemStatus& GetTokenItem(const std::string& id);
  LimitItemStatus& GetLimitItem(const std::string& id);
  RefreshStatus& GetRefreshStatus(const std::string& groupName, int limitTimes);

  // Opens the offer's window, unless it was opened before.
  void StartProvideLimitOffer(const std::string& id);
  bool IsLimitOfferProvides(const std::string& id) const;
  void TestLimitOffer(const std::string& id) { StartProvideLimitOffer(id); }

 private:
  template <class Status>
  using Cache = std::map<std::string, Status>;

  template <class Status>
  Status& GetRefreshable(Cache<Status>& cache, const std::string& id, const std::string& groupName);
  // A wait that was set while the clock ran ahead ends at most one cycle of its item after today.
  static void KeepWaitWithinCycle(TimeBasedStatus& status);
  // The loaded status that holds an item's bought mark, or null.
  StoreItemStatus* FindLoadedStatus(const std::string& id);

  bool isInit = false;
  std::vector<std::string> limitOfferProvideList;
  std::vector<Ref<Buyable>> buyables;
  Cache<TimeBasedStatus> timeBasedStatuses;
  Cache<MutilTimesItemStatus> mutilTimesItemStatus;
  Cache<TokenItemStatus> tokenStatuses;
  Cache<LimitItemStatus> limitStatuses;
  Cache<StoreItemStatus> storeStatuses;
  Cache<RefreshStatus> refreshStatuses;
};

}  // namespace lf
