#include "economy/remote/RemotePrizes.h"

#include "economy/currency/CurrencyManager.h"
#include "economy/prizes/PrizeManager.h"
#include "screens/store_and_rewards/rewards/RewardViewManager.h"

namespace lf::RemotePrizes {

std::vector<CurrencyUsageData> Holdable(std::vector<CurrencyUsageData> prizes) {
  std::erase_if(prizes, [](CurrencyUsageData prize) { return !CurrencyManager::Instance().GetCurrency(prize.type); });
  return prizes;
}

RoutineHandle Present(const std::vector<CurrencyUsageData>& prizes) {
  const std::vector<PrizeResult> results(prizes.begin(), prizes.end());
  return RewardViewManager::Instance().ShowGetRewardPage(results, {}, {}, PrizeManager::DoubleAction(results),
                                                         AdType::Reward);
}

}  // namespace lf::RemotePrizes
