/*
 * Checks two text helpers with tables of input and expected output. One multiplies the number
 * inside a price and keeps everything around it, the other shortens large numbers to a few
 * characters and a unit.
 */
#include "foundation/helpers/NumberTexts.h"

#include <gtest/gtest.h>

#include <cmath>

namespace lf {
namespace {

struct PriceCase {
  const char* price;
  float times;
  const char* expected;
};

void ExpectPrices(std::initializer_list<PriceCase> cases) {
  for (const PriceCase& c : cases) {
    EXPECT_EQ(PriceHelper::GetTimesStringResultByPriceText(c.price, c.times), c.expected) << c.price;
  }
}

// A price ending in 99 goes up by one smallest unit before it is multiplied: 0.99 becomes 1.00 and
// gives 1.50, where 0.99 x 1.5 would be 1.485. Separators stay as they were found, including the
// narrow space.
TEST(PriceHelper, MultipliesAndKeepsTheLayout) {
  ExpectPrices({{"NT$30.00", 2, "NT$60.00"},
                {"US$4.99", 2, "US$10.00"},
                {"$0.99", 1.5f, "$1.50"},
                {"¥99", 1, "¥100"},
                {"$1,234.56", 2, "$2,469.12"},
                {"₩1,200", 2, "₩2,400"},
                {"5 USD", 2, "10 USD"},
                {"5 USD", 2.5f, "12 USD"},
                {"Rp 149.000,00", 2, "Rp 298.000,00"},
                {"1\u202F200,00 €", 2, "2\u202F400,00 €"}});
}

TEST(PriceHelper, KeepsLeadingZeros) { ExpectPrices({{"$0.25", 2, "$0.50"}, {"$0.01", 2, "$0.02"}}); }

// Twice 20,000,000.00 is 4,000,000,000 in hundredths, more than a signed 32-bit number holds, so
// the price comes back unchanged.
TEST(PriceHelper, LeavesWhatItCannotMultiply) {
  ExpectPrices({{"", 2, ""},
                {"Free", 2, "Free"},
                {"$20,000,000.00", 2, "$20,000,000.00"},
                {"99999999999", 1, "99999999999"},
                {"$5", NAN, "$5"}});
}

// Digits are cut, not rounded: 1999 gives 1.99K. The point counts as one of the four characters,
// and from 1e12 on, as below zero, the number is written out.
TEST(SmartBigNumberString, CutsToFourCharactersAndAUnit) {
  const std::pair<double, const char*> cases[] = {
      {0, "0"},           {0.5, "0"},
      {0.7, "1"},         {99.5, "99.5"},
      {100.5, "100"},     {999, "999"},
      {1000, "1K"},       {1999, "1.99K"},
      {12345, "12.3K"},   {123456, "123K"},
      {1e6, "1M"},        {1.5e9, "1.5B"},
      {1e12 - 1, "999B"}, {1e12, "1000000000000"},
      {-1234, "-1234"},   {INFINITY, "Infinity"},
      {NAN, "NaN"},
  };
  for (const auto& [value, text] : cases) EXPECT_EQ(SmartBigNumberString::GetSmartBigNumberString(value), text);
}

}  // namespace
}  // namespace lf
