// JSON that comes from outside the game: a service's answer, or a file in the data folder that another program may
// have written. Copying, printing, comparing and merging a value recurse, so a text nested deeply enough would overflow
// the stack wherever the value went next. The size is checked before reading and the depth while reading: the parser
// itself is stopped at the first level too deep, so comments, strings and escapes mean here exactly what they mean to
// the parser, and whatever is printed back from a value that was read is as bounded as the value.
#pragma once

#include <cstddef>
#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace lf::BoundedJson {

// The limit of a text that names none, and of the files that hold such texts.
inline constexpr size_t kMaxBytes = 1024 * 1024;

struct Limits {
  size_t maxBytes = kMaxBytes;
  int maxDepth = 32;            // an array or object at the top is at depth 1
  bool allowsComments = false;  // `/* */`, and `//` up to a line feed, carriage return, zero byte or the end
  // Each value read costs far more memory than its bytes, so a large text of tiny values is bounded by their number.
  size_t maxValues = SIZE_MAX;
};

// Why a text is no JSON that fits the limits. Its message never quotes the text.
class Refused : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// They throw Refused.
nlohmann::json Parse(std::string_view text, const Limits& limits = {});
// Keeps the members of objects in the order in which the text has them.
nlohmann::ordered_json ParseOrdered(std::string_view text, const Limits& limits = {});

// Nothing, with a warning that names `what` and the reason, for a text that Parse refuses.
std::optional<nlohmann::json> TryParse(std::string_view text, std::string_view what, const Limits& limits = {});

// A number too large for the number type of the value read (1e400, or 1e39 where numbers are 32-bit floats) does not
// refuse the text: it is read as a value that no JSON text can give, which holds the number as it was written. Every
// reader finds it of a type that it does not take, so it is a damaged value of its own record, as a text in place of
// a number is, and the rest of the text is read.
inline constexpr std::uint64_t kTooLargeSubtype = 0x4e;  // the subtype of its bytes

template <class Json>
bool IsTooLarge(const Json& value) {
  return value.is_binary() && value.get_binary().has_subtype() && value.get_binary().subtype() == kTooLargeSubtype;
}

// The number as it was written, for a value for which IsTooLarge holds.
template <class Json>
std::string TooLargeText(const Json& value) {
  return {value.get_binary().begin(), value.get_binary().end()};
}

// The value's JSON text with each number too large written back as it was written, so that whoever reads the text
// again finds it where it was. Otherwise as `dump()`.
template <class Json>
std::string Dump(const Json& value);

}  // namespace lf::BoundedJson
