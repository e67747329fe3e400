/*
 * Builds the table of names and values behind a named enumeration from the source text of its
 * member list. The constructor splits that text and numbers the members as the language does;
 * lookups then search the entries in declaration order.
 */
#include "engine/core/Enum.h"

#include <algorithm>
#include <charconv>

namespace lf {
namespace {

// Evaluates both sides of a shift by calling itself, so "1<<2" gives 4.
int ParseValue(std::string_view text) {
  if (const size_t shift = text.find("<<"); shift != std::string_view::npos) {
    return ParseValue(text.substr(0, shift)) << ParseValue(text.substr(shift + 2));
  }
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The number must fill the text: "0x10" stops at the x and throws.
  if (error != std::errc() || end != text.data() + text.size()) {
    Throw<std::logic_error>("\"{}\": a named enumeration's value must be a decimal number or one shift", text);
  }
  return value;
}

}  // namespace

EnumTable::EnumTable(std::string_view source) {
  std::string compact(source);
  std::erase(compact, ' ');

  int next = 0;
  for (std::string_view rest = compact; !rest.empty();) {
    const std::string_view member = rest.substr(0, rest.find(','));
    // The last member has no comma after it, so min keeps the cut within the text.
    rest.remove_prefix(std::min(member.size() + 1, rest.size()));
    const size_t equals = member.find('=');
    // Members without a value continue from the one before: "A,B=10,C" gives 0, 10 and 11.
    if (equals != std::string_view::npos) next = ParseValue(member.substr(equals + 1));
    entries.push_back({std::string(member.substr(0, equals)), next++});
  }
}

std::string EnumTable::NameOf(int value) const {
  // If two members share a value, the one declared first gives the name.
  const auto entry = std::ranges::find(entries, value, &Entry::value);
  return entry != entries.end() ? entry->name : std::to_string(value);
}

std::optional<int> EnumTable::ValueOf(std::string_view name) const {
  const auto entry = std::ranges::find(entries, name, &Entry::name);
  return entry != entries.end() ? std::optional(entry->value) : std::nullopt;
}

bool EnumTable::HasValue(int value) const { return std::ranges::find(entries, value, &Entry::value) != entries.end(); }

}  // namespace lf
