// The one front through which the game reports what players do. A call fans out to several outside services, each
// guarded on its own: analytics never fails the game.
//
//   AnalyticsManager::Instance().LogCustomEvent(AnalysicDefine::Event::EnterChapter,
//                                               {{AnalysicDefine::EventParameters::ChapterId, id}});
#pragma once

#include <string>

#include "economy/currency/CurrencyType.h"
#include "foundation/Singleton.h"
#include "platform/AnalyticsParameters.h"
#include "services/analytics/AnalysicDefine.h"

namespace lf {

class AnalyticsManager : public Singleton<AnalyticsManager> {
 public:
  void Init();

  void LogCustomEvent(const std::string& name, const AnalyticsParameters& parameterValue = {});
  void LogCurrentScreen(const std::string& name);
  void LogUserProperties(const std::string& name, const std::string& property);

  // The services' standard events.
  void LogTutorialStart();
  void LogTutorialComplete();
  void LogEarnCurrency(CurrencyType type, int amount, const std::string& source);
  void LogConsumeCurrency(CurrencyType type, int amount, const std::string& itemName);
  void LogLevelUp(const std::string& character, int level);
  void LogAchieveLevelEvent(const std::string& level);
  void LogAchievement(const std::string& achievement);
  void LogLogin(const std::string& method);

  // The marketing events: a finished rewarded video or interstitial, the first purchase, the end of a run.
  void LogRV_Finish(const std::string& placement);
  void LogIT_Finish();
  void LogUnique_PU();
  void LogProgress(const std::string& chapterId, bool status);

 private:
  // A custom event's parameters in the backend's types; reused from event to event.
  AnalyticsParameters parameters;
};

}  // namespace lf
