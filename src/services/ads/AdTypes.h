// The enumerations of advertisements, for headers that do not need the facade itself.
#pragma once

#include "engine/core/Enum.h"

namespace lf {

// Success: watched to its reward, or an interstitial shown and closed. Declined: closed before its reward.
// Faild: nothing could be shown. Error: no outcome yet.
LF_ENUM(RewardResult, Success, Declined, Faild, Error);

LF_ENUM(AdType, None, Banner, Reward, Interstitial);
LF_ENUM(AdsLoadState, Loading, Loaded, Failed, Rewarded, RewardSuccess, Declined, Exception, Complete);
LF_ENUM(AdProvider, Direct, Exchange, CrossPromotion, Mediation);

}  // namespace lf
