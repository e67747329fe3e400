#include "economy/purchase/IAPController.h"

#include "economy/purchase/IAPSetting.h"
#include "economy/store/StoreSystem.h"
#include "economy/store/parts/BuyablePayments.h"
#include "engine/core/Strings.h"
#include "persistence/LocalPrefs.h"
#include "persistence/PrefsMapper.h"
#include "persistence/PrefsProvider.h"
#include "platform/AnalyticsSinks.h"
#include "platform/Platform.h"
#include "screens/store_and_rewards/rewards/RewardViewManager.h"
#include "services/ServiceIds.h"
#include "services/analytics/AnalyticsManager.h"
#include "view/ViewController.h"

namespace lf {
namespace {

constexpr const char* kBigSpenderProduct = "diamond_supergiant";

// The granted marks are kept as one text joined by ";". A store's mark is the store's to choose, and one that held ";"
// would come back from that text as others: delivered again after a kill, its purchase would be granted twice. Such a
// mark is kept with "%3B" for each ";" (and "%25" for each "%"); every other mark is kept as it is, as ever.
std::string KeptMark(const std::string& transaction) {
  if (!Strings::Contains(transaction, ";")) return transaction;
  return Strings::Replace(Strings::Replace(transaction, "%", "%25"), ";", "%3B");
}

const IAPSetting::Catalog& Catalog() { return IAPSetting::Instance().catalog; }

bool Sells(const Buyable* item, const std::string& productId) {
  const auto* payment = item ? item->GetComponent<BuyableImplIAP>() : nullptr;
  return payment && payment->productId == productId;
}

bool CanShowPrizes() {
  const ViewController& pages = ViewController::Instance();
  return !pages.currentViewPage->name.empty() && pages.IsStill() && !RewardViewManager::Instance().isGetRewardWorking;
}

}  // namespace

IAPController& IAPController::Instance() {
  IAPController& instance = PerGame<IAPController>();
  if (!std::exchange(instance.purchasingInitialized, true)) {
    Log::Info("Initializing purchasing");
    Platform::Get<PurchaseService>().Initialize(Catalog().Definitions(), &instance);
  }
  return instance;
}

void IAPController::InitializeIAPControllerOnLoad() {
  if (Catalog().enableAutoInitialization && !Catalog().products.empty()) Instance();
}

void IAPController::ClearAllBuyable() {
  IAPController& instance = PerGame<IAPController>();
  instance.activeImpls.clear();
  instance.store = nullptr;
}

void IAPController::OnStoreBuilt(StoreSystem& builtStore) {
  store = &builtStore;
  StartRoutineFor(store, DeliverPostponed());
}

// One at a time, as the reward pages show one sequence.
Routine IAPController::DeliverPostponed() {
  while (true) {
    co_await Until([this] { return store && !postponed.empty() && CanShowPrizes(); });
    const StoreProduct product = postponed.front();
    postponed.erase(postponed.begin());
    if (Grant(product)) ConfirmOnceSaved(product);
    co_await NextFrame();
  }
}

PurchaseService* IAPController::StoreController() const {
  return initializationComplete ? &Platform::Get<PurchaseService>() : nullptr;
}

bool IAPController::HasProductInCatalog(const std::string& productID) const { return Catalog().Find(productID); }

bool IAPController::IsProductNonConsumeableItem(const std::string& productID) const {
  const IAPSetting::Product* product = Catalog().Find(productID);
  return product && product->type == ProductType::NonConsumable;
}

const StoreProduct* IAPController::GetProduct(const std::string& productID) const {
  if (StoreController() && !productID.empty()) return StoreController()->FindProduct(productID);
  Log::Error("IAPController attempted to get unknown product {}", productID);
  return nullptr;
}

void IAPController::AddBuyable(BuyableImplIAP& listener) {
  lastBuyableId = listener.ItemId();
  activeImpls[listener.productId] = &listener;
}

void IAPController::RemoveBuyable(const BuyableImplIAP& listener) { activeImpls.erase(listener.productId); }

BuyableImplIAP* IAPController::FindWaiting(const std::string& productId) const {
  const auto found = activeImpls.find(productId);
  return found == activeImpls.end() ? nullptr : found->second.Get();
}

Buyable* IAPController::FindSeller(const std::string& productId) const {
  Log::Info("Try to fix losing purchase");
  if (!store) return nullptr;
  if (Buyable* last = store->FindBuyable(lastBuyableId); Sells(last, productId)) return last;
  for (Buyable* item : store->GetAllBuyables()) {
    if (Sells(item, productId)) return item;
  }
  return nullptr;
}

void IAPController::InitiatePurchase(const std::string& productID) {
  if (PrefsMapper::IsAnyHeldBack()) {
    // Refused before the player pays: what it grants might not all be kept.
    Log::Warning("The purchase of {} is refused: some records could not be read at the start", productID);
  } else if (StoreController()) {
    return StoreController()->InitiatePurchase(productID);
  } else {
    Log::Error("Purchase failed because Purchasing was not initialized correctly");
  }
  if (BuyableImplIAP* waiting = FindWaiting(productID))
    return waiting->OnPurchaseFailed(PurchaseFailureReason::PurchasingUnavailable);
  Log::Info("No fit item for {} found.", productID);
}

void IAPController::Restore() {
  const Callback<bool> onRestored(this, [this](bool success) { OnTransactionsRestored(success); });
  if (!Platform::Get<PurchaseService>().RestoreTransactions(onRestored)) {
    Log::Warning("Linux is not a platform on which restoring purchases is supported");
  }
}

void IAPController::OnTransactionsRestored(bool success) {
  Log::Info("Transactions restored: {}", success ? "True" : "False");
}

void IAPController::OnInitialized() {
  initializationComplete = true;
  for (const auto& [productId, waiting] : activeImpls) {
    if (waiting) waiting->UpdatePriceText();
  }
}

void IAPController::OnInitializeFailed(InitializationFailureReason error) {
  Log::Error("Purchasing failed to initialize. Reason: {}", error);
}

// Always pending: the store hears that a purchase is complete only once the save holds what it gave.
PurchaseProcessingResult IAPController::ProcessPurchase(const StoreProduct& product) {
  if (WasGranted(product)) {
    Log::Info("The purchase {} of {} was granted before; it is only confirmed", product.transactionID, product.id);
    ConfirmOnceSaved(product);
  } else if (!FindWaiting(product.id) && !(store && CanShowPrizes())) {
    postponed.push_back(product);
  } else if (Grant(product)) {
    ConfirmOnceSaved(product);
  }
  return PurchaseProcessingResult::Pending;
}

bool IAPController::Grant(const StoreProduct& product) {
  // A game that could not read some records would keep the purchase's bought mark and its transaction without all that
  // it grants, or the other way round: it stays with the store for a game that can keep it all.
  if (PrefsMapper::IsAnyHeldBack()) {
    Log::Warning("The purchase of {} waits at the store: some records could not be read at the start", product.id);
    return false;
  }
  ReportFirstPurchaseAndRevenue(product);
  ReportPurchaseRevenue(product);
  if (product.id == kBigSpenderProduct) {
    AnalyticsManager::Instance().LogUserProperties(AnalysicDefine::Property::BigSpender, "True");
  }
  if (BuyableImplIAP* waiting = FindWaiting(product.id)) {
    waiting->ProcessPurchase();
  } else if (Buyable* seller = FindSeller(product.id)) {
    // Granted here and now, as for a waiting part: the result that the item may still owe for an earlier purchase of
    // the same product is not this one's.
    seller->GrantPaid();
    seller->BuyResult(true);
  } else {
    Log::Error("The purchase of {} was not processed, because no payment part waits for it", product.id);
    return false;
  }
  NoteGranted(product);
  return true;
}

bool IAPController::WasGranted(const StoreProduct& product) const {
  if (product.transactionID.empty()) return false;
  const auto granted = Strings::Split(PrefsProvider::GetString(Key_GrantedTransactions), ';');
  return std::ranges::find(granted, KeptMark(product.transactionID)) != granted.end();
}

void IAPController::NoteGranted(const StoreProduct& product) {
  if (product.transactionID.empty()) return;
  std::vector<std::string> granted = Strings::Split(PrefsProvider::GetString(Key_GrantedTransactions), ';');
  std::erase(granted, "");
  granted.push_back(KeptMark(product.transactionID));
  if (std::ssize(granted) > kGrantedTransactionsKept) granted.erase(granted.begin());
  PrefsProvider::SetString(Key_GrantedTransactions, Strings::Join(granted, ";"));
  PrefsProvider::Save();
}

void IAPController::ConfirmOnceSaved(const StoreProduct& product) {
  LocalPrefs::AfterNextWrite({this, [product] { Platform::Get<PurchaseService>().ConfirmPendingPurchase(product); }});
}

void IAPController::OnPurchaseFailed(const std::string& productId, PurchaseFailureReason reason) {
  if (BuyableImplIAP* waiting = FindWaiting(productId)) return waiting->OnPurchaseFailed(reason);
  Log::Error("The failed purchase of {} was not handled, because no payment part waits for it", productId);
}

void IAPController::ReportFirstPurchaseAndRevenue(const StoreProduct& purchase) {
  try {
    if (PrefsProvider::GetInt(Key_FirstPU, 0) != 0) return;
    PrefsProvider::SetInt(Key_FirstPU, 1);
    AnalyticsManager::Instance().LogUnique_PU();
  } catch (const std::exception& error) {
    Log::Error("Cannot report {} as the first purchase: {}", purchase.id, error.what());
  }
}

void IAPController::ReportPurchaseRevenue(const StoreProduct& purchase) {
  try {
    Platform::Get<Attribution>().ReportTransaction(ServiceIds::AttributionKey(),
                                                   {purchase.id, purchase.isoCurrencyCode, 1, purchase.localizedPrice});
  } catch (const std::exception& error) {
    Log::Error("Cannot report the revenue of {}: {}", purchase.id, error.what());
  }
}

}  // namespace lf
