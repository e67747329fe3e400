// The cloud backend's core, its remote configuration and its push messaging.
// A real backend answers on worker threads: post whatever touches the game to the main-thread queue.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/DateTime.h"
#include "engine/core/Enum.h"
#include "engine/core/Event.h"

namespace lf {

LF_ENUM(DependencyStatus, Available, Unavailable);

// How a request to the backend ended.
enum class RequestOutcome { Completed, Faulted, Canceled };

class Backend {
 public:
  static std::unique_ptr<Backend> Create();
  virtual ~Backend() = default;

  virtual void CheckAndFixDependencies(Callback<DependencyStatus> onAnswer) = 0;
};

class RemoteConfig {
 public:
  // Every value is a text; a flag reads "True" or "False".
  using Values = std::map<std::string, std::string, std::less<>>;

  enum class FetchStatus { Pending, Success, Failure };
  enum class FailureReason { None, Throttled, Error };

  struct FetchInfo {
    FetchStatus status = FetchStatus::Pending;
    FailureReason failureReason = FailureReason::None;
    DateTime fetchTime;
    DateTime throttledEndTime;
  };

  static std::unique_ptr<RemoteConfig> Create();
  virtual ~RemoteConfig() = default;

  virtual void SetDefaults(Values defaults, Callback<> onDone) = 0;
  virtual void FetchAndActivate(Callback<RequestOutcome> onDone) = 0;
  virtual FetchInfo LastFetch() const = 0;

  // The fetched value, else the key's default, else an empty text.
  virtual std::string GetValue(std::string_view key) const = 0;
};

class PushMessaging {
 public:
  static std::unique_ptr<PushMessaging> Create();
  virtual ~PushMessaging() = default;

  // Registers this device; subscribe first.
  virtual void Register() = 0;

  Event<const std::string&> tokenReceived;
  Event<const std::string&> messageReceived;  // with the sender
};

}  // namespace lf
