// The store that takes real money.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Enum.h"
#include "engine/core/Event.h"
#include "platform/StoreProduct.h"

namespace lf {

LF_ENUM(ProductType, Consumable, NonConsumable, Subscription);
LF_ENUM(InitializationFailureReason, PurchasingUnavailable, NoProductsAvailable);
LF_ENUM(PurchaseFailureReason, PurchasingUnavailable, ProductUnavailable, UserCancelled, PaymentDeclined);

// A pending purchase is delivered again at each start, until it is confirmed.
enum class PurchaseProcessingResult { Complete, Pending };

struct ProductDefinition {
  std::string id;
  ProductType type = ProductType::Consumable;
  // A real store has its own titles and prices.
  std::string titleTerm;
  double priceInDollars = 0;
};

class IPurchaseListener {
 public:
  virtual ~IPurchaseListener() = default;
  virtual void OnInitialized() = 0;
  virtual void OnInitializeFailed(InitializationFailureReason error) = 0;
  // The player has paid, perhaps before this start.
  virtual PurchaseProcessingResult ProcessPurchase(const StoreProduct& product) = 0;
  virtual void OnPurchaseFailed(const std::string& productId, PurchaseFailureReason reason) = 0;
  // The purchase waits for somebody's approval.
  virtual void OnDeferred(const StoreProduct& product) = 0;
};

class PurchaseService {
 public:
  static std::unique_ptr<PurchaseService> Create();
  virtual ~PurchaseService() = default;

  virtual void Initialize(std::vector<ProductDefinition> products, Ref<IPurchaseListener> listener) = 0;
  // Null for a product that is not on sale.
  virtual const StoreProduct* FindProduct(const std::string& id) const = 0;
  virtual void InitiatePurchase(const std::string& productId) = 0;
  // Ends a purchase delivered as pending: the store will not deliver it again.
  virtual void ConfirmPendingPurchase(const StoreProduct& purchase) = 0;
  // False where the store cannot restore purchases; `onRestored` is then not called.
  virtual bool RestoreTransactions(Callback<bool> onRestored) = 0;
};

}  // namespace lf
