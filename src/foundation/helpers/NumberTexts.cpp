/*
 * Scales the digits inside a price text in place, and shortens large amounts to a few characters
 * with a unit.
 */
#include "foundation/helpers/NumberTexts.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>

#include "engine/core/Strings.h"

namespace lf {
namespace {

constexpr std::string_view kDigits = "0123456789";
constexpr std::array kUnits = {"", "K", "M", "B"};
// 2 to the 31st, the first float too large for an int.
constexpr float kIntLimit = 2147483648.f;

std::optional<int> ScalePrice(std::string_view digits, float times) {
  const std::optional<int> value = Strings::ParseInt(digits);
  if (!value) return std::nullopt;
  // The price is taken without its separator: 499 becomes 500, and times 2 is 1000.
  const float scaled = std::nearbyint(static_cast<float>(*value + (*value % 10 == 9 ? 1 : 0)) * times);
  // Written as a negation so that NaN is refused too.
  if (!(scaled >= 0.f && scaled < kIntLimit)) return std::nullopt;
  return static_cast<int>(scaled);
}

}  // namespace

std::string PriceHelper::GetTimesStringResultByPriceText(std::string_view originalPrice, float times) {
  std::string price(originalPrice);
  std::string oldDigits;
  std::copy_if(price.begin(), price.end(), std::back_inserter(oldDigits), Strings::IsDigit);
  const std::optional<int> scaled = ScalePrice(oldDigits, times);
  if (!scaled) return price;

  // The new digits take the old ones' places from the right, and those left over go in front.
  std::string digits = Strings::PadLeft(std::to_string(*scaled), oldDigits.size(), '0');
  // "US$4.99" becomes "US$0.00" with the 1 left over, which the insertion puts before the first
  // digit. A shorter result has been padded: "0.99" times 0.05 is "0.05".
  for (auto place = price.rbegin(); place != price.rend(); ++place) {
    if (!Strings::IsDigit(*place)) continue;
    *place = digits.back();
    digits.pop_back();
  }
  return price.insert(price.find_first_of(kDigits), digits);
}

std::string SmartBigNumberString::GetSmartBigNumberString(double value) {
  if (!(value >= 0. && value < 1e12)) return Strings::FormatNumber(value, "0.###############");
  if (value < 1.) return Strings::FormatNumber(std::nearbyint(value));

  size_t unit = 0;
  double divisor = 1.;
  // Values below 1e12 stop at the last unit at the latest. 1500000 ends with divisor 1000000 and
  // "M".
  for (; value >= divisor * 1000.; divisor *= 1000.) ++unit;
  const double scaled = value / divisor;
  // Above 100 a fourth character could be a bare decimal point, so three are kept.
  return Strings::FormatNumber(scaled).substr(0, scaled > 100. ? 3 : 4) + kUnits[unit];
}

}  // namespace lf
