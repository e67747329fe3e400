// Formatting with "{}" fields, independent of the locale. Uses only fmt's light header.
#pragma once

#include <fmt/core.h>

#include <stdexcept>
#include <string>

namespace lf {

template <class... Args>
std::string Format(fmt::format_string<Args...> pattern, Args&&... args) {
  return fmt::vformat(pattern, fmt::make_format_args(args...));
}

// Raises an error. The engine logs it and ends the hook, routine or callback that it came from.
template <class Error = std::runtime_error, class... Args>
[[noreturn]] void Throw(fmt::format_string<Args...> pattern, Args&&... args) {
  throw Error(fmt::vformat(pattern, fmt::make_format_args(args...)));
}

}  // namespace lf
