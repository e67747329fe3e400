/*
 * Names the reward placements for the mediation service and reads the service keys from the
 * settings, afresh at each call and with nothing kept here.
 */
#include "services/ServiceIds.h"

#include "engine/app/Settings.h"

namespace lf::ServiceIds {

std::string GetRewardAdId(RewardAd type) {
  switch (type) {
    case RewardAd::Store: return "IAP_Store";
    case RewardAd::GamePlay: return "Game_Screen";
    // RewardAd::Default ends here too.
    default: return "DefaultRewardedVideo";
  }
}

std::string AdMediationAppKey() { return Settings::GetString("services.adMediationAppKey"); }
std::string AttributionKey() { return Settings::GetString("services.attributionKey"); }
std::string InterstitialUnitId_Default() { return Settings::GetString("services.defaultInterstitialUnitId"); }
std::string AppStoreId() { return Settings::GetString("services.appStoreId"); }

}  // namespace lf::ServiceIds
