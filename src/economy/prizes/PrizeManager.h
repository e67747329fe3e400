// Draws prizes. Stones and trophies are the player's as soon as they are drawn; currencies are for the caller to add:
//
//   const std::vector<PrizeResult> results = PrizeManager::GetNormalPrizeResult(prize);
//   CurrencyManager::Instance().BatchAddCurrency(PrizeManager::GetAllCurrencies(results), "Mail");
#pragma once

#include <optional>

#include "economy/prizes/Prize.h"
#include "engine/core/Event.h"

namespace lf {

class PrizeManager {
 public:
  using Prize = lf::Prize;
  using PrizeType = lf::PrizeType;
  using PrizeResult = lf::PrizeResult;

  static std::optional<CurrencyType> TryParsePrizeTypeToCurrency(PrizeType prizeType);
  static std::optional<PrizeType> TryParseCurrencyToPrizeType(CurrencyType kind);

  // From PrizeSetting, or else from the prize's currency. Null, or nothing, when neither has one.
  static std::shared_ptr<Sprite> TryGetPrizeIcon(PrizeType prizeType, bool isBigIcon);
  static std::optional<std::string> TryGetPrizeDisplayName(PrizeType prizeType);

  // Leaves out amounts of 0.
  static std::vector<CurrencyUsageData> GetAllCurrencies(const std::vector<PrizeResult>& results);
  // Doubles a reward: the call adds the currencies among `results` once more.
  static Callback<> DoubleAction(const std::vector<PrizeResult>& results, std::string source = {});

  // No result means that nothing was won. A draw that cannot be made is logged.
  static std::vector<PrizeResult> GetPrizeResult(const Prize& prize, const std::string& chestSettingId);
  static std::vector<PrizeResult> GetNormalPrizeResult(const Prize& prize) { return GetPrizeResult(prize, {}); }
  static std::vector<PrizeResult> GetChestPrizeResult(const Prize& prize, const std::string& chestSettingId) {
    return GetPrizeResult(prize, chestSettingId);
  }
};

}  // namespace lf
