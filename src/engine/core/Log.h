// The game's log. Any thread may write to it; subscribers hear the lines on the main thread.
#pragma once

#include <exception>
#include <functional>
#include <string>

#include "engine/core/Format.h"
#include "engine/core/Ref.h"

namespace lf {

enum class LogKind { Error, Assert, Warning, Info, Exception };

struct LogLine {
  LogKind kind;
  std::string text;

  bool IsError() const { return kind != LogKind::Warning && kind != LogKind::Info; }
};

namespace Log {

void Write(LogKind kind, std::string text);

template <class... Args>
void Info(fmt::format_string<Args...> pattern, Args&&... args) {
  Write(LogKind::Info, fmt::vformat(pattern, fmt::make_format_args(args...)));
}
template <class... Args>
void Warning(fmt::format_string<Args...> pattern, Args&&... args) {
  Write(LogKind::Warning, fmt::vformat(pattern, fmt::make_format_args(args...)));
}
template <class... Args>
void Error(fmt::format_string<Args...> pattern, Args&&... args) {
  Write(LogKind::Error, fmt::vformat(pattern, fmt::make_format_args(args...)));
}
void Exception(const std::exception& error, const Owner& where);

// Lines from the main thread are heard at once, those from other threads at the next Deliver.
void Subscribe(Owner owner, std::function<void(const LogLine&)> listener);
void Unsubscribe(const Owner& owner);
void Deliver();

}  // namespace Log

// Runs one hook, step or callback. An exception is logged with `where` and ends only this call; the answer is then
// false.
template <class Call>
bool Guarded(const Owner& where, Call&& call) {
  try {
    call();
    return true;
  } catch (const std::exception& error) {
    Log::Exception(error, where);
    return false;
  }
}

}  // namespace lf
