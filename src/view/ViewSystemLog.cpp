/*
 * Puts a marked head before each message, adds the context's debug name in brackets when one is
 * given, and hands the line to the engine's log; the three public functions differ only in the
 * kind they pass.
 */
#include "view/ViewSystemLog.h"

#include "engine/core/Log.h"

namespace lf::ViewSystemLog {
namespace {

constexpr std::string_view kHead = "<color=darkblue><b>[View System]</b></color> ";

void Write(LogKind kind, std::string_view msg, const Tracked* context) {
  lf::Log::Write(kind, context ? Format("{}{} ({})", kHead, msg, context->DebugName()) : Format("{}{}", kHead, msg));
}

}  // namespace

void Log(std::string_view msg, const Tracked* context) { Write(LogKind::Info, msg, context); }
void LogWarning(std::string_view msg, const Tracked* context) { Write(LogKind::Warning, msg, context); }
void LogError(std::string_view msg, const Tracked* context) { Write(LogKind::Error, msg, context); }

}  // namespace lf::ViewSystemLog
