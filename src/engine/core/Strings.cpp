/*
 * Converts between UTF-8, UTF-16 and UTF-32, takes texts apart and puts them together, parses
 * numbers and fills brace templates. Both UTF-16 conversions pass through UTF-32, so bad input is
 * replaced in one place for each direction: TakeCharacter when reading UTF-8, the 32-bit ToUtf8
 * when writing it. FillTemplate walks a template and hands what stands between braces to
 * FillPlaceholder, which parses it, formats the argument and pads the result. A failed parse comes
 * back as an empty optional.
 */
#include "engine/core/Strings.h"

#include <algorithm>
#include <charconv>

#include "engine/core/DateTime.h"

namespace lf::Strings {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
// Each surrogate range ends where the next constant begins: high ones run to 0xDBFF, low ones to
// 0xDFFF.
constexpr char32_t kHighSurrogates = 0xD800;
constexpr char32_t kLowSurrogates = 0xDC00;
constexpr char32_t kSurrogatesEnd = 0xE000;
constexpr char32_t kFirstPairedCode = 0x10000;
constexpr char32_t kLastCode = 0x10FFFF;

// By the number of bytes that follow the first one of a UTF-8 sequence.
constexpr char32_t kFirstCode[] = {0, 0x80, 0x800, 0x10000};
constexpr unsigned char kLeadBits[] = {0x00, 0xC0, 0xE0, 0xF0};

bool IsCharacter(char32_t code) { return code < kHighSurrogates || (code >= kSurrogatesEnd && code <= kLastCode); }

// Takes one character off the front of a text that must not be empty. At least one byte goes each
// time, so callers' loops end. A byte that breaks a sequence stays, to be read as the start of the
// next character.
char32_t TakeCharacter(std::string_view& utf8) {
  const auto lead = static_cast<unsigned char>(utf8.front());
  utf8.remove_prefix(1);
  if (lead < 0x80) return lead;
  if (lead < kLeadBits[1]) return kReplacement;
  const int following = lead >= kLeadBits[3] ? 3 : lead >= kLeadBits[2] ? 2 : 1;
  // Subtracting the lead bits leaves the top of the code: E2 82 AC starts as 2, becomes 0x82 and
  // then 0x20AC.
  char32_t code = lead - kLeadBits[following];
  for (int i = 0; i < following; ++i) {
    if (utf8.empty() || (utf8.front() & 0xC0) != 0x80) return kReplacement;
    code = code << 6 | (utf8.front() & 0x3F);
    utf8.remove_prefix(1);
  }
  // Refuses codes written in more bytes than they need, such as C0 80 for 0, as well as surrogates
  // and codes past the last one, which leads from 0xF8 up always give.
  return code >= kFirstCode[following] && IsCharacter(code) ? code : kReplacement;
}

std::string Padding(std::string_view text, size_t width, char fill) {
  // The min keeps the unsigned subtraction from wrapping when the text is already wider than
  // asked.
  return std::string(width - std::min(width, ToUtf32(text).size()), fill);
}

std::string ShiftLetters(std::string_view text, char fromA, char toA) {
  std::string shifted(text);
  for (char& c : shifted) {
    if (c >= fromA && c <= fromA + ('z' - 'a')) c = static_cast<char>(c - fromA + toA);
  }
  return shifted;
}

template <class T>
std::optional<T> ParseNumber(std::string_view text) {
  const std::string trimmed = Trim(text);
  // from_chars takes no leading plus, so one is skipped here. "+-5" keeps its plus and therefore
  // fails.
  const bool hasPlus = trimmed.starts_with('+') && !trimmed.starts_with("+-");
  const char* end = trimmed.data() + trimmed.size();
  T value{};
  const auto [stop, error] = std::from_chars(trimmed.data() + hasPlus, end, value);
  // Stopping short of the end means that something follows the number, as in "12a". An empty text
  // fails with an error, as does a value too large for the type.
  if (error != std::errc() || stop != end) return std::nullopt;
  return value;
}

// Fills what stands between a pair of braces: index[,width][:format].
std::optional<std::string> FillPlaceholder(std::string_view inside, std::initializer_list<TemplateArgument> arguments) {
  constexpr int kMaxWidth = 1000;
  const size_t colon = inside.find(':');
  // Only a comma before the colon starts a width, so the one in "{0:#,##0}" stays part of the
  // format.
  const std::string_view head = inside.substr(0, colon);
  const size_t comma = head.find(',');
  const std::optional<size_t> index = ParseNumber<size_t>(head.substr(0, comma));
  const std::optional<int> width = comma == head.npos ? 0 : ParseInt(head.substr(comma + 1));
  // The bounds are checked before the width is negated below, so the smallest int never gets
  // there.
  if (!index || *index >= arguments.size() || !width || *width < -kMaxWidth || *width > kMaxWidth) return std::nullopt;

  const std::string text = arguments.begin()[*index].ToString(colon == inside.npos ? "" : inside.substr(colon + 1));
  // A negative width aligns to the left: "{0,-3}" turns 7 into "7" and two blanks.
  return *width < 0 ? PadRight(text, -*width) : PadLeft(text, *width);
}

}  // namespace

