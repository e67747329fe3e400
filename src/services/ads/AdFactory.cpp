/*
 * Carries each full-screen advertisement through one routine: the before hook, a lead-in, then the
 * provider's show or a toast, and last the caller's callback, the after hook and the result hook.
 * Init hands over the provider that the other methods share. Without it a show still runs its
 * hooks and ends as Faild, while the preload and availability calls throw and the banner calls log
 * an error and return false or 0.
 */
#include "services/ads/AdFactory.h"

#include "engine/text/Localization.h"
#include "platform/Device.h"
#include "platform/Platform.h"
#include "services/native/QV_APIController.h"

namespace lf {
namespace {

// Real seconds.
constexpr float kLeadIn = 1.f;
// These come on top of the lead-in, so a request that cannot be served lasts about 2 seconds for a
// rewarded video and 2.5 for an interstitial.
constexpr float kRewardedGiveUp = 1.f;
constexpr float kInterstitialGiveUp = 1.5f;

}  // namespace

bool AdFactory::IsInternetAvaliable() { return Platform::Get<Device>().IsNetworkReachable(); }

void AdFactory::Init(std::shared_ptr<IAdManager> newProvider) {
  if (provider) {
    Log::Error("AdFactory is Inited Return");
    return;
  }
  // A null provider leaves the factory as it was, so a later Init can still succeed.
  if (!newProvider) {
    Log::Error("AdFactory provider is null, Return");
    return;
  }
  Log::Warning("Init AdFactory with {}", newProvider->DebugName());
  provider = std::move(newProvider);
  provider->Init();
}

RoutineHandle AdFactory::ShowRewardedAds(Callback<RewardResult> onFinish, const std::string& placement,
                                         const AnalysicTag& analysicData) {
  // Raised before the routine starts, so it tells of requests, including those that end with no
  // advertisement.
  OnAdAnalysic.Invoke(analysicData);
  return StartRoutine(Run(AdType::Reward, placement, std::move(onFinish)));
}

RoutineHandle AdFactory::ShowInterstitialAds(Callback<RewardResult> onFinish, const std::string& placement) {
  return StartRoutine(Run(AdType::Interstitial, placement, std::move(onFinish)));
}

// The placement and the callback are taken by value, because the routine goes on after the
// caller's arguments are gone.
Routine AdFactory::Run(AdType type, std::string placement, Callback<RewardResult> onFinish) {
  const bool isRewarded = type == AdType::Reward;
  OnBeforeAdShow();
  co_await RealSeconds(kLeadIn);

  // Shared, because a provider may keep its completion beyond the end of this routine.
  const auto result = std::make_shared<RewardResult>(RewardResult::Faild);
  // Tested after the lead-in, so a connection lost meanwhile counts. The result stays Faild if
  // this branch is skipped or the provider ends without calling back.
  if (provider && IsInternetAvaliable()) {
    const Callback<RewardResult> store(this, [result](RewardResult outcome) { *result = outcome; });
    // As a routine of its own, a provider that throws does not keep the screen covered.
    co_await StartRoutine(isRewarded ? provider->ShowRewardedAds(placement, store)
                                     : provider->ShowInterstitialAds(placement, store));
  } else {
    co_await RealSeconds(isRewarded ? kRewardedGiveUp : kInterstitialGiveUp);
    Guarded(this, [] { QV_APIController::ShowToastMessage(Localization::Translate("Ad/NotReady")); });
  }

  // A completion that comes after this call still writes the shared value, but onFinish is not
  // called again.
  onFinish(*result);
  OnAfterAdShow();
  OnAdResult(type, *result, placement);
}

void AdFactory::PreLoadRewardedAd(const std::vector<std::string>& placements) {
  RequireProvider().PreLoadRewardedAd(placements);
}

void AdFactory::PreLoadInterstitialAds(const std::string& placement) {
  RequireProvider().PreLoadInterstitialAds(placement);
}

bool AdFactory::IsInterstitialAdsAvaliable(const std::string& placement) {
  return RequireProvider().IsInterstitialAdsAvaliable(placement);
}

bool AdFactory::IsRewardViedoAvaliabale(const std::string& placement, Callback<bool> onAdLoaded) {
  return RequireProvider().IsRewardViedoAvaliable(placement, std::move(onAdLoaded));
}

bool AdFactory::ShowBannerAd(const std::string& placement) {
  return CheckInitOrLog() && provider->ShowBannerAd(placement);
}

int AdFactory::GetBannerHeight() const { return CheckInitOrLog() ? provider->GetBannerHeight() : 0; }

bool AdFactory::HasBannerView() const { return CheckInitOrLog() && provider->HasBannerView(); }

bool AdFactory::RemoveBannerView() { return CheckInitOrLog() && provider->RemoveBannerView(); }

// A pause before Init is dropped without a log line.
void AdFactory::OnAppPause(bool isPaused) {
  if (provider) provider->OnPauseChange(isPaused);
}

IAdManager& AdFactory::RequireProvider() {
  if (!provider) Throw<std::logic_error>("AdFactory is not Init");
  return *provider;
}

// Unlike CheckInit it logs, and its false stops the && of the banner methods before they touch a
// null provider.
bool AdFactory::CheckInitOrLog() const {
  if (!provider) Log::Error("AdFactory is not Init");
  return CheckInit();
}

}  // namespace lf
