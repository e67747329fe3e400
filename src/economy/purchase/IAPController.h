// Joins the game's store items to the store-purchase service. It outlives reloads, as a purchase may.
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
  Buyable* FindSeller(const std::string& productId) const;
  void Grant(const StoreProduct& product);
  Routine DeliverPostponed();

  bool purchasingInitialized = false;
  bool initializationComplete = false;
  std::map<std::string, Ref<BuyableImplIAP>> activeImpls;
  std::string lastBuyableId;
  Ref<StoreSystem> store;  // while it can take purchases
  std::vector<StoreProduct> postponed;
};

}  // namespace lf
