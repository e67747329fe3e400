// The names and keys that the service hub and its readers share.
#pragma once

#include <string>

#include "engine/core/Enum.h"
#include "services/ads/AdTypes.h"

namespace lf::ServiceIds {

// Keys of the remote configuration. The preference keys that they are copied to are GameDataManager's.
inline constexpr const char* Key_AdProviderRemoteSetting = "Key_AdProviderRemoteSetting";
inline constexpr const char* Key_MailSystem_Remote = "Key_MailSystem_Remote";
inline constexpr const char* Key_willChrun = "Key_willChrun";
inline constexpr const char* Key_willNotRewardedVideo = "Key_willNotRewardedVideo";
inline constexpr const char* YControl = "YControl";
inline constexpr const char* Welcome_Snow = "Welcome_Snow";
inline constexpr const char* MailSystem_Available_Main = "MailSystem_Available_Main";
inline constexpr const char* MailSystem_Available_Sub = "MailSystem_Available_Sub";
inline constexpr const char* MailSystem_Mails = "MailSystem_Mails";
inline constexpr const char* BuyablePromote = "BuyablePromote";
inline constexpr const char* IndexBonus = "IndexBonus";

inline constexpr AdProvider DefaultAdProvider = AdProvider::Direct;
inline constexpr const char* kDefaultInterstitialPlacement = "DefaultInterstitial";

LF_ENUM(RewardAd, Default, Store, GamePlay);

// The placement's name at the mediation service.
std::string GetRewardAdId(RewardAd type);

// These come from the settings, under "services".
std::string AdMediationAppKey();
std::string AttributionKey();
std::string InterstitialUnitId_Default();
std::string AppStoreId();

}  // namespace lf::ServiceIds
