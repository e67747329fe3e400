// What the advertisement facade needs of a provider.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/tasks/Routine.h"
#include "services/ads/AdTypes.h"

namespace lf {

class IAdManager : public Tracked {
 public:
  virtual void Init() = 0;
  virtual void Destroy() = 0;
  virtual void OnPauseChange(bool isPaused) = 0;

  virtual bool ShowBannerAd(const std::string& placement) = 0;
  virtual bool HasBannerView() const = 0;
  virtual bool RemoveBannerView() = 0;
  virtual int GetBannerHeight() const = 0;

  // Ends when the advertisement is over, after the result has gone to `onFinish`.
  virtual Routine ShowInterstitialAds(std::string placement, Callback<RewardResult> onFinish) = 0;
  virtual void PreLoadInterstitialAds(const std::string& placement) = 0;
  virtual bool IsInterstitialAdsAvaliable(const std::string& placement) const = 0;

  virtual Routine ShowRewardedAds(std::string placement, Callback<RewardResult> onFinish) = 0;
  virtual void PreLoadRewardedAd(const std::vector<std::string>& placements) = 0;
  // `onAdLoaded` may be called later, when the answer changes.
  virtual bool IsRewardViedoAvaliable(const std::string& placement, Callback<bool> onAdLoaded) = 0;
};

}  // namespace lf
