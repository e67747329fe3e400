// The boxes that ask the player to confirm a purchase.
#pragma once

namespace lf {

// TODO: the boxes.
class UI_PurchaseConfirmBoxGeneric {
 public:
  static bool IsBuyableConfirmWorking() { return false; }
};

}  // namespace lf
