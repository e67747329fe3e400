#include "services/analytics/AnalyticsManager.h"

#include "economy/purchase/IAPController.h"
#include "engine/app/Settings.h"
#include "persistence/PrefsProvider.h"
#include "platform/AnalyticsSinks.h"
#include "platform/Platform.h"
#include "platform/StoreProduct.h"
#include "support/ServicesTest.h"

namespace lf {
namespace {

class AnalyticsTest : public ServicesTest {
 protected:
  static AnalyticsManager& Analytics() { return AnalyticsManager::Instance(); }

  // Takes the activation line out of the record, so that later checks begin with the test's own
  // events.
  void StartAnalytics() {
    Analytics().Init();
    RunFrames();
    EXPECT_EQ(TakeAnalytics(), Lines{"socialNetwork: activate_app"});
  }
};

// Stands in for the backend and keeps the parameters with their types, which a printed line would
// not tell apart. Each event overwrites the one before.
struct KeepingBackend : BackendAnalytics {
  void LogEvent(std::string_view, const AnalyticsParameters& parameters) override { last = parameters; }
  void SetCurrentScreen(std::string_view) override {}
  void SetUserProperty(std::string_view, std::string_view) override {}
  AnalyticsParameters last;
};

TEST_F(AnalyticsTest, OnlyTheBackendGetsConvertedParameters) {
  const auto& backend = Platform::Replace<BackendAnalytics, KeepingBackend>();
  StartAnalytics();

  Analytics().LogCustomEvent("Run", {{"Id", "CH01_01"}, {"Stage", 3}, {"Won", true}, {"Time", 1.5f}, {"None", {}}});
  // For the backend an int widens to 64 bits, a float becomes a double, a bool the word True and a
  // missing value an empty string. As 1.5 is exact in both floating types, it can be compared for
  // equality.
  const AnalyticsParameters converted = {
      {"Id", "CH01_01"}, {"Stage", int64_t{3}}, {"Won", "True"}, {"Time", 1.5}, {"None", ""}};
  EXPECT_EQ(backend.last, converted);
  // The replacement writes no lines, so only the other two sinks appear here, with the values as
  // they were given.
  EXPECT_EQ(TakeAnalytics(), (Lines{R"(socialNetwork: Run Id="CH01_01" Stage=3 Won=True Time=1.5 None=)",
                                    R"(engineAnalytics: Run Id="CH01_01" Stage=3 Won=True Time=1.5 None=)"}));

  Analytics().LogCustomEvent("Bare");
  EXPECT_EQ(backend.last, AnalyticsParameters());
}

TEST_F(AnalyticsTest, SinkThatThrowsStopsNoOther) {
  // The manager is deliberately not started here, which makes the social network fail too. Two of
  // three sinks are then broken, and the event must still reach the third.
  Settings::Override("standIns.backendAnalytics.fail", "true");
  ExpectError("Try log to BackendAnalytics faild : ");
  ExpectError("Try log to SocialNetwork faild : the service is not initialised");
  ExpectError("Try LogUserData to BackendAnalytics faild : ");
  Analytics().LogCustomEvent("Mail");
  Analytics().LogCurrentScreen("Store");
  EXPECT_EQ(TakeAnalytics(), Lines{"engineAnalytics: Mail"});

  // Standard events swallow the same failures without a log line, so the size of the log is what
  // shows it.
  const size_t linesBefore = log.size();
  Analytics().LogTutorialComplete();
  EXPECT_EQ(TakeAnalytics(), Lines{"engineAnalytics: tutorial_complete"});
  EXPECT_EQ(log.size(), linesBefore) << "failures of standard events are dropped silently";
}

TEST_F(AnalyticsTest, FixedEventsReachTheirServices) {
  StartAnalytics();
  // The engine's line sorts currencies into kinds: IAP is premium, Stone02 is soft. Spending is
  // also told to the social network, earning is not.
  Analytics().LogEarnCurrency(CurrencyType::IAP, 20, "Mail");
  Analytics().LogConsumeCurrency(CurrencyType::Stone02, 5, "Level");
  Analytics().LogLevelUp("C01", 4);
  Analytics().LogProgress("CH01_02", false);
  Analytics().LogRV_Finish("IAP_Store");
  EXPECT_EQ(TakeAnalytics(),
            (Lines{
                R"(backendAnalytics: earn_currency value=20 currency_name="IAP" CurrencySource="Mail")",
                R"(engineAnalytics: item_acquired currency="premium" context="Mail" amount=20 id="IAP")",
                R"(backendAnalytics: spend_currency value=5 currency_name="Stone02" item_name="Level")",
                R"(engineAnalytics: item_spent currency="soft" context="Level" amount=5 id="Stone02")",
                R"(socialNetwork: fb_mobile_spent_credits sum=5 fb_content_id="Level" fb_content_type="Level" )"
                R"(fb_currency="Stone02")",
                R"(backendAnalytics: level_up character="C01" level=4)",
                R"(engineAnalytics: level_up level=4 CharacterId="C01")",
                R"(marketingEvents: Progress Level="CH01_02" Status="Lose")",
                R"(marketingEvents: RV_finish Placement="IAP_Store")",
            }));
}

TEST_F(AnalyticsTest, FirstPurchaseIsReportedOnceAndRevenueEveryTime) {
  // Both reports are made for each purchase, and the first has to notice by itself that it was
  // made before. Two purchases thus give one Unique_PU and two revenue lines.
  const auto buy = [] {
    const StoreProduct product{"gems_small", "EUR", 1.99};
    IAPController::ReportFirstPurchaseAndRevenue(product);
    IAPController::ReportPurchaseRevenue(product);
  };
  const std::string revenue = R"(attribution: transaction product="gems_small" currency="EUR" quantity=1 price=1.99)";
  buy();
  buy();
  EXPECT_EQ(TakeAnalytics(), (Lines{"marketingEvents: Unique_PU", revenue, revenue}));
  // The stored 1 is what marks the first purchase as reported.
  EXPECT_EQ(PrefsProvider::GetInt("Key_FirstPU", 0), 1);

  Settings::Override("standIns.attribution.fail", "true");
  ExpectError("Cannot report the revenue of gems_small");
  // A sink that fails may cost the report and an error in the log, but must not break the purchase
  // that called it.
  EXPECT_NO_THROW(buy());
}

}  // namespace
}  // namespace lf
