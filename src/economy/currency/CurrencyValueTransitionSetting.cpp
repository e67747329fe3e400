/*
 * Converts an amount of one currency into another by the worth table. GetAmount cuts the group
 * from the chapter id and asks ValueOf for the rows of both kinds; ValueOf throws on a missing or
 * doubled row instead of choosing one.
 */
#include "economy/currency/CurrencyValueTransitionSetting.h"

#include <algorithm>
#include <stdexcept>

#include "engine/reflect/Type.h"

namespace lf {
namespace {
const RegisterTypes<CurrencyValueTransitionSetting> registered;
}

void CurrencyValueTransitionSetting::ValueTransitionItem::Describe(Type<ValueTransitionItem>& t) {
  t.Field("chapterId", &ValueTransitionItem::chapterId)
      .Field("type", &ValueTransitionItem::type)
      .Field("value", &ValueTransitionItem::value);
}

void CurrencyValueTransitionSetting::Describe(Type<CurrencyValueTransitionSetting>& t) {
  t.Field("data", &CurrencyValueTransitionSetting::data);
}

float CurrencyValueTransitionSetting::GetAmount(const std::string& chapterId, CurrencyType inType, float inValue,
                                                CurrencyType outType) const {
  // The group ends before the first underscore: "CH01_03" gives "CH01".
  const size_t groupEnd = chapterId.find('_');
  if (groupEnd == std::string::npos) throw std::runtime_error(fmt::format("Chapter \"{}\" has no group", chapterId));
  const std::string group = chapterId.substr(0, groupEnd);
  // Where 100 coins and 5 gears stand in a group's rows, 40 coins become 5 / 100 * 40 = 2 gears.
  return ValueOf(group, outType) / ValueOf(group, inType) * inValue;
}

float CurrencyValueTransitionSetting::ValueOf(const std::string& group, CurrencyType type) const {
  const auto matches = [&](const ValueTransitionItem& row) { return row.chapterId == group && row.type == type; };
  if (std::count_if(data.begin(), data.end(), matches) != 1) {
    throw std::runtime_error(fmt::format("The worth table needs exactly one row of {} in {}", type, group));
  }
  return std::find_if(data.begin(), data.end(), matches)->value;
}

}  // namespace lf
