// The one entry for advertisements. It frames each request with the hooks that mute the sound and cover the screen,
// and reports a single result.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/SceneSingleton.h"
#include "services/ads/IAdManager.h"

namespace lf {

class AdFactory : public SceneSingleton<AdFactory> {
 public:
  using RewardResult = lf::RewardResult;
  using AdType = lf::AdType;
  using AdsLoadState = lf::AdsLoadState;
  using AdProvider = lf::AdProvider;
  // A missing tag is not the same as an empty one.
  using AnalysicTag = std::optional<std::string>;
  using AdViewEventAnalysic = Event<const AnalysicTag&>;

  // Raised at every rewarded request.
  AdViewEventAnalysic OnAdAnalysic;
  // The hooks run at every request, whatever its result: before, then the caller's `onFinish`, after, result.
  Callback<> OnBeforeAdShow;
  Callback<> OnAfterAdShow;
  Callback<AdType, RewardResult, const std::string&> OnAdResult;  // with the placement as the caller gave it

  static bool IsInternetAvaliable();

  // The first provider stays for good.
  void Init(std::shared_ptr<IAdManager> newProvider);
  bool CheckInit() const { return provider != nullptr; }

  // An empty placement is the provider's default.
  RoutineHandle ShowRewardedAds(Callback<RewardResult> onFinish, const std::string& placement = {},
                                const AnalysicTag& analysicData = "");
  RoutineHandle ShowInterstitialAds(Callback<RewardResult> onFinish, const std::string& placement = {});

  // These four throw before Init.
  void PreLoadRewardedAd(const std::vector<std::string>& placements);
  void PreLoadInterstitialAds(const std::string& placement);
  bool IsInterstitialAdsAvaliable(const std::string& placement = {});
  bool IsRewardViedoAvaliabale(const std::string& placement = {}, Callback<bool> onAdLoaded = {});

  bool ShowBannerAd(const std::string& placement = {});
  int GetBannerHeight() const;
  bool HasBannerView() const;
  bool RemoveBannerView();

 protected:
  void OnAppPause(bool isPaused) override;

 private:
  Routine Run(AdType type, std::string placement, Callback<RewardResult> onFinish);
  IAdManager& RequireProvider();
  bool CheckInitOrLog() const;

  std::shared_ptr<IAdManager> provider;
};

}  // namespace lf
