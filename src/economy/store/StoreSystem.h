// Holds the store items and renews their groups.
#pragma once

#include "foundation/SceneSingleton.h"

namespace lf {

class Buyable;

// TODO: the items and the refresh groups.
class StoreSystem : public SceneSingleton<StoreSystem> {
 public:
  void Init() {}
  void StartProvideLimitOffer(const std::string& /*id*/) {}
  std::vector<std::string> GetAllBuyableId() const { return {}; }
  bool GetIsFreeItemAvaliable(const std::vector<std::string>& /*ids*/) const { return false; }
  Buyable* GetBuyable(const std::string& /*id*/) { return nullptr; }
  // Must answer before Init: characters are checked first.
  bool CheckProductIsBaught(const std::string& /*id*/) { return false; }
  std::string GetPriceText(const std::string& /*id*/) { return {}; }
};

}  // namespace lf
