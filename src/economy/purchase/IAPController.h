// Joins the game's store items to the store-purchase service.
#pragma once

namespace lf {

struct StoreProduct;

// TODO: the catalogue, starting purchases and routing their results to the waiting store item.
class IAPController {
 public:
  // Forgets the store items that wait for a purchase, before a reload destroys them.
  static void ClearAllBuyable() {}

  // The revenue reports of a processed purchase, made before it is granted. A failure is logged and stops nothing.
  static void ReportFirstPurchaseAndRevenue(const StoreProduct& purchase);
  static void ReportPurchaseRevenue(const StoreProduct& purchase);
};

}  // namespace lf
