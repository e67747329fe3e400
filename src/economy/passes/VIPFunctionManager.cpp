/*
 * Answers for and switches on each paid function through one enumeration. Four are flags stored
 * here; the battle pass and the monthly pass are passed on to their own systems, which hold that
 * state, so no copy here can disagree with them.
 */
#include "economy/passes/VIPFunctionManager.h"

#include "economy/passes/BattlePassSystem.h"
#include "economy/passes/MonthPrizeSystem.h"
#include "persistence/PrefsMapper.h"

namespace lf {
namespace {
const RegisterTypes<VIPFunctionManager> registered;
}

void VIPFunctionManager::Describe(Type<VIPFunctionManager>& t) {
  t.Stored("isExtraBonus", &VIPFunctionManager::isExtraBonus)
      .Stored("isCoinElf", &VIPFunctionManager::isCoinElf)
      .Stored("isRedeemVoidChest", &VIPFunctionManager::isRedeemVoidChest)
      .Stored("isShopRefreshItems", &VIPFunctionManager::isShopRefreshItems);
}

void VIPFunctionManager::Init() {
  // Loads on the first call only, so a repeated Init does not write stored values over the flags
  // in memory.
  if (!std::exchange(isInit, true)) PrefsMapper::Load(*this);
}

bool VIPFunctionManager::IsFunctionEnable(VIPFunction function) const {
  switch (function) {
    case VIPFunction::ExtraBonus: return isExtraBonus;
    case VIPFunction::CoinElf: return isCoinElf;
    case VIPFunction::RedeemVoidChest: return isRedeemVoidChest;
    case VIPFunction::ShopRefreshItems: return isShopRefreshItems;
    // Both passes can run out, so they are asked anew each time.
    case VIPFunction::BattlePass: return BattlePassSystem::Instance().specialPass;
    case VIPFunction::MonthyPrize: return MonthPrizeSystem::Instance().IsMonthyAvailable();
  }
  // Reached only by a value outside the enumeration, which counts as not enabled.
  return false;
}

void VIPFunctionManager::EnableFunction(VIPFunction function) {
  switch (function) {
    case VIPFunction::ExtraBonus: isExtraBonus = true; break;
    case VIPFunction::CoinElf: isCoinElf = true; break;
    case VIPFunction::RedeemVoidChest: isRedeemVoidChest = true; break;
    case VIPFunction::ShopRefreshItems: isShopRefreshItems = true; break;
    case VIPFunction::BattlePass: BattlePassSystem::Instance().EnableSpecialPass(); break;
    case VIPFunction::MonthyPrize: MonthPrizeSystem::Instance().EnableMonthyPrize(); break;
  }
  // Writes the four flags only; for a pass they are unchanged, and EnableMonthyPrize has already
  // saved its own dates.
  Save();
}

void VIPFunctionManager::Save() const { PrefsMapper::Save(*this); }

}  // namespace lf
