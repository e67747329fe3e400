// An amount of one currency: a price, a prize or one line of a batch.
#pragma once

#include "economy/currency/CurrencyType.h"

namespace lf {

struct Prize;
template <class T>
class Type;

struct CurrencyUsageData {
  CurrencyType type = CurrencyType::IAP;
  int amount = 0;

  static void Describe(Type<CurrencyUsageData>& t);

  // Rounds down.
  CurrencyUsageData operator*(float factor) const;
  bool operator==(const CurrencyUsageData&) const = default;

  // Throws for a kind that has no prize type.
  Prize TransToPrize() const;
};

}  // namespace lf
