// Joins the game's store items to the store-purchase service. It outlives reloads, as a purchase may.
//
// A paid purchase is granted in the frame that it arrives, with its bought mark and its transaction noted in the save,
// and confirmed to the store only once that write is on disk. Until then the store keeps it and delivers it again at
// the next start, where a transaction that the save already holds is confirmed without being granted again.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/tasks/Routine.h"
#include "platform/PurchaseService.h"

namespace lf {

class Buyable;
class BuyableImplIAP;
class StoreSystem;

class IAPController : public Tracked, public IPurchaseListener {
 public:
  static constexpr const char* Key_FirstPU = "Key_FirstPU";
  // The transactions granted last, joined by ';'.
  static constexpr const char* Key_GrantedTransactions = "Key_IAP_GrantedTransactions";
  static constexpr int kGrantedTransactionsKept = 32;

  // The first call starts the service.
  static IAPController& Instance();
  // Starts it early if the catalogue asks for that, so that prices are known when the store is built.
  static void InitializeIAPControllerOnLoad();
  // Forgets the store and its waiting items, before a reload destroys them.
  static void ClearAllBuyable();
  // All items are registered. Purchases that had to wait for them are delivered once a page is up.
  void OnStoreBuilt(StoreSystem& builtStore);

  // Null until the service is ready.
  PurchaseService* StoreController() const;
  bool HasProductInCatalog(const std::string& productID) const;
  bool IsProductNonConsumeableItem(const std::string& productID) const;
  // Null for an unknown product, and with an error before the service is ready.
  const StoreProduct* GetProduct(const std::string& productID) const;

  // A part that waits for the same product is replaced.
  void AddBuyable(BuyableImplIAP& listener);
  void RemoveBuyable(const BuyableImplIAP& listener);
  void InitiatePurchase(const std::string& productID);
  void Restore();
  void OnTransactionsRestored(bool success);

  void OnInitialized() override;
  void OnInitializeFailed(InitializationFailureReason error) override;
  PurchaseProcessingResult ProcessPurchase(const StoreProduct& product) override;
  void OnPurchaseFailed(const std::string& productId, PurchaseFailureReason reason) override;
  void OnDeferred(const StoreProduct&) override {}

  // The revenue reports of a processed purchase, made before it is granted. A failure is logged and stops nothing.
  static void ReportFirstPurchaseAndRevenue(const StoreProduct& purchase);
  static void ReportPurchaseRevenue(const StoreProduct& purchase);

 private:
  BuyableImplIAP* FindWaiting(const std::string& productId) const;
  // The item that takes a purchase that no payment part waits for, as after a reload: the one that last started one.
  Buyable* FindSeller(const std::string& productId) const;
  // False when nothing could take the purchase: it is then left with the store, to come again at the next start.
  bool Grant(const StoreProduct& product);
  bool WasGranted(const StoreProduct& product) const;
  void NoteGranted(const StoreProduct& product);
  void ConfirmOnceSaved(const StoreProduct& product);
  Routine DeliverPostponed();

  bool purchasingInitialized = false;
  bool initializationComplete = false;
  std::map<std::string, Ref<BuyableImplIAP>> activeImpls;
  std::string lastBuyableId;
  Ref<StoreSystem> store;  // while it can take purchases
  std::vector<StoreProduct> postponed;
};

}  // namespace lf
