// Says which paid conveniences the player has unlocked.
#pragma once

#include "foundation/SceneSingleton.h"

namespace lf {

// TODO: the functions and their trials.
class VIPFunctionManager : public SceneSingleton<VIPFunctionManager> {
 public:
  bool isExtraBonus = false;
  bool isCoinElf = false;
  bool isRedeemVoidChest = false;

  void Init() {}

  enum class VIPFunction { ExtraBonus, CoinElf, RedeemVoidChest, ShopRefreshItems, BattlePass, MonthyPrize };
  bool IsFunctionEnable(VIPFunction function) const { return function == VIPFunction::ExtraBonus && isExtraBonus; }
};

}  // namespace lf
