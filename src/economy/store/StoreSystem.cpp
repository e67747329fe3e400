/*
 * Finds the store's live items by id and hands out their saved statuses. A status is loaded from
 * PrefsMapper at its first request, put into the cache of its type and returned by reference from
 * then on. Refreshable statuses also listen to their group's RefreshStatus, so one group refresh
 * renews the loaded slots of that group. Questions about the bought mark search the caches first
 * and turn to the save only when no loaded status has the id.
 */
#include "economy/store/StoreSystem.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "economy/store/Buyable.h"
#include "economy/store/StoreSetting.h"
#include "economy/store/parts/BuyablePayments.h"
#include "economy/store/parts/BuyablePlugins.h"
#include "engine/assets/Assets.h"
#include "engine/scene/SceneObject.h"
#include "persistence/PrefsMapper.h"
#include "view/ViewController.h"

namespace lf {
namespace {

const RegisterTypes<StoreSystem> registered;

// A pointer into a std::map stays valid while other entries are added, so callers may keep the
// status they get.
template <class Status>
Status* Find(std::map<std::string, Status>& cache, const std::string& id) {
  const auto found = cache.find(id);
  return found == cache.end() ? nullptr : &found->second;
}

template <class Status>
Status& LoadInto(std::map<std::string, Status>& cache, const std::string& id) {
  // An entry that already exists wins over the freshly loaded one, but the load still runs;
  // callers therefore look in the cache first.
  return cache.emplace(id, PrefsMapper::Load<Status>(id)).first->second;
}

// Every item that the store's setting names: its columns, home's hidden group, the packs, the finds and the tokens.
std::vector<const SceneObject*> SettingItems() {
  const StoreSetting& setting = StoreSystem::Setting();
  std::vector<const SceneObject*> items;
  const auto add = [&items](const Ref<SceneObject>& item) {
    // Slots of the setting without an item are skipped, so readers of the list need no null check.
    if (item) items.push_back(&*item);
  };
  for (const StoreSetting::StoreGroup& group : setting.storeGroups) std::ranges::for_each(group.ShopItems, add);
  std::ranges::for_each(setting.invisableStoreGroup.ShopItems, add);
  for (const auto& pack : setting.packItemGroup.packItems) add(pack.itemTemplate);
  for (const auto& find : setting.limitItemGroup.limitItems) add(find.itemTemplate);
  for (const auto& token : setting.tokenItemGroup.tokenItems) add(token.itemTemplate);
  return items;
}

// The days that an item of the store's setting waits once it is taken.
std::optional<int> CycleDays(const std::string& id) {
  for (const SceneObject* item : SettingItems()) {
    const Buyable* buyable = item->GetComponent<Buyable>();
    if (!buyable || buyable->id != id) continue;
    // The plugin's cycle goes before the payment part's when an item has both. An item with
    // neither gives no cycle, and its saved wait is then left alone.
    if (const auto* plugin = item->GetComponent<BuyableTimeBasePlugin>()) return plugin->everyDaysCycle;
    if (const auto* payment = item->GetComponent<BuyableImplCyclic>()) return payment->everyDaysCycle;
  }
  return std::nullopt;
}

}  // namespace

void StoreSystem::Describe(Type<StoreSystem>& t) {
  // Only the list of begun offers is saved with the system; the statuses in the caches save
  // themselves under their own ids.
  t.Stored("limitOfferProvideList", &StoreSystem::limitOfferProvideList);
}

void StoreSystem::Init() {
  // A second call must do nothing: it would load the saved list over the current one and add the
  // page listener again.
  if (std::exchange(isInit, true)) return;
  PrefsMapper::Load(*this);
  // A purchase whose confirmation was taken away must not block the next one.
  ViewController::Instance().OnViewPageChange.Add(this, [this](const ViewController::ViewPageEventArgs&) {
    if (!ViewController::Instance().IsOverPageStateLive(ViewStates::PurchaseConfirm)) isBuying = false;
  });
}

StoreSetting& StoreSystem::Setting() { return *Assets::Load<StoreSetting>("design/StoreSetting"); }

void StoreSystem::AddBuyable(Buyable& buyable) {
  buyables.emplace_back(&buyable);
  // References to destroyed items are dropped at each registration, so the list does not grow as
  // the page is rebuilt. The order of the rest is kept, which FindBuyable needs to meet the newest
  // first.
  std::erase_if(buyables, [](const Ref<Buyable>& item) { return !item; });
}

std::vector<Buyable*> StoreSystem::GetAllBuyables() const {
  std::vector<Buyable*> live;
  for (const Ref<Buyable>& item : buyables) {
    if (item) live.push_back(item.Get());
  }
  return live;
}

// Newest first: a rebuilt slot's predecessor lives until the frame's end.
Buyable* StoreSystem::FindBuyable(const std::string& id) const {
  const auto found = std::find_if(buyables.rbegin(), buyables.rend(),
                                  [&](const Ref<Buyable>& item) { return item && item->id == id; });
  return found == buyables.rend() ? nullptr : found->Get();
}

Buyable* StoreSystem::GetBuyable(const std::string& id) const {
  Buyable* item = FindBuyable(id);
  if (!item) Log::Error("target buyable with id {} not found, make sure you add the buyable in StoreSetting", id);
  return item;
}

std::vector<std::string> StoreSystem::GetAllBuyableId() const {
  std::vector<std::string> ids;
  for (const Buyable* item : GetAllBuyables()) ids.push_back(item->id);
  return ids;
}

bool StoreSystem::GetIsFreeItemAvaliable(const std::vector<std::string>& ids) const {
  return std::ranges::any_of(ids, [this](const std::string& id) {
    const Buyable* item = FindBuyable(id);
    return item && item->GetVerifier() && item->IsAvailable();
  });
}

bool StoreSystem::IsBuyableLimitOffer(const std::string& id) const {
  const Buyable* item = FindBuyable(id);
  return item && item->GetComponent<BuyableLimitOfferPackPlugin>();
}

std::string StoreSystem::GetPriceText(const std::string& id) const {
  const Buyable* item = FindBuyable(id);
  return item ? item->GetBuyableImplement()->GetPriceText() : std::string();
}

StoreItemStatus* StoreSystem::FindLoadedStatus(const std::string& id) {
  // The plain cache comes last. An id may first be asked for its mark alone and later be loaded
  // with its dates; from then on the fuller status answers.
  if (StoreItemStatus* status = Find(timeBasedStatuses, id)) return status;
  if (StoreItemStatus* status = Find(tokenStatuses, id)) return status;
  if (StoreItemStatus* status = Find(limitStatuses, id)) return status;
  return Find(storeStatuses, id);
}

bool StoreSystem::CheckProductIsBaught(const std::string& id) {
  if (const StoreItemStatus* status = FindLoadedStatus(id)) return status->IsBaught;
  // The Exists check keeps ids that were never saved out of the cache; they count as not bought.
  return PrefsMapper::Exists<StoreItemStatus>(id) && LoadInto(storeStatuses, id).IsBaught;
}

void StoreSystem::SetProductBaught(const std::string& id) {
  // Marks the loaded status where there is one, so that its later saves carry the mark too.
  // Otherwise a plain status is loaded, marked and saved.
  StoreItemStatus* status = FindLoadedStatus(id);
  (status ? *status : LoadInto(storeStatuses, id)).SetProductBaught();
}

bool StoreSystem::IsAllProductBaught(const std::vector<std::string>& ids) {
  // An empty list counts as all bought.
  return std::ranges::all_of(ids, [this](const std::string& id) { return CheckProductIsBaught(id); });
}

TimeBasedStatus& StoreSystem::GetTimeBasedItem(const std::string& id) {
  if (TimeBasedStatus* status = Find(timeBasedStatuses, id)) return *status;
  TimeBasedStatus& status = LoadInto(timeBasedStatuses, id);
  // Runs only at the first load, before anyone can read the date.
  KeepWaitWithinCycle(status);
  return status;
}

void StoreSystem::KeepWaitWithinCycle(TimeBasedStatus& status) {
  if (const std::optional<int> days = CycleDays(status.id)) status.KeepWithinCycle(*days);
}

template <class Status>
Status& StoreSystem::GetRefreshable(Cache<Status>& cache, const std::string& id, const std::string& groupName) {
  if (Status* status = Find(cache, id)) return *status;
  Status& status = LoadInto(cache, id);
  // Reached once per id, so each status listens only once. The lambda holds a reference into the
  // cache, whose entries are never erased here. The limit of 1 takes effect only if nobody has
  // asked for this group before.
  GetRefreshStatus(groupName, 1).OnRefreshComplete.Add(this, [&status] { status.RefreshItems(); });
  // Renewal goes before the limit on the wait: a slot renewed today has today's date, while one
  // that is kept may still carry a date too far ahead.
  status.Init();
  KeepWaitWithinCycle(status);
  return status;
}

MutilTimesItemStatus& StoreSystem::GetMutilTimesItem(const std::string& id, int maxBaughtTimes) {
  // Must be asked before GetRefreshable, which inserts the entry. If the first request says 3 and
  // a later one 5, the limit stays 3.
  const bool isFirstRequest = !mutilTimesItemStatus.contains(id);
  MutilTimesItemStatus& status = GetRefreshable(mutilTimesItemStatus, id, "unlockkey");
  if (isFirstRequest) status.MaxBaughtTimes = maxBaughtTimes;
  return status;
}

TokenItemStatus& StoreSystem::GetTokenItem(const std::string& id) { return GetRefreshable(tokenStatuses, id, "token"); }

LimitItemStatus& StoreSystem::GetLimitItem(const std::string& id) {
  return GetRefreshable(limitStatuses, id, kLimitGroup);
}

RefreshStatus& StoreSystem::GetRefreshStatus(const std::string& groupName, int limitTimes) {
  if (RefreshStatus* status = Find(refreshStatuses, groupName)) return *status;
  RefreshStatus& status = LoadInto(refreshStatuses, groupName);
  // Runs at the first request only, so this is where a group's count is set back on a new day.
  status.Setup(limitTimes);
  return status;
}

void StoreSystem::StartProvideLimitOffer(const std::string& id) {
  // Passing this check means that a live item with the offer plugin exists, so the lookups below
  // cannot give null.
  if (!IsBuyableLimitOffer(id)) return Log::Error("Buyable {} is not a LimitOffer", id);
  // The id is listed once however often the offer is started; the plugin's check and the save run
  // each time.
  if (!IsLimitOfferProvides(id)) limitOfferProvideList.push_back(id);
  FindBuyable(id)->GetComponent<BuyableLimitOfferPackPlugin>()->CheckProductNeedsToProvide();
  PrefsMapper::Save(*this);
}

bool StoreSystem::IsLimitOfferProvides(const std::string& id) const {
  return std::ranges::count(limitOfferProvideList, id) > 0;
}

}  // namespace lf
