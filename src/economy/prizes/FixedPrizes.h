// Prizes that need no draw: set amounts of currencies, and chests that open at once.
#pragma once

#include "economy/chests/ChestSystem.h"
#include "economy/prizes/Prize.h"

namespace lf {

struct GrantedPrizes {
  std::vector<PrizeResult> currencies;
  std::vector<ChestResult> chests;
};

// Makes them the player's, and shows nothing.
GrantedPrizes GrantPrizes(const std::vector<CurrencyUsageData>& currencies, const std::string& source,
                          const std::vector<ChestPrize>& chests, const std::string& chestInstanceId);

// What stands for them all on a card: the first chest, or else the first currency.
MixedPrize LeadingPrize(const std::vector<CurrencyUsageData>& currencies, const std::vector<ChestPrize>& chests);

}  // namespace lf
