// Working with UTF-8 texts, and writing and reading numbers the same way on every device, whatever its locale.
#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace lf {
class DateTime;
}

namespace lf::Strings {

// Keeps empty parts: ";;" has three, and the empty text has one.
std::vector<std::string> Split(std::string_view text, char separator);
std::vector<std::string> Split(std::string_view text, std::string_view separator);
std::string Join(const std::vector<std::string>& parts, std::string_view separator);
std::string Trim(std::string_view text, std::string_view characters = " \t\r\n\v\f");
// Replaces every occurrence.
std::string Replace(std::string_view text, std::string_view from, std::string_view to);
// The width counts characters, not bytes.
std::string PadLeft(std::string_view text, size_t width, char fill = ' ');
std::string PadRight(std::string_view text, size_t width, char fill = ' ');
inline bool Contains(std::string_view text, std::string_view part) { return text.find(part) != text.npos; }
constexpr bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Only the letters A to Z have a case here.
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);

// At most `maxCharacters` of the text, cut between two characters and ending in "…" where it was cut: for outside
// text in a log line or in a place on screen that holds only so much.
std::string Cut(std::string_view text, size_t maxCharacters);

// Malformed input becomes U+FFFD.
std::u32string ToUtf32(std::string_view utf8);
std::u16string ToUtf16(std::string_view utf8);
std::string ToUtf8(std::u32string_view text);
std::string ToUtf8(std::u16string_view text);

// The whole text must be the value, apart from blanks around it, and must fit the type.
std::optional<int> ParseInt(std::string_view text);
std::optional<int64_t> ParseInt64(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);
// "true" or "false" in any case.
std::optional<bool> ParseBool(std::string_view text);

// Writes a number with at most 7 (float) or 15 (double) significant digits, rounding halves away from zero.
//   ""  "G6"       shortest form, optionally with fewer significant digits: 12.5, 100, 1E+20
//   "N0"  "F2"     that many decimals, with and without thousands separators: 12,345 and 0.50
//   "P0"  "P"      a percentage: 13% and 12.50%
//   "D2"           a whole number of at least that many digits: 07
//   "00"  "0.#"  "#.#"  "#,##0"  "0.#%"
//                  a picture: 0 is a digit that is always written, # one that is written if it matters
std::string FormatNumber(float value, std::string_view format = {});
std::string FormatNumber(double value, std::string_view format = {});
std::string FormatNumber(int64_t value, std::string_view format = {});
std::string FormatNumber(std::integral auto value, std::string_view format = {}) {
  return FormatNumber(static_cast<int64_t>(value), format);
}

// One argument of FormatTemplate. It does not own a text or a date.
class TemplateArgument {
 public:
  TemplateArgument(std::string_view text) : value(text) {}
  TemplateArgument(const std::string& text) : value(std::string_view(text)) {}
  TemplateArgument(const char* text) : value(std::string_view(text)) {}
  TemplateArgument(bool flag) : value(std::string_view(flag ? "True" : "False")) {}
  TemplateArgument(std::integral auto number) : value(static_cast<int64_t>(number)) {}
  TemplateArgument(float number) : value(number) {}
  TemplateArgument(double number) : value(number) {}
  TemplateArgument(const DateTime& date) : value(&date) {}

  std::string ToString(std::string_view format) const;

 private:
  std::variant<std::string_view, int64_t, float, double, const DateTime*> value;
};

std::string FillTemplate(std::string_view text, std::initializer_list<TemplateArgument> arguments);

// Fills a template that is only known at run time, such as a translation: "{0}", "{1:00}", "{0:yyyy/M/d}", "{2,3}"
// (padded to a width), "{{" and "}}". Any other braces, "{[name]}" among them, stay as they are.
template <class... Args>
std::string FormatTemplate(std::string_view text, const Args&... arguments) {
  return FillTemplate(text, {TemplateArgument(arguments)...});
}

}  // namespace lf::Strings
