/*
 * Adds up stars to a limit of ten and trades a full count for one chest, which is opened and then
 * shown.
 */
#include "economy/chests/CrownCollectSystem.h"

#include <algorithm>

#include "economy/chests/ChestSystem.h"
#include "economy/prizes/PrizeManager.h"
#include "persistence/PrefsMapper.h"
#include "screens/store_and_rewards/rewards/RewardViewManager.h"

namespace lf {
namespace {
const RegisterTypes<CrownCollectSystem> registered;
}

void CrownCollectSystem::Describe(Type<CrownCollectSystem>& t) {
  t.Field("ChestId", &CrownCollectSystem::ChestId)
      .Stored("CurrentStar", &CrownCollectSystem::CurrentStar)
      .NeverNegative()
      .AtMostRow([](std::string_view) { return std::optional(maxStar); });
}

void CrownCollectSystem::Init() {
  if (!std::exchange(isInit, true)) PrefsMapper::Load(*this);
}

void CrownCollectSystem::AddStar(int star) {
  // With 8 stars, adding 5 gives 10 and not 13; a negative amount stops at 0.
  CurrentStar = std::clamp(CurrentStar + star, 0, maxStar);
  PrefsMapper::Save(*this);
}

void CrownCollectSystem::GetReward() {
  if (PrefsMapper::IsAnyHeldBack() || !IsAvaliableCollect()) return;
  CurrentStar = 0;
  // The stars are already spent at this point. An unknown ChestId still returns a result, without
  // prizes, so the arrow has something to point to.
  const std::vector<PrizeResult> prizes = ChestSystem::Instance().OpenChestDirectly(ChestId, "StarCollect_")->prizes;
  PrefsMapper::Save(*this);
  RewardViewManager::Instance().ShowGetRewardPage(prizes, {}, {}, PrizeManager::DoubleAction(prizes), AdType::Reward);
}

}  // namespace lf
