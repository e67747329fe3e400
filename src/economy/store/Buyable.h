// One item of the store.
#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace lf {

// TODO: its price, its prizes and the purchase.
class Buyable : public Component {
 public:
  bool fallbackToLocalizationKey = false;  // the title is its own term, not its prizes
  Event<bool> OnBuyResult;

  // Asks the player to confirm the purchase.
  void DoConfirm() {}
  Component* GetBuyableConfirm() const { return nullptr; }
  bool IsAvailable() const { return true; }
  static void SetBuying(bool) {}
};

}  // namespace lf
