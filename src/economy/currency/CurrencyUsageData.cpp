/*
 * Scales an amount of one currency and turns it into a prize, with the prize type that
 * PrizeManager finds for its kind.
 */
#include "economy/currency/CurrencyUsageData.h"

#include <stdexcept>

#include "economy/prizes/PrizeManager.h"
#include "engine/reflect/Type.h"

namespace lf {

void CurrencyUsageData::Describe(Type<CurrencyUsageData>& t) {
  t.Field("type", &CurrencyUsageData::type).Field("amount", &CurrencyUsageData::amount);
}

// 7 coins times 0.5 are 3.5 and become 3. The kind stays, and the amount it was called on is
// unchanged.
CurrencyUsageData CurrencyUsageData::operator*(float factor) const { return {type, FloorToInt(amount * factor)}; }

Prize CurrencyUsageData::TransToPrize() const {
  const std::optional<PrizeType> prizeType = PrizeManager::TryParseCurrencyToPrizeType(type);
  if (!prizeType) throw std::runtime_error(fmt::format("無法轉換CurrencyType({})為PrizeType", type));
  return {*prizeType, Vec2(static_cast<float>(amount))};
}

}  // namespace lf
