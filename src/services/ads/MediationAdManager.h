// The game's advertisement provider. It turns the mediation service's events into flags, and runs each show as a
// routine that watches them.
#pragma once

#include "services/ads/IAdManager.h"

namespace lf {

class MediationAdManager : public IAdManager {
 public:
  // Real seconds from the start of an advertisement to its end, at most.
  static constexpr float kShowSeconds = 120.f;

  struct Configuration {
    std::string appKey;
    std::string defaultRewardedPlacement;
    // The service takes no placement for interstitials and shows no banners, so these two are only kept.
    std::string defaultInterstitialPlacement;
    std::string defaultBannerPlacement;
  };

  bool isShowedInterstitialAds = false;
  AdsLoadState loadState_interstitialAds = AdsLoadState::Exception;

  explicit MediationAdManager(Configuration configuration) : configuration(std::move(configuration)) {}

  void Init() override;
  void Destroy() override {}
  void OnPauseChange(bool isPaused) override;

  bool ShowBannerAd(const std::string& placement) override;
  bool HasBannerView() const override { return false; }
  bool RemoveBannerView() override { return false; }
  int GetBannerHeight() const override { return 0; }

  Routine ShowInterstitialAds(std::string placement, Callback<RewardResult> onFinish) override;
  void PreLoadInterstitialAds(const std::string&) override { PreloadInterstitial(); }
  bool IsInterstitialAdsAvaliable(const std::string& placement) const override;

  Routine ShowRewardedAds(std::string placement, Callback<RewardResult> onFinish) override;
  // The service loads rewarded videos by itself.
  void PreLoadRewardedAd(const std::vector<std::string>&) override {}
  // Remembers only the latest `onAdLoaded`.
  bool IsRewardViedoAvaliable(const std::string& placement, Callback<bool> onAdLoaded) override;

 private:
  void SubscribeToInterstitials();
  void SubscribeToRewardedVideos();
  void PreloadInterstitial();

  Configuration configuration;
  Callback<bool> onAvailabilityChanged;

  bool isInterstitialAdClose = false;
  bool isInterstitialShowFaild = false;
  bool isInterstitialLoading = false;

  bool isRewardAdClose = false;
  bool isRewardShowFaild = false;
  bool isRewarded = false;
};

}  // namespace lf
