/*
 * Reports what players do by handing each Log call to one or more outside sinks: the backend, the
 * social network, the engine's analytics and the marketing service. Every report goes through
 * Send, which fetches one sink and catches its standard exceptions, so a service that fails does
 * not keep the next from being told. The label given to Send decides whether a failure is logged
 * or dropped in silence. Custom events reach three sinks, while the other calls choose theirs one
 * by one. The only state kept between calls is the reused parameter map of custom events.
 */
#include "services/analytics/AnalyticsManager.h"

#include "platform/AnalyticsSinks.h"
#include "platform/Platform.h"

namespace lf {
namespace {

using Standard = BackendAnalytics;

// Each is the start of the error line that a failure gives.
constexpr const char* kEventFailure = "Try log to";
// Used for the current screen as well as for user properties.
constexpr const char* kUserDataFailure = "Try LogUserData to";
// Null stands for silence: Send still catches the failure, but writes no line.
constexpr const char* kDropFailure = nullptr;

// The sink is looked up inside the try, so a lookup that throws counts as a failed report. Only
// what derives from std::exception is caught; anything else goes on to the caller.
template <class Sink, class Call>
void Send(const char* failure, Call call) {
  try {
    call(Platform::Get<Sink>());
  } catch (const std::exception& error) {
    if (failure) Log::Error("{} {} faild : {}", failure, Sink::kName, error.what());
  }
}

// Drops a failure in silence, unlike LogCustomEvent, which logs one from the same backend.
void SendStandardEvent(const char* name, const AnalyticsParameters& parameters = {}) {
  Send<BackendAnalytics>(kDropFailure, [&](auto& sink) { sink.LogEvent(name, parameters); });
}

// The caller picks the label, as the callers differ: custom events and achieved levels log a
// failure, while a completed tutorial and spent currency do not.
void SendAppEvent(const char* failure, std::string_view name, std::optional<float> valueToSum,
                  const AnalyticsParameters& parameters) {
  Send<SocialNetwork>(failure, [&](auto& sink) { sink.LogAppEvent(name, valueToSum, parameters); });
}

void SendMarketingEvent(const char* name, const AnalyticsParameters& values = {}) {
  Send<MarketingEvents>(kEventFailure, [&](auto& sink) { sink.SendEvent(name, values); });
}

AnalyticsValue ToBackendValue(const AnalyticsValue& value) {
  if (const auto* number = std::get_if<float>(&value)) return static_cast<double>(*number);
  if (const auto* number = std::get_if<int32_t>(&value)) return int64_t{*number};
  if (std::holds_alternative<double>(value) || std::holds_alternative<int64_t>(value)) return value;
  return AnalyticsText(value);
}

}  // namespace

void AnalyticsManager::Init() {
  // This may run after the Send around Initialize has returned, when that try no longer covers it,
  // so it needs a guard of its own. It captures nothing, which is why it can be owned forever.
  const auto activate = [] { Send<SocialNetwork>(kEventFailure, [](auto& sink) { sink.ActivateApp(); }); };
  Send<SocialNetwork>(kEventFailure, [&](SocialNetwork& sink) {
    if (!sink.IsInitialized()) sink.Initialize({Owner::Forever(), activate});
  });
}

void AnalyticsManager::LogCustomEvent(const std::string& name, const AnalyticsParameters& parameterValue) {
  Send<BackendAnalytics>(kEventFailure, [&](auto& sink) {
    // The map still holds the previous event's entries. Without this, keys that the new event
    // lacks would be reported with it.
    parameters.Clear();
    for (const auto& [key, value] : parameterValue) parameters.Set(key, ToBackendValue(value));
    sink.LogEvent(name, parameters);
  });
  // The social network and the engine's analytics get the caller's values in their first types;
  // only the backend gets the converted map.
  SendAppEvent(kEventFailure, name, std::nullopt, parameterValue);
  Send<EngineAnalytics>(kEventFailure, [&](auto& sink) { sink.CustomEvent(name, parameterValue); });
}

void AnalyticsManager::LogCurrentScreen(const std::string& name) {
  Send<BackendAnalytics>(kUserDataFailure, [&](auto& sink) { sink.SetCurrentScreen(name); });
}

void AnalyticsManager::LogUserProperties(const std::string& name, const std::string& property) {
  Send<BackendAnalytics>(kUserDataFailure, [&](auto& sink) { sink.SetUserProperty(name, property); });
}

void AnalyticsManager::LogTutorialStart() {
  SendStandardEvent(Standard::kEventTutorialBegin);
  Send<EngineAnalytics>(kDropFailure, [](auto& sink) { sink.TutorialStart(); });
}

void AnalyticsManager::LogTutorialComplete() {
  SendStandardEvent(Standard::kEventTutorialComplete);
  Send<EngineAnalytics>(kDropFailure, [](auto& sink) { sink.TutorialComplete(); });
  SendAppEvent(kDropFailure, "fb_mobile_tutorial_completion", std::nullopt, {{"fb_success", "fb_success"}});
}

void AnalyticsManager::LogEarnCurrency(CurrencyType type, int amount, const std::string& source) {
  const std::string currency = EnumName(type);
  // Standard events do not pass through ToBackendValue, so the amount is widened to int64_t by
  // hand here, as it is in the other standard events with a number.
  SendStandardEvent(Standard::kEventEarnCurrency, {{Standard::kValue, int64_t{amount}},
                                                   {Standard::kCurrencyName, currency},
                                                   {AnalysicDefine::EventParameters::CurrencySource, source}});
  Send<EngineAnalytics>(kDropFailure, [&](EngineAnalytics& sink) {
    sink.ItemAcquired({type == CurrencyType::IAP, source, amount, currency});
  });
}

void AnalyticsManager::LogConsumeCurrency(CurrencyType type, int amount, const std::string& itemName) {
  const std::string currency = EnumName(type);
  SendStandardEvent(
      Standard::kEventSpendCurrency,
      {{Standard::kValue, int64_t{amount}}, {Standard::kCurrencyName, currency}, {Standard::kItemName, itemName}});
  Send<EngineAnalytics>(kDropFailure, [&](EngineAnalytics& sink) {
    sink.ItemSpent({type == CurrencyType::IAP, itemName, amount, currency});
  });
  // The item's name fills both the content id and the content type, as the caller gives nothing
  // else to tell them apart.
  SendAppEvent(kDropFailure, "fb_mobile_spent_credits", static_cast<float>(amount),
               {{"fb_content_id", itemName}, {"fb_content_type", itemName}, {"fb_currency", currency}});
}

void AnalyticsManager::LogLevelUp(const std::string& character, int level) {
  SendStandardEvent(Standard::kEventLevelUp, {{Standard::kCharacter, character}, {Standard::kLevel, int64_t{level}}});
  Send<EngineAnalytics>(kDropFailure, [&](EngineAnalytics& sink) {
    sink.LevelUp(level, {{AnalysicDefine::EventParameters::CharacterId, character}});
  });
}

void AnalyticsManager::LogAchieveLevelEvent(const std::string& level) {
  // Success is fixed to True, since this method has no argument for a lost level; LogProgress is
  // the one that reports both ends.
  SendStandardEvent(Standard::kEventLevelEnd, {{Standard::kEventLevelEnd, level}, {Standard::kSuccess, "True"}});
  // The sum is an explicit zero, where custom events and the completed tutorial pass no sum at
  // all.
  SendAppEvent(kEventFailure, "fb_mobile_level_achieved", 0.f, {{"fb_level", level}});
}

void AnalyticsManager::LogAchievement(const std::string& achievement) {
  SendStandardEvent(Standard::kEventUnlockAchievement, {{Standard::kAchievementId, achievement}});
  Send<EngineAnalytics>(kDropFailure, [&](auto& sink) { sink.AchievementUnlocked(achievement); });
}

void AnalyticsManager::LogLogin(const std::string& method) {
  SendStandardEvent(Standard::kEventLogin, {{Standard::kMethod, method}});
  Send<EngineAnalytics>(kDropFailure, [&](auto& sink) { sink.UserSignup(method); });
}

void AnalyticsManager::LogRV_Finish(const std::string& placement) {
  SendMarketingEvent("RV_finish", {{"Placement", placement}});
}

void AnalyticsManager::LogIT_Finish() { SendMarketingEvent("IT_finish"); }

void AnalyticsManager::LogUnique_PU() { SendMarketingEvent("Unique_PU"); }

void AnalyticsManager::LogProgress(const std::string& chapterId, bool status) {
  // The chapter travels under the key Level. For CH01_01 and true the parameters are Level CH01_01
  // and Status Win; false gives Lose.
  SendMarketingEvent("Progress", {{"Level", chapterId}, {"Status", status ? "Win" : "Lose"}});
}

}  // namespace lf
