/*
 * Filters prize lists down to what the ledger can hold, and hands a list to the reward pages
 * without granting it.
 */
#include "economy/remote/RemotePrizes.h"

#include "economy/currency/CurrencyManager.h"
#include "economy/prizes/PrizeManager.h"
#include "screens/store_and_rewards/rewards/RewardViewManager.h"

namespace lf::RemotePrizes {

std::vector<CurrencyUsageData> Holdable(std::vector<CurrencyUsageData> prizes) {
  std::erase_if(prizes, [](CurrencyUsageData prize) {
    // Tested first, so an unknown kind goes without a log line, even with an amount below 0.
    if (!CurrencyManager::Instance().GetCurrency(prize.type)) return true;
    // The ledger would refuse it, and the reward pages would still show it as given.
    if (prize.amount < 0) Log::Warning("Left out a prize of {} {}, which is below nothing", prize.amount, prize.type);
    return prize.amount < 0;
  });
  return prizes;
}

RoutineHandle Present(const std::vector<CurrencyUsageData>& prizes) {
  // One list feeds both the pages and the doubling, so what is doubled matches what is shown.
  const std::vector<PrizeResult> results(prizes.begin(), prizes.end());
  return RewardViewManager::Instance().ShowGetRewardPage(results, {}, {}, PrizeManager::DoubleAction(results),
                                                         AdType::Reward);
}

}  // namespace lf::RemotePrizes
