// The page framework's log lines, marked with a head of their own. `context` is the object that a line is about.
#pragma once

#include <string_view>

namespace lf {

class Tracked;

namespace ViewSystemLog {

void Log(std::string_view msg, const Tracked* context = nullptr);
void LogWarning(std::string_view msg, const Tracked* context = nullptr);
void LogError(std::string_view msg, const Tracked* context = nullptr);

}  // namespace ViewSystemLog
}  // namespace lf
