// Says which paid conveniences the player has. Its own four last for good; it also answers for the two passes.
#pragma once

#include "engine/core/Enum.h"
#include "foundation/SceneSingleton.h"

namespace lf {

LF_ENUM(VIPFunction, ExtraBonus, CoinElf, RedeemVoidChest, ShopRefreshItems, BattlePass, MonthyPrize);

class VIPFunctionManager : public SceneSingleton<VIPFunctionManager> {
 public:
  using VIPFunction = lf::VIPFunction;

  // The store items that sell them.
  static constexpr const char* buyableID_extraBonus = "function_extrabonus";
  static constexpr const char* buyableID_coinElf = "function_coinelf";
  static constexpr const char* buyableID_redeeme = "function_redeeme";
  static constexpr const char* buyableID_shopRefresh = "function_shoprefresh";

  bool isExtraBonus = false;        // the extra bonus station refreshes without an advertisement
  bool isCoinElf = false;           // a companion gathers coins in runs
  bool isRedeemVoidChest = false;   // the chest after a run needs no advertisement
  bool isShopRefreshItems = false;  // no longer sold, and without effect

  static void Describe(Type<VIPFunctionManager>& t);
  void Init();

  bool IsFunctionEnable(VIPFunction function) const;
  void EnableFunction(VIPFunction function);
  void Save() const;

 private:
  bool isInit = false;
};

}  // namespace lf
