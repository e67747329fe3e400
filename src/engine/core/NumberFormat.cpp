// Strings::FormatNumber. Numbers are turned into decimal digits first and rounded there, so that 0.285f as a percentage
// is the 29% that its author expects, although the float lies just below 0.285.
#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/core/Strings.h"

namespace lf::Strings {
namespace {

// Significant digits kept per type. An int64_t has at most 19, so its default format rounds
// nothing away.
constexpr int kFloatDigits = 7;
constexpr int kDoubleDigits = 15;
constexpr int kIntegerDigits = 19;
constexpr int kDefaultDecimals = 2;

// The value 0.digits x 10^point. The digits have no zero at either end, so zero has none.
struct Decimal {
  bool isNegative = false;
  std::string digits;
  int point = 0;

  int Size() const { return static_cast<int>(digits.size()); }
  // Places outside the stored digits read as zero, which supplies the padding on both sides.
  char DigitAt(int index) const { return index >= 0 && index < Size() ? digits[index] : '0'; }

  // Rounds halves away from zero and trims the end. A carry drops trailing nines: 0.995 kept to
  // two digits loses both and becomes "1" with the point moved up, which is 1. A negative count
  // leaves zero.
  void KeepDigits(int count) {
    const bool roundsUp = DigitAt(count) >= '5';
    digits.resize(std::clamp(count, 0, Size()));
    digits.erase(digits.find_last_not_of(roundsUp ? '9' : '0') + 1);
    if (roundsUp && digits.empty()) {
      digits = "1";
      ++point;
    } else if (roundsUp) {
      ++digits.back();
    } else if (digits.empty()) {
      *this = {};
    }
  }
};

// Letter formats and pictures both come down to this. `isPercentage` only scales the number; the
// sign itself is part of the suffix.
struct Layout {
  int minWholeDigits = 1;
  int minDecimals = 0;
  int maxDecimals = 0;
  bool isGrouped = false;
  bool isPercentage = false;
  std::string_view prefix = {};
  std::string_view suffix = {};
};

// "#,##0.0#%" gives one whole digit at least, one to two decimals, grouping, scaling by 100 and
// the suffix "%". Without any placeholder the whole picture becomes the prefix, and the rounded
// number follows it.
Layout ReadPicture(std::string_view picture) {
  const size_t first = std::min(picture.find_first_of("0#."), picture.size());
  const size_t end = std::min(picture.find_first_not_of("0#.,", first), picture.size());
  const std::string_view core = picture.substr(first, end - first);
  const std::string_view whole = core.substr(0, core.find('.'));
  const std::string_view decimals = core.substr(std::min(whole.size() + 1, core.size()));
  return {.minWholeDigits = static_cast<int>(std::count(whole.begin(), whole.end(), '0')),
          .minDecimals = static_cast<int>(decimals.rfind('0') + 1),
          .maxDecimals = static_cast<int>(decimals.size()),
          .isGrouped = Contains(whole, ","),
          .isPercentage = Contains(picture, "%"),
          .prefix = picture.substr(0, first),
          .suffix = picture.substr(end)};
}

std::string Write(Decimal number, const Layout& layout) {
  // Scaling comes before rounding: 0.285 has its point moved from 0 to 2, and keeping two digits
  // gives 29.
  if (layout.isPercentage) number.point += 2;
  number.KeepDigits(number.point + layout.maxDecimals);

  std::string text = number.isNegative ? "-" : "";
  text += layout.prefix;
  // `place` counts down to the decimal point. For 7 in "000" the indexes are -2, -1 and 0, which
  // writes "007".
  for (int place = std::max(number.point, layout.minWholeDigits); place > 0; --place) {
    text += number.DigitAt(number.point - place);
    if (layout.isGrouped && place > 1 && place % 3 == 1) text += ',';
  }
  // Trailing zeros are already gone, so only digits that matter, or the required minimum, are
  // written.
  const int decimals = std::max(number.Size() - number.point, layout.minDecimals);
  if (decimals > 0) text += '.';
  for (int i = 0; i < decimals; ++i) text += number.DigitAt(number.point + i);
  return text.append(layout.suffix);
}

std::string WriteShortest(Decimal number, int significantDigits) {
  constexpr int kSmallestPlainExponent = -4;
  // Rounding comes first because it can raise the exponent: 99.6 at two digits becomes 100,
  // written "1E+02".
  number.KeepDigits(significantDigits);
  const int exponent = number.point - 1;
  // Leaves room for every kept digit even at the smallest plain exponent, so Write rounds nothing
  // further.
  const Layout everyDigit{.maxDecimals = significantDigits - kSmallestPlainExponent};
  if (exponent >= kSmallestPlainExponent && exponent < significantDigits) return Write(number, everyDigit);
  number.point = 1;
  return Write(number, everyDigit) + (exponent < 0 ? "E-" : "E+") + PadLeft(std::to_string(std::abs(exponent)), 2, '0');
}

// A letter with at most two digits is a standard format; anything else is a picture. Short
// pictures such as "00" also pass the digit test and reach ReadPicture through the default case.
std::string Write(const Decimal& number, std::string_view format, int significantDigits) {
  if (format.empty()) return WriteShortest(number, significantDigits);
  const std::string_view countText = format.substr(1);
  if (countText.size() > 2 || !std::all_of(countText.begin(), countText.end(), IsDigit)) {
    return Write(number, ReadPicture(format));
  }
  const std::optional<int> count = ParseInt(countText);
  const int decimals = count.value_or(kDefaultDecimals);
  switch (format.front()) {
    // "G" and "G0" both use the type's full precision.
    case 'G': return WriteShortest(number, count > 0 ? *count : significantDigits);
    case 'D': return Write(number, {.minWholeDigits = std::max(count.value_or(1), 1)});
    case 'F': return Write(number, {.minDecimals = decimals, .maxDecimals = decimals});
    case 'N': return Write(number, {.minDecimals = decimals, .maxDecimals = decimals, .isGrouped = true});
    case 'P':
      return Write(
          number,
          {.minDecimals = decimals, .maxDecimals = decimals, .isGrouped = true, .isPercentage = true, .suffix = "%"});
    default: return Write(number, ReadPicture(format));
  }
}

std::string WriteReal(double value, std::string_view format, int significantDigits) {
  // NaN and infinities ignore the format, as their text has no exponent to split off below.
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";

  char buffer[32];
  const char* end =
      std::to_chars(buffer, std::end(buffer), std::abs(value), std::chars_format::scientific, significantDigits - 1)
          .ptr;
  const std::vector<std::string> parts = Split(std::string_view(buffer, end), 'e');
  // 2.850000e-01 becomes the digits 2850000 with point 0: the exponent goes up by one because the
  // digits start after the point.
  const Decimal number{value < 0, Replace(parts[0], ".", ""), *ParseInt(parts[1]) + 1};
  return Write(number, format, significantDigits);
}

}  // namespace

std::string FormatNumber(float value, std::string_view format) { return WriteReal(value, format, kFloatDigits); }

std::string FormatNumber(double value, std::string_view format) { return WriteReal(value, format, kDoubleDigits); }

std::string FormatNumber(int64_t value, std::string_view format) {
  // The minus is cut from the text, since negating the lowest int64_t would overflow.
  const std::string digits = std::to_string(value).substr(value < 0 ? 1 : 0);
  return Write({value < 0, digits, static_cast<int>(digits.size())}, format, kIntegerDigits);
}

}  // namespace lf::Strings
