// The exchange rates between currencies, which change as the player moves on through the areas.
#pragma once

#include <string>
#include <vector>

#include "economy/currency/CurrencyType.h"
#include "foundation/AssetSingleton.h"

namespace lf {

class CurrencyValueTransitionSetting : public AssetSingleton<CurrencyValueTransitionSetting> {
 public:
  struct ValueTransitionItem {
    std::string chapterId;  // a chapter group: "CH01"
    CurrencyType type = CurrencyType::IAP;
    float value = 0.f;  // this many units are worth as much as any other row of the group

    static void Describe(Type<ValueTransitionItem>& t);
  };

  std::vector<ValueTransitionItem> data;

  static void Describe(Type<CurrencyValueTransitionSetting>& t);

  // Takes a whole chapter id ("CH01_03"). Throws unless its group has exactly one row of each kind.
  float GetAmount(const std::string& chapterId, CurrencyType inType, float inValue, CurrencyType outType) const;

 private:
  float ValueOf(const std::string& group, CurrencyType type) const;
};

}  // namespace lf
