// The stand-ins of the cloud backend's core, remote configuration, coupon records and push messaging.
#include <nlohmann/json.hpp>

#include "engine/app/Engine.h"
#include "engine/app/Settings.h"
#include "engine/core/BoundedJson.h"
#include "engine/core/Clock.h"
#include "engine/core/Files.h"
#include "engine/core/Strings.h"
#include "platform/Backend.h"
#include "platform/CouponDatabase.h"
#include "platform/local/StandIn.h"

namespace lf {
namespace {

// A JSON object from services/ in the data folder or, when it is not there, in the content.
nlohmann::json ReadServiceFile(const std::string& fileName) {
  std::optional<std::string> text = Files::Read(StandIn::FilePath(fileName), BoundedJson::kMaxBytes);
  for (const std::string& folder : Engine::Options().contentFolders) {
    if (!text) text = Files::Read(Format("{}/services/{}", folder, fileName), BoundedJson::kMaxBytes);
  }
  if (!text) Throw("there is no such file");
  nlohmann::json json = BoundedJson::Parse(*text, {.allowsComments = true});
  if (!json.is_object()) Throw("it is not a JSON object");
  return json;
}

class LocalBackend : public Backend, StandIn {
 public:
  LocalBackend() : StandIn("backend") {}

  // The dependencies are on the device, so being offline does not matter.
  void CheckAndFixDependencies(Callback<DependencyStatus> onAnswer) override {
    Later([this, onAnswer] { onAnswer(IsFailing() ? DependencyStatus::Unavailable : DependencyStatus::Available); });
  }
};

class LocalRemoteConfig : public RemoteConfig, StandIn {
 public:
  LocalRemoteConfig() : StandIn("remoteConfig") {}

  void SetDefaults(Values newDefaults, Callback<> onDone) override {
    defaults = std::move(newDefaults);
    Later(onDone);
  }

  void FetchAndActivate(Callback<RequestOutcome> onDone) override {
    lastFetch.status = FetchStatus::Pending;
    Later([this, onDone] { onDone(Fetch()); });
  }

  FetchInfo LastFetch() const override { return lastFetch; }

  std::string GetValue(std::string_view key) const override {
    for (const Values* values : {&fetched, &defaults}) {
      if (const auto found = values->find(key); found != values->end()) return found->second;
    }
    return {};
  }

 private:
  RequestOutcome Fetch() {
    try {
      ThrowIfFailing();
      if (IsOffline()) Throw("the service is offline");
      fetched = ToValues(ReadServiceFile(FileName()));
      lastFetch = {FetchStatus::Success, FailureReason::None, Clock::UtcNow(), {}};
      return RequestOutcome::Completed;
    } catch (const std::exception& error) {
      Log::Warning("[RemoteConfig] Cannot fetch {}: {}", FileName(), error.what());
      lastFetch.status = FetchStatus::Failure;
      lastFetch.failureReason = FailureReason::Error;
      return RequestOutcome::Faulted;
    }
  }

  std::string FileName() const { return Settings::GetString(SettingKey("file"), "remote_config.json"); }

  // Lists and objects become their JSON text, so that nobody has to write JSON inside a string. A number too large in
  // them stays as it was written, for the reader of the text to find; one that is a key's whole value leaves the key
  // at its default.
  static Values ToValues(const nlohmann::json& json) {
    Values values;
    for (const auto& [key, value] : json.items()) {
      if (BoundedJson::IsTooLarge(value)) {
        Log::Warning("[RemoteConfig] The number of \"{}\" is too large and is left out", Strings::Cut(key, 40));
      } else if (value.is_boolean()) {
        values[key] = value.get<bool>() ? "True" : "False";
      } else if (!value.is_null()) {
        values[key] = value.is_string() ? value.get<std::string>() : BoundedJson::Dump(value);
      }
    }
    return values;
  }

  Values defaults;
  Values fetched;
  FetchInfo lastFetch;
};

class LocalCouponDatabase : public CouponDatabase, StandIn {
 public:
  LocalCouponDatabase() : StandIn("coupons") {}

  // A database that is offline keeps a request waiting.
  std::shared_ptr<const Request> Find(const std::string& code) override {
    const auto request = std::make_shared<Request>();
    if (!IsOffline()) Later([this, request, code] { *request = Answer(code); });
    return request;
  }

 private:
  Request Answer(const std::string& code) const try {
    ThrowIfFailing();
    const nlohmann::json records = ReadServiceFile("coupons.json");
    const auto found = records.find(code);
    if (found == records.end() || found->is_null()) return {RequestOutcome::Completed, std::nullopt};
    if (code.find(kNoCodeHolds) != std::string::npos) {
      Log::Warning("[Coupons] The record \"{}\" of coupons.json is skipped: no code holds \"{}\"", code, kNoCodeHolds);
      return {RequestOutcome::Completed, std::nullopt};
    }
    return {RequestOutcome::Completed, BoundedJson::Dump(*found)};
  } catch (const std::exception& error) {
    Log::Warning("[Coupons] Cannot read coupons.json: {}", error.what());
    return {RequestOutcome::Faulted, std::nullopt};
  }
};

class LocalPushMessaging : public PushMessaging, StandIn {
 public:
  LocalPushMessaging() : StandIn("pushMessaging") {}

  // The token comes from the data folder's name: one for each installation, with nothing to store.
  void Register() override {
    Later([this] {
      const size_t installation = std::hash<std::string>()(Engine::Options().dataFolder);
      if (IsWorking()) tokenReceived.Invoke(Format("local-{:016x}", installation));
    });
  }
};

}  // namespace

std::unique_ptr<Backend> Backend::Create() { return std::make_unique<LocalBackend>(); }
std::unique_ptr<RemoteConfig> RemoteConfig::Create() { return std::make_unique<LocalRemoteConfig>(); }
std::unique_ptr<CouponDatabase> CouponDatabase::Create() { return std::make_unique<LocalCouponDatabase>(); }
std::unique_ptr<PushMessaging> PushMessaging::Create() { return std::make_unique<LocalPushMessaging>(); }

}  // namespace lf
