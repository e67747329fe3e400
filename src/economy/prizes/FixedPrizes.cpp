/*
 * Grants fixed currencies and chests at once and returns what was given, so that a caller can show
 * it afterwards.
 */
#include "economy/prizes/FixedPrizes.h"

#include "economy/currency/CurrencyManager.h"

namespace lf {

GrantedPrizes GrantPrizes(const std::vector<CurrencyUsageData>& currencies, const std::string& source,
                          const std::vector<ChestPrize>& chests, const std::string& chestInstanceId) {
  GrantedPrizes granted;
  for (const CurrencyUsageData& amount : currencies) {
    CurrencyManager::Instance().AddCurrency(amount, source);
    granted.currencies.emplace_back(amount);
  }
  for (const ChestPrize& chest : chests) {
    const auto opened = ChestSystem::Instance().OpenChestDirectly(chest.chestSettingId, chestInstanceId);
    // A chest that did not open is left out, so the result may hold fewer chests than were asked
    // for.
    if (opened) granted.chests.push_back(*opened);
  }
  return granted;
}

MixedPrize LeadingPrize(const std::vector<CurrencyUsageData>& currencies, const std::vector<ChestPrize>& chests) {
  MixedPrize prize;
  // Both parts may be filled; MixedPrize's getters look at the chest first. Two empty lists give a
  // default prize.
  if (!currencies.empty()) prize.normalPrize = currencies.front().TransToPrize();
  if (!chests.empty()) prize.chestPrize = chests.front();
  return prize;
}

}  // namespace lf