std::vector<std::string> Split(std::string_view text, char separator) {
  return Split(text, std::string_view(&separator, 1));
}

std::vector<std::string> Split(std::string_view text, std::string_view separator) {
  std::vector<std::string> parts;
  // An empty separator would be found at 0 forever, so it leaves the text as a single part.
  for (size_t at; !separator.empty() && (at = text.find(separator)) != text.npos;) {
    parts.emplace_back(text.substr(0, at));
    text.remove_prefix(at + separator.size());
  }
  parts.emplace_back(text);
  return parts;
}

std::string Join(const std::vector<std::string>& parts, std::string_view separator) {
  std::string text;
  for (size_t i = 0; i < parts.size(); ++i) {
    if (i > 0) text += separator;
    text += parts[i];
  }
  return text;
}

std::string Trim(std::string_view text, std::string_view characters) {
  const size_t first = text.find_first_not_of(characters);
  if (first == text.npos) return {};
  return std::string(text.substr(first, text.find_last_not_of(characters) - first + 1));
}

// Text put in is not searched again, and an empty `from` changes nothing, since Split then gives
// one part.
std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
  return Join(Split(text, from), to);
}

std::string PadLeft(std::string_view text, size_t width, char fill) { return Padding(text, width, fill).append(text); }

std::string PadRight(std::string_view text, size_t width, char fill) {
  return std::string(text) + Padding(text, width, fill);
}

std::string ToLower(std::string_view text) { return ShiftLetters(text, 'A', 'a'); }
std::string ToUpper(std::string_view text) { return ShiftLetters(text, 'a', 'A'); }
bool EqualsIgnoreCase(std::string_view a, std::string_view b) { return ToLower(a) == ToLower(b); }

std::string Cut(std::string_view text, size_t maxCharacters) {
  const auto isContinuation = [](char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; };
  size_t end = 0;
  for (size_t characters = 0; end < text.size(); ++characters) {
    // Tested only while text remains, so "abc" cut to 3 stays whole and "abcd" becomes "abc…". The
    // mark comes on top of the characters counted.
    if (characters == maxCharacters) return std::string(text.substr(0, end)) + "…";
    for (++end; end < text.size() && isContinuation(text[end]); ++end) {
    }
  }
  return std::string(text);
}

std::u32string ToUtf32(std::string_view utf8) {
  std::u32string text;
  while (!utf8.empty()) text += TakeCharacter(utf8);
  return text;
}

