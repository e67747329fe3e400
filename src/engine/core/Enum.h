// Enumerations that know their members' names, for content, saves and log lines.
//
//   LF_ENUM(Weather, Clear, Rain, Storm = 10);         // in a namespace
//   LF_NESTED_ENUM(State, Idle = 0, Hurt = 1 << 2);    // inside a class
//
// Values are integer literals or one shift. "{}" formats a member as its name.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Format.h"

#define LF_ENUM(Name, ...)                                                      \
  enum class Name { __VA_ARGS__ };                                              \
  [[maybe_unused]] inline const char* EnumSource(Name) { return #__VA_ARGS__; } \
  static_assert(true)

#define LF_NESTED_ENUM(Name, ...)                                               \
  enum class Name { __VA_ARGS__ };                                              \
  [[maybe_unused]] friend const char* EnumSource(Name) { return #__VA_ARGS__; } \
  static_assert(true)

// Gives a set of flags its bit operators. Goes in the namespace, after the enumeration.
#define LF_FLAG_OPERATORS(E)                                     \
  constexpr E operator|(E a, E b) { return E(int(a) | int(b)); } \
  constexpr E operator&(E a, E b) { return E(int(a) & int(b)); } \
  constexpr E operator~(E a) { return E(~int(a)); }              \
  constexpr E& operator|=(E& a, E b) { return a = a | b; }       \
  constexpr E& operator&=(E& a, E b) { return a = a & b; }

namespace lf {

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E value) { EnumSource(value); };

class EnumTable {
 public:
  struct Entry {
    std::string name;
    int value;
  };

  explicit EnumTable(std::string_view source);

  // The number as text when no member has the value.
  std::string NameOf(int value) const;
  std::optional<int> ValueOf(std::string_view name) const;
  bool HasValue(int value) const;
  const std::vector<Entry>& Entries() const { return entries; }

 private:
  std::vector<Entry> entries;
};

template <NamedEnum E>
const EnumTable& EnumTableOf() {
  static const EnumTable table(EnumSource(E{}));
  return table;
}

template <NamedEnum E>
std::string EnumName(E value) {
  return EnumTableOf<E>().NameOf(static_cast<int>(value));
}

// By exact name only.
template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view name) {
  const std::optional<int> value = EnumTableOf<E>().ValueOf(name);
  return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

// In declaration order.
template <NamedEnum E>
std::vector<E> EnumValues() {
  std::vector<E> values;
  for (const EnumTable::Entry& entry : EnumTableOf<E>().Entries()) values.push_back(static_cast<E>(entry.value));
  return values;
}

}  // namespace lf

template <lf::NamedEnum E>
struct fmt::formatter<E> {
  constexpr auto parse(fmt::format_parse_context& context) { return context.begin(); }
  auto format(E value, fmt::format_context& context) const {
    auto out = context.out();
    for (const char c : lf::EnumName(value)) *out++ = c;
    return out;
  }
};
