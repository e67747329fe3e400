// The named values that travel with an analytics event.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace lf {

// std::monostate is a missing value.
using AnalyticsValue = std::variant<std::monostate, bool, int32_t, int64_t, float, double, std::string>;

// A bool reads "True" or "False", a missing value is empty.
std::string AnalyticsText(const AnalyticsValue& value);

// A map that keeps the order in which its names were first set: {{"ChapterId", id}, {"StageId", 3}}.
class AnalyticsParameters {
 public:
  using Entry = std::pair<std::string, AnalyticsValue>;

  AnalyticsParameters() = default;
  AnalyticsParameters(std::initializer_list<Entry> initial);

  void Set(std::string_view name, AnalyticsValue value);
  void Clear() { entries.clear(); }

  auto begin() const { return entries.begin(); }
  auto end() const { return entries.end(); }
  bool operator==(const AnalyticsParameters&) const = default;

 private:
  std::vector<Entry> entries;
};

}  // namespace lf