std::u16string ToUtf16(std::string_view utf8) {
  std::u16string text;
  for (const char32_t code : ToUtf32(utf8)) {
    if (code < kFirstPairedCode) {
      text += static_cast<char16_t>(code);
    } else {
      // 0x1F600 less 0x10000 is 0xF600, whose upper bits 0x3D give D83D and whose lower ten,
      // 0x200, give DE00. The subtraction leaves those ten bits as they were.
      text += static_cast<char16_t>(kHighSurrogates + ((code - kFirstPairedCode) >> 10));
      text += static_cast<char16_t>(kLowSurrogates + (code & 0x3FF));
    }
  }
  return text;
}

std::string ToUtf8(std::u32string_view text) {
  std::string utf8;
  for (char32_t code : text) {
    if (!IsCharacter(code)) code = kReplacement;
    // Finds the shortest form. The table's first entry is 0, which ends the search at the latest
    // there.
    int following = 3;
    while (code < kFirstCode[following]) --following;
    utf8 += static_cast<char>(kLeadBits[following] | code >> 6 * following);
    while (following-- > 0) utf8 += static_cast<char>(0x80 | (code >> 6 * following & 0x3F));
  }
  return utf8;
}

std::string ToUtf8(std::u16string_view text) {
  std::u32string codes;
  for (const char32_t unit : text) {
    // A joined pair is at least 0x10000, so it is never taken for a high half again. Halves
    // without a partner stay in `codes` until the final ToUtf8 replaces them.
    const bool followsHigh = !codes.empty() && codes.back() >= kHighSurrogates && codes.back() < kLowSurrogates;
    if (followsHigh && unit >= kLowSurrogates && unit < kSurrogatesEnd) {
      codes.back() = kFirstPairedCode + ((codes.back() - kHighSurrogates) << 10) + (unit - kLowSurrogates);
    } else {
      codes += unit;
    }
  }
  return ToUtf8(codes);
}

std::optional<int> ParseInt(std::string_view text) { return ParseNumber<int>(text); }
std::optional<int64_t> ParseInt64(std::string_view text) { return ParseNumber<int64_t>(text); }
std::optional<float> ParseFloat(std::string_view text) { return ParseNumber<float>(text); }
std::optional<double> ParseDouble(std::string_view text) { return ParseNumber<double>(text); }

std::optional<bool> ParseBool(std::string_view text) {
  const std::string word = ToLower(Trim(text));
  if (word != "true" && word != "false") return std::nullopt;
  return word == "true";
}

// Texts ignore the format, and so do flags, which are held as texts. Texts and dates are only
// pointed to, so they must still exist when this runs.
std::string TemplateArgument::ToString(std::string_view format) const {
  struct Writer {
    std::string_view format;
    std::string operator()(std::string_view text) const { return std::string(text); }
    std::string operator()(const DateTime* date) const {
      return date->ToString(format.empty() ? DateTime::kGeneralPattern : format);
    }
    std::string operator()(int64_t number) const { return FormatNumber(number, format); }
    std::string operator()(float number) const { return FormatNumber(number, format); }
    std::string operator()(double number) const { return FormatNumber(number, format); }
  };
  return std::visit(Writer{format}, value);
}

std::string FillTemplate(std::string_view text, std::initializer_list<TemplateArgument> arguments) {
  std::string filled;
  while (!text.empty()) {
    const size_t close = text.front() == '{' ? text.find('}') : text.npos;
    // Filled values go straight to the output and are never scanned for braces themselves.
    const auto value = close == text.npos ? std::nullopt : FillPlaceholder(text.substr(1, close - 1), arguments);
    if (value) {
      filled += *value;
      text.remove_prefix(close + 1);
    } else {
      filled += text.front();
      // Only the brace is passed over when a placeholder is refused, so what follows it is still
      // scanned. In "{{0}}" the inside reads "{0", which is no index, so the doubled braces shrink
      // and "{0}" comes out.
      text.remove_prefix(text.starts_with("{{") || text.starts_with("}}") ? 2 : 1);
    }
  }
  return filled;
}

}  // namespace lf::Strings
