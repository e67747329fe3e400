// Prizes with which a designer tries out the reward pages and the chest dialog. They are really granted.
#pragma once

#include <string>
#include <vector>

#include "data/QueryableData.h"
#include "economy/prizes/Prize.h"
#include "screens/store_and_rewards/rewards/RewardViewManager.h"
#include "services/ads/AdTypes.h"

namespace lf {

class PrizeTestGroup : public QueryableData {
 public:
  std::string id;
  GetRewardTheme theme = GetRewardTheme::Normal;
  AdType adType = AdType::None;
  std::vector<MixedPrize> prizes;
  std::string chestSettingId;

  std::string GetID() const override { return id; }
  void OpenPrize() const;
  void ShowChestInfo() const;

  static void Describe(Type<PrizeTestGroup>& t);
};

}  // namespace lf
