/*
 * Turns analytics values into text and keeps named parameters in the order in which their names
 * first came. The constructor goes through Set as well, so a name repeated in the initial list
 * replaces the earlier value.
 */
#include "platform/AnalyticsParameters.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace lf {

std::string AnalyticsText(const AnalyticsValue& value) {
  struct Printer {
    std::string operator()(std::monostate) const { return {}; }
    std::string operator()(bool flag) const { return flag ? "True" : "False"; }
    std::string operator()(const std::string& text) const { return text; }
    std::string operator()(int32_t number) const { return std::to_string(number); }
    std::string operator()(int64_t number) const { return std::to_string(number); }
    std::string operator()(float number) const { return Format("{}", number); }
    std::string operator()(double number) const { return Format("{}", number); }
  };
  // Picks the overload for the type held; an unset value gives an empty text.
  return std::visit(Printer{}, value);
}

AnalyticsParameters::AnalyticsParameters(std::initializer_list<Entry> initial) {
  for (const auto& [name, value] : initial) Set(name, value);
}

void AnalyticsParameters::Set(std::string_view name, AnalyticsValue value) {
  // A repeated name keeps its place: a=1, b=2, a=3 ends as a=3, b=2.
  const auto known = std::ranges::find(entries, name, &Entry::first);
  if (known != entries.end()) {
    known->second = std::move(value);
  } else {
    entries.emplace_back(name, std::move(value));
  }
}

}  // namespace lf
