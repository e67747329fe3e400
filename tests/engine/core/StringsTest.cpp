/*
 * Checks the text helpers by giving them inputs at their limits: empty texts, numbers that just
 * fail to fit, halves to be rounded, braces that are no placeholder, and broken UTF-8. Parsers
 * answer bad input with an empty optional, while the formatting and conversion helpers always have
 * a text to compare.
 */
#include "engine/core/Strings.h"

#include <gtest/gtest.h>

#include <limits>

#include "engine/core/DateTime.h"

namespace lf {
namespace {

using namespace Strings;
using Texts = std::vector<std::string>;

TEST(Strings, SplittingKeepsEmptyParts) {
  // Three separators bound four parts, and an empty text is one empty part, not none.
  EXPECT_EQ(Split(";;;", ';'), Texts(4));
  EXPECT_EQ(Split("", ';'), Texts(1));
  EXPECT_EQ(Split("a<br>b<br>", "<br>"), (Texts{"a", "b", ""}));
  // The inserted text is not searched again, or this would grow without end. An empty pattern
  // matches nothing.
  EXPECT_EQ(Replace("a-a", "a", "aa"), "aa-aa");
  EXPECT_EQ(Replace("abc", "", "x"), "abc");
}

TEST(Strings, ParsingTakesOnlyAWholeValueThatFits) {
  EXPECT_EQ(ParseInt(" -12 "), -12);
  EXPECT_EQ(ParseInt("+7"), 7);
  EXPECT_EQ(ParseInt64("2147483648"), 2147483648);
  EXPECT_EQ(ParseFloat("1.5E+03"), 1500.f);
  EXPECT_EQ(ParseBool("TRUE"), true);
  for (const char* text : {"", "+", "+-1", "1,000", "12x", "1.5", "2147483648"}) EXPECT_FALSE(ParseInt(text)) << text;
  for (const char* text : {"", "1,5", "1e99"}) EXPECT_FALSE(ParseFloat(text)) << text;
}

TEST(Strings, FormatsFloats) {
  const struct {
    float value;
    const char* format;
    const char* text;
  } cases[] = {
      {12.5f, "", "12.5"},
      {100.f, "", "100"},
      {-0.f, "", "0"},
      {0.1f, "", "0.1"},
      {0.0001f, "", "0.0001"},
      {1e-5f, "", "1E-05"},
      {1.5e20f, "", "1.5E+20"},
      {0.14999999f, "G6", "0.15"},
      {1234567.f, "N0", "1,234,567"},
      {-999.5f, "N0", "-1,000"},
      {0.5f, "F2", "0.50"},
      {0.285f, "P0", "29%"},
      {0.f, "P0", "0%"},
      {0.125f, "P", "12.50%"},
      {0.125f, "0.#%", "12.5%"},
      {0.5f, "###0%", "50%"},
      {0.5f, "#.#", ".5"},
      {0.f, "#.#", ""},
      {9.96f, "0.#", "10"},
      {-0.04f, "0.0", "0.0"},
      {0.006f, "0.0", "0.0"},
      {0.05f, "0.0", "0.1"},
      {59.6f, "0.", "60"},
      {2.5f, "0", "3"},
      {std::numeric_limits<float>::infinity(), "N0", "Infinity"},
  };
  // Halves go away from zero, by the short decimal digits: 0.285f is stored slightly below 0.285
  // and still gives 29%. A result that rounds to zero loses its minus sign.
  for (const auto& c : cases) EXPECT_EQ(FormatNumber(c.value, c.format), c.text) << c.value << " as " << c.format;
}

TEST(Strings, FormatsWholeNumbersExactly) {
  EXPECT_EQ(FormatNumber(7, "D2"), "07");
  EXPECT_EQ(FormatNumber(0, "000"), "000");
  EXPECT_EQ(FormatNumber(1200, "#,##0"), "1,200");
  EXPECT_EQ(FormatNumber(std::numeric_limits<int64_t>::min()), "-9223372036854775808");
}

TEST(Strings, FillsTemplatesAndLeavesOtherBracesAlone) {
  EXPECT_EQ(FormatTemplate("CH{0:00}_{1:00}", 3, 12), "CH03_12");
  // A width counts characters, not bytes: the three-byte sign gets two spaces. A negative width
  // pads on the right.
  EXPECT_EQ(FormatTemplate("{1}|{0, 3}|{0,-3}|{{0}}", "燈", 0.25f), "0.25|  燈|燈  |{0}");
  EXPECT_EQ(FormatTemplate("Key_{0:yyyy_MM_dd}", DateTime(2027, 1, 4)), "Key_2027_01_04");
  // An index without an argument stays as written, as does a lone brace.
  EXPECT_EQ(FormatTemplate("{[name]} {1} {0} {", 5), "{[name]} {1} 5 {");
}

TEST(Strings, ConvertsBetweenEncodings) {
  EXPECT_EQ(ToUtf16("aé燈🏮"), u"aé燈🏮");
  EXPECT_EQ(ToUtf8(u"aé燈🏮"), "aé燈🏮");
  // Cut short, overlong, a lone continuation byte, a surrogate.
  for (const char* bad : {"\xE7\x87", "\xC0\xAF", "\x80", "\xED\xA0\x80"}) {
    // Each broken sequence becomes one replacement character, and the x after it survives.
    EXPECT_EQ(ToUtf32(std::string(bad) + "x"), U"\uFFFDx");
  }
}

}  // namespace
}  // namespace lf
