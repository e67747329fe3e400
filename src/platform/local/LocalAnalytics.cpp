// The stand-ins of all analytics and attribution services: each call is a line in services/analytics.log.
// Like the real ones they accept events while offline; set to fail, they throw.
#include "platform/AnalyticsSinks.h"
#include "platform/local/StandIn.h"

namespace lf {
namespace {

// Texts are quoted, so that the log tells 3 from "3".
std::string ValueText(const AnalyticsValue& value) {
  // A text value "3" is written as "3" with its quotes, while a number 3 is written as a bare 3.
  const std::string text = AnalyticsText(value);
  return std::holds_alternative<std::string>(value) ? Format("\"{}\"", text) : text;
}

// The one way from the sinks below to the log: they turn their calls into an event name and
// parameters and hand both to Write. They inherit it privately, so whoever holds the public
// interface sees neither Write nor StandIn.
class LoggingSink : public StandIn {
 protected:
  explicit LoggingSink(std::string name) : StandIn(std::move(name), kAnalyticsLog) {}

  // The failure check comes before anything is built or recorded, so a sink set to fail throws to
  // its caller and leaves no line. Parameters follow the event in the order in which the
  // collection yields them: the event screen with the name Map becomes screen name="Map".
  void Write(std::string_view event, const AnalyticsParameters& parameters = {}) const {
    ThrowIfFailing();
    std::string line(event);
    for (const auto& [name, value] : parameters) line += Format(" {}={}", name, ValueText(value));
    Record(line);
  }
};

class LocalBackendAnalytics : public BackendAnalytics, LoggingSink {
 public:
  LocalBackendAnalytics() : LoggingSink("backendAnalytics") {}

  void LogEvent(std::string_view name, const AnalyticsParameters& parameters) override { Write(name, parameters); }
  void SetCurrentScreen(std::string_view name) override { Write("screen", {{"name", std::string(name)}}); }
  void SetUserProperty(std::string_view name, std::string_view value) override {
    // The property's own name serves as the parameter name, so tier with the value gold gives
    // user_property tier="gold".
    Write("user_property", {{std::string(name), std::string(value)}});
  }
};

// The only sink here with state of its own: events are refused until the deferred step of
// Initialize has run.
class LocalSocialNetwork : public SocialNetwork, LoggingSink {
 public:
  LocalSocialNetwork() : LoggingSink("socialNetwork") {}

  bool IsInitialized() const override { return isInitialized; }

  void Initialize(Callback<> onInitialized) override {
    Later([this, onInitialized] {
      // Set in the deferred step, so IsInitialized stays false right after Initialize returns. It
      // must precede the callback, which may log its first events at once and would otherwise run
      // into the throw in LogAppEvent.
      isInitialized = true;
      onInitialized();
    });
  }

  // Going through LogAppEvent gives the activation the same precondition as other events: the
  // service must be initialised.
  void ActivateApp() override { LogAppEvent("activate_app", std::nullopt, {}); }

  void LogAppEvent(std::string_view name, std::optional<float> valueToSum,
                   const AnalyticsParameters& parameters) override {
    if (!isInitialized) Throw("the service is not initialised");
    // The sum becomes part of the event text and so stands before the parameters. The test is for
    // presence, not for value: a sum of 0 is written, and only nullopt leaves it out.
    Write(valueToSum ? Format("{} sum={}", name, *valueToSum) : std::string(name), parameters);
  }

 private:
  bool isInitialized = false;
};

class LocalEngineAnalytics : public EngineAnalytics, LoggingSink {
 public:
  LocalEngineAnalytics() : LoggingSink("engineAnalytics") {}

  void CustomEvent(std::string_view name, const AnalyticsParameters& parameters) override { Write(name, parameters); }
  void TutorialStart() override { Write("tutorial_start"); }
  void TutorialComplete() override { Write("tutorial_complete"); }
  void ItemAcquired(const ItemTransaction& transaction) override { WriteItem("item_acquired", transaction); }
  void ItemSpent(const ItemTransaction& transaction) override { WriteItem("item_spent", transaction); }
  void LevelUp(int level, const AnalyticsParameters& extra) override {
    // The level goes into the event text, so that extra can be passed on unchanged and the level
    // stands ahead of it, as in level_up level=7.
    Write(Format("level_up level={}", level), extra);
  }
  void AchievementUnlocked(std::string_view achievementId) override {
    Write("achievement_unlocked", {{"id", std::string(achievementId)}});
  }
  void UserSignup(std::string_view method) override { Write("user_signup", {{"method", std::string(method)}}); }

 private:
  // Gives acquired and spent items the same four parameters, so that their lines differ in the
  // event name alone.
  void WriteItem(std::string_view event, const ItemTransaction& transaction) const {
    Write(event, {{"currency", transaction.isPremium ? "premium" : "soft"},
                  {"context", std::string(transaction.context)},
                  {"amount", transaction.amount},
                  {"id", std::string(transaction.itemId)}});
  }
};

class LocalMarketingEvents : public MarketingEvents, LoggingSink {
 public:
  LocalMarketingEvents() : LoggingSink("marketingEvents") {}

  void SendEvent(std::string_view name, const AnalyticsParameters& values) override { Write(name, values); }
};

class LocalAttribution : public Attribution, LoggingSink {
 public:
  LocalAttribution() : LoggingSink("attribution") {}

  void Connect(std::string_view) override { Write("connect"); }

  // No campaign leads to a desktop.
  void GetDeferredDeepLink(Callback<const DeepLink&> onAnswer) override {
    // A sink that is not working never calls onAnswer, so the caller gets no answer rather than a
    // negative one. This is decided at the time of the call, not when the deferred step runs.
    if (IsWorking()) Later([onAnswer] { onAnswer({{kLinkClicked, "false"}}); });
  }

  void ReportTransaction(std::string_view, const Transaction& transaction) override {
    // The price is that of one unit: three pieces at 1.99 are logged with quantity 3 and price
    // 1.99, not 5.97. The unnamed first argument does not reach the log.
    Write("transaction", {{"product", std::string(transaction.productId)},
                          {"currency", std::string(transaction.currencyCode)},
                          {"quantity", transaction.quantity},
                          {"price", transaction.unitPrice}});
  }
};

}  // namespace

// These definitions tie each interface to its local class, which the unnamed namespace hides from
// other code. Each call makes a new object, so a second social network starts uninitialised.
std::unique_ptr<BackendAnalytics> BackendAnalytics::Create() { return std::make_unique<LocalBackendAnalytics>(); }
std::unique_ptr<SocialNetwork> SocialNetwork::Create() { return std::make_unique<LocalSocialNetwork>(); }
std::unique_ptr<EngineAnalytics> EngineAnalytics::Create() { return std::make_unique<LocalEngineAnalytics>(); }
std::unique_ptr<MarketingEvents> MarketingEvents::Create() { return std::make_unique<LocalMarketingEvents>(); }
std::unique_ptr<Attribution> Attribution::Create() { return std::make_unique<LocalAttribution>(); }

}  // namespace lf
