// What the local stand-ins of the outside services share: late answers, troubles on demand and a record of calls.
//
// Three settings under "standIns.NAME" are read at every call: "delay" (real seconds before an answer), "fail" and
// "offline". A device without network ("device.networkReachable") takes them all offline.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Ref.h"

namespace lf {

class StandIn : public Tracked {
 public:
  static constexpr const char* kCallLog = "calls.log";
  static constexpr const char* kAnalyticsLog = "analytics.log";

  // Where the stand-ins keep a file of this name: in the data folder's services/.
  static std::string FilePath(std::string_view fileName);

  std::string DebugName() const override { return "stand-in " + name; }

 protected:
  explicit StandIn(std::string name, const char* logFile = kCallLog) : name(std::move(name)), logFile(logFile) {}

  // The key of one of this stand-in's own settings.
  std::string SettingKey(std::string_view setting) const;
  bool IsFailing() const;
  bool IsOffline() const;
  bool IsWorking() const { return !IsFailing() && !IsOffline(); }
  void ThrowIfFailing() const;

  // Runs `answer` at the start of a later frame, once the delay has passed.
  void Later(std::function<void()> answer) const;

  // Adds a line to this stand-in's log. Never pass it a key or a token.
  void Record(std::string_view call) const;

 private:
  std::string name;
  const char* logFile;
};

}  // namespace lf
