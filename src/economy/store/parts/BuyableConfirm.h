// The parts that ask the player before an item is bought.
#pragma once

#include "economy/store/Buyable.h"

namespace lf {

class BuyableConfirmBase : public BuyablePart {
 public:
  std::string InfoPage = "PurchaseConfirm";  // the overlay that asks
  bool OnlyUseInfoPageOutsideStorePage = false;

  static void Describe(Type<BuyableConfirmBase>& t);
  virtual void DoConfirm() = 0;
};

// Not for an item that is paid in currency, whose payment part asks by itself.
class BuyableConfirm : public BuyableConfirmBase {
 public:
  void DoConfirm() override;
};

// Shows a confirmation overlay and fills its box with the item. False when the page controller refuses.
bool ShowPurchaseConfirm(const std::string& page, Buyable& item, Callback<> onBuy, Callback<> onCancel);

}  // namespace lf
