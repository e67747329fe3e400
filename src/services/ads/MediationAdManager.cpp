/*
 * Drives the mediation service for full-screen advertisements. Init starts the service and
 * subscribes handlers that mostly just set flags. Each show clears its flags, waits a while for an
 * advertisement to be available, starts it, and then watches the flags until it is closed, fails
 * or runs out of time, before it reports one result. Each kind has a single set of flags, so two
 * shows of the same kind must not overlap.
 */
#include "services/ads/MediationAdManager.h"

#include "engine/core/Time.h"
#include "engine/tasks/UntilWithin.h"
#include "engine/text/Localization.h"
#include "platform/AdMediation.h"
#include "platform/Device.h"
#include "platform/Platform.h"
#include "services/ads/AdFactory.h"
#include "services/native/QV_APIController.h"

namespace lf {
namespace {

// Real seconds.
constexpr float kRewardedLeadIn = 0.2f;
constexpr float kInterstitialLeadIn = 0.5f;
// Seconds of game time.
constexpr float kRewardedWindow = 1.5f;
constexpr float kInterstitialWindow = 2.f;

// Three windows of 1.5 seconds let a rewarded request wait about 4.5 seconds for a video, while an
// interstitial gets one window of 2.
constexpr int kRewardedWindows = 3;

// An advertisement that shows for longer has not told its end, and the game stops waiting for it.
Routine WaitForClose(const bool& isClosed, const bool& hasFailed, const char* kind) {
  // The flags come by reference because the service's handlers change them during the wait; a copy
  // would never turn true. The limit ignores the time scale, so it also runs out while the game's
  // time is stopped.
  if (co_await UntilWithin(
          MediationAdManager::kShowSeconds, [&] { return isClosed || hasFailed; },
          /*ignoresTimeScale=*/true)) {
    co_return;
  }
  // Neither flag is set on this path, so both kinds of show go on to report Faild.
  Log::Warning("[Ads] The {} has not ended within {} seconds", kind, MediationAdManager::kShowSeconds);
  QV_APIController::ShowToastMessage(Localization::Translate("Ad/NoAnswer"));
}

AdMediation& Service() { return Platform::Get<AdMediation>(); }
bool HasRewardedVideo() { return Service().IsRewardedVideoAvailable(); }
bool HasInterstitial() { return Service().IsInterstitialReady(); }

Routine WaitForFill(bool (*hasAd)(), float window) {
  for (float waited = 0; waited < window && !hasAd(); waited += Time::Delta()) co_await NextFrame();
}

void LogEvent(std::string_view event) { Log::Info("[Ads] {}", event); }

void LogFailure(std::string_view event, const AdError& error) {
  Log::Info("[Ads] {}, code {}: {}", event, error.code, error.description);
}

}  // namespace

void MediationAdManager::Init() {
  LogEvent("Validating the integration");
  Service().ValidateIntegration();
  Log::Info("[Ads] Engine version {}", Platform::Get<Device>().EngineVersion());
  Service().Init(configuration.appKey);
  SubscribeToInterstitials();
  SubscribeToRewardedVideos();
}

void MediationAdManager::SubscribeToInterstitials() {
  AdMediation& service = Service();
  service.interstitialReady.Add(this, [this] {
    LogEvent("Interstitial ready");
    isInterstitialLoading = false;
    loadState_interstitialAds = AdsLoadState::Loaded;
  });
  // Clearing the loading flag matters here as well: while it is set, PreloadInterstitial refuses
  // to ask for another load.
  service.interstitialLoadFailed.Add(this, [this](const AdError& error) {
    LogFailure("Interstitial load failed", error);
    isInterstitialLoading = false;
  });
  // Ends the wait in ShowInterstitialAds early, instead of after the full time limit.
  service.interstitialShowFailed.Add(this, [this](const AdError& error) {
    LogFailure("Interstitial show failed", error);
    isInterstitialShowFaild = true;
  });
  service.interstitialClosed.Add(this, [this] {
    LogEvent("Interstitial closed");
    isInterstitialAdClose = true;
  });
  service.interstitialShowSucceeded.Add(this, [] { LogEvent("Interstitial show succeeded"); });
  service.interstitialClicked.Add(this, [] { LogEvent("Interstitial clicked"); });
  service.interstitialOpened.Add(this, [] { LogEvent("Interstitial opened"); });
}

void MediationAdManager::SubscribeToRewardedVideos() {
  AdMediation& service = Service();
  // Passes the change to whoever last gave a callback to IsRewardViedoAvaliable while online.
  service.rewardedAvailabilityChanged.Add(this, [this](bool isAvailable) {
    Log::Info("[Ads] Rewarded video availability changed: {}", isAvailable);
    onAvailabilityChanged(isAvailable);
  });
  // The reward alone does not end the wait; it only decides between Success and Declined once the
  // video is closed.
  service.rewarded.Add(this, [this](const AdReward& reward) {
    Log::Info("[Ads] Rewarded with {} {}", reward.amount, reward.name);
    isRewarded = true;
  });
  service.rewardedClosed.Add(this, [this] {
    LogEvent("Rewarded video closed");
    isRewardAdClose = true;
  });
  service.rewardedShowFailed.Add(this, [this](const AdError& error) {
    LogFailure("Rewarded video show failed", error);
    isRewardShowFaild = true;
  });
  service.rewardedOpened.Add(this, [] { LogEvent("Rewarded video opened"); });
  service.rewardedStarted.Add(this, [] { LogEvent("Rewarded video started"); });
  service.rewardedEnded.Add(this, [] { LogEvent("Rewarded video ended"); });
  service.rewardedClicked.Add(this, [] { LogEvent("Rewarded video clicked"); });
}

void MediationAdManager::OnPauseChange(bool isPaused) {
  Log::Info("[Ads] Paused: {}", isPaused);
  Service().OnApplicationPause(isPaused);
}

bool MediationAdManager::ShowBannerAd(const std::string&) {
  LogEvent("Banners are not supported");
  return false;
}

Routine MediationAdManager::ShowInterstitialAds(std::string, Callback<RewardResult> onFinish) {
  // Cleared before anything is awaited, or the close of the previous show would end this one at
  // once as a Success.
  isInterstitialAdClose = isInterstitialShowFaild = false;
  co_await RealSeconds(kInterstitialLeadIn);

  bool isLoaded = HasInterstitial();
  if (!isLoaded) {
    PreloadInterstitial();
    co_await WaitForFill(HasInterstitial, kInterstitialWindow);
    isLoaded = HasInterstitial();
  }

  if (isLoaded && HasInterstitial()) {
    Service().ShowInterstitial();
    // The loaded advertisement is now spent, and a loading flag left set would block the preload
    // below.
    isInterstitialLoading = false;
    isShowedInterstitialAds = true;
    co_await WaitForClose(isInterstitialAdClose, isInterstitialShowFaild, "interstitial");
  } else if (isLoaded) {
    Log::Info("Cannot show interstitialAds, Handler is loaded, but somehow IsLoaded is still not loaded.");
  }

  // Runs on every path, so that the next request may find an advertisement ready. If the load
  // asked for above is still under way, the call returns without a second one.
  PreloadInterstitial();
  // Only a close counts as Success. An advertisement that was never shown, failed or ran out of
  // time gives Faild, and an interstitial is never Declined.
  onFinish(isInterstitialAdClose ? RewardResult::Success : RewardResult::Faild);
}

// Keeps at most one load under way, and asks for none while an interstitial is ready.
void MediationAdManager::PreloadInterstitial() {
  if (isInterstitialLoading) {
    Log::Info("PreloadInterstitial return due to last load is not finish");
    return;
  }
  if (HasInterstitial()) return;
  isInterstitialLoading = true;
  Service().LoadInterstitial();
}

bool MediationAdManager::IsInterstitialAdsAvaliable(const std::string&) const { return HasInterstitial(); }

Routine MediationAdManager::ShowRewardedAds(std::string placement, Callback<RewardResult> onFinish) {
  isRewardAdClose = isRewardShowFaild = isRewarded = false;
  co_await RealSeconds(kRewardedLeadIn);

  // Skipped when a video is ready. If one arrives during the second window, only the first is
  // logged as a failed try and the loop ends.
  for (int tries = 1; tries <= kRewardedWindows && !HasRewardedVideo(); ++tries) {
    co_await WaitForFill(HasRewardedVideo, kRewardedWindow);
    if (!HasRewardedVideo()) Log::Info("Try load times : {}", tries);
  }

  RewardResult result = RewardResult::Faild;
  if (HasRewardedVideo()) {
    Service().ShowRewardedVideo(placement.empty() ? configuration.defaultRewardedPlacement : placement);
    co_await WaitForClose(isRewardAdClose, isRewardShowFaild, "rewarded video");
    // A failed or overlong show keeps Faild, even if the reward had been granted, because the
    // close is what settles the result.
    if (isRewardAdClose) result = isRewarded ? RewardResult::Success : RewardResult::Declined;
  }
  onFinish(result);
}

// Offline, the new callback hears false at once and is not kept, so an earlier one stays
// registered. Online, it is stored for later changes and not called here; the return value gives
// the present state.
bool MediationAdManager::IsRewardViedoAvaliable(const std::string&, Callback<bool> onAdLoaded) {
  if (!AdFactory::IsInternetAvaliable()) {
    onAdLoaded(false);
    return false;
  }
  onAvailabilityChanged = std::move(onAdLoaded);
  return HasRewardedVideo();
}

}  // namespace lf
