// The outside services that hear what players do. Any call may throw; the caller guards each one.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Event.h"
#include "platform/AnalyticsParameters.h"

namespace lf {

// The cloud backend's analytics. Its parameters hold only doubles, 64-bit integers and texts.
class BackendAnalytics {
 public:
  static constexpr const char* kName = "BackendAnalytics";

  // The events and parameters that the service's own reports understand.
  static constexpr const char* kEventTutorialBegin = "tutorial_begin";
  static constexpr const char* kEventTutorialComplete = "tutorial_complete";
  static constexpr const char* kEventEarnCurrency = "earn_currency";
  static constexpr const char* kEventSpendCurrency = "spend_currency";
  static constexpr const char* kEventLevelUp = "level_up";
  static constexpr const char* kEventLevelEnd = "level_end";
  static constexpr const char* kEventUnlockAchievement = "unlock_achievement";
  static constexpr const char* kEventLogin = "login";
  static constexpr const char* kValue = "value";
  static constexpr const char* kCurrencyName = "currency_name";
  static constexpr const char* kItemName = "item_name";
  static constexpr const char* kCharacter = "character";
  static constexpr const char* kLevel = "level";
  static constexpr const char* kSuccess = "success";
  static constexpr const char* kAchievementId = "achievement_id";
  static constexpr const char* kMethod = "method";

  static std::unique_ptr<BackendAnalytics> Create();
  virtual ~BackendAnalytics() = default;

  virtual void LogEvent(std::string_view name, const AnalyticsParameters& parameters) = 0;
  virtual void SetCurrentScreen(std::string_view name) = 0;
  virtual void SetUserProperty(std::string_view name, std::string_view value) = 0;
};

// The social network's app events. They fail until the service is initialised.
class SocialNetwork {
 public:
  static constexpr const char* kName = "SocialNetwork";

  static std::unique_ptr<SocialNetwork> Create();
  virtual ~SocialNetwork() = default;

  virtual bool IsInitialized() const = 0;
  virtual void Initialize(Callback<> onInitialized) = 0;
  virtual void ActivateApp() = 0;
  virtual void LogAppEvent(std::string_view name, std::optional<float> valueToSum,
                           const AnalyticsParameters& parameters) = 0;
};

// The analytics service that comes with the engine.
class EngineAnalytics {
 public:
  static constexpr const char* kName = "EngineAnalytics";

  struct ItemTransaction {
    bool isPremium = false;
    std::string_view context;
    int amount = 0;
    std::string_view itemId;
  };

  static std::unique_ptr<EngineAnalytics> Create();
  virtual ~EngineAnalytics() = default;

  virtual void CustomEvent(std::string_view name, const AnalyticsParameters& parameters) = 0;
  virtual void TutorialStart() = 0;
  virtual void TutorialComplete() = 0;
  virtual void ItemAcquired(const ItemTransaction& transaction) = 0;
  virtual void ItemSpent(const ItemTransaction& transaction) = 0;
  virtual void LevelUp(int level, const AnalyticsParameters& extra) = 0;
  virtual void AchievementUnlocked(std::string_view achievementId) = 0;
  virtual void UserSignup(std::string_view method) = 0;
};

// The attribution service that hears the marketing events. Its values are texts.
class MarketingEvents {
 public:
  static constexpr const char* kName = "MarketingEvents";

  static std::unique_ptr<MarketingEvents> Create();
  virtual ~MarketingEvents() = default;

  virtual void SendEvent(std::string_view name, const AnalyticsParameters& values) = 0;
};

// The attribution service that tells which campaign brought the player, and hears of purchase revenue.
class Attribution {
 public:
  static constexpr const char* kName = "Attribution";
  static constexpr const char* kLinkClicked = "link_clicked";  // a key of the deep link's data

  using DeepLink = std::map<std::string, std::string, std::less<>>;

  struct Transaction {
    std::string_view productId;
    std::string_view currencyCode;
    int quantity = 1;
    double unitPrice = 0;
  };

  static std::unique_ptr<Attribution> Create();
  virtual ~Attribution() = default;

  // Starts or resumes tracking; may be repeated.
  virtual void Connect(std::string_view key) = 0;
  virtual void GetDeferredDeepLink(Callback<const DeepLink&> onAnswer) = 0;
  virtual void ReportTransaction(std::string_view key, const Transaction& transaction) = 0;
};

}  // namespace lf
