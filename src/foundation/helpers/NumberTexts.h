// Numbers as the store and the currency bars show them.
#pragma once

#include <string>
#include <string_view>

namespace lf {

namespace PriceHelper {

// Multiplies the number in a store's price text and keeps its signs and separators, for a sale's crossed-out price. A
// price that ends in 9 is rounded up first: "US$4.99" times 2 is "US$10.00". A text without a digit, or one whose
// result would be negative or need more than 32 bits, comes back as it is.
std::string GetTimesStringResultByPriceText(std::string_view originalPrice, float times);

}  // namespace PriceHelper

namespace SmartBigNumberString {

// At most four characters, cut and never rounded, and K, M or B: 1999 is "1.99K". A value that is negative, or beyond
// the billions, is written out in full.
std::string GetSmartBigNumberString(double value);

}  // namespace SmartBigNumberString
}  // namespace lf
