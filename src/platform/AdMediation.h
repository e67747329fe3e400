// The outside service that loads and shows rewarded videos and interstitials from several ad networks.
//
// Its events arrive on the main thread. Every load ends in ready or load-failed and every show in closed or
// show-failed; a reward comes no later than the frame of its close.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Event.h"

namespace lf {

struct AdError {
  int code = 0;
  std::string description;
};

struct AdReward {
  std::string name;
  int amount = 0;
};

class AdMediation {
 public:
  static std::unique_ptr<AdMediation> Create();
  virtual ~AdMediation() = default;

  virtual void ValidateIntegration() = 0;
  virtual void Init(std::string_view appKey) = 0;
  virtual void SetAdaptersDebug(bool isOn) = 0;
  virtual void OnApplicationPause(bool isPaused) = 0;

  // Rewarded videos load by themselves.
  virtual bool IsRewardedVideoAvailable() const = 0;
  virtual void ShowRewardedVideo(std::string_view placement) = 0;

  virtual void LoadInterstitial() = 0;
  virtual bool IsInterstitialReady() const = 0;
  virtual void ShowInterstitial() = 0;

  Event<> interstitialReady;
  Event<const AdError&> interstitialLoadFailed;
  Event<> interstitialShowSucceeded;
  Event<const AdError&> interstitialShowFailed;
  Event<> interstitialClicked;
  Event<> interstitialOpened;
  Event<> interstitialClosed;

  Event<> rewardedOpened;
  Event<> rewardedClosed;
  Event<bool> rewardedAvailabilityChanged;
  Event<> rewardedStarted;
  Event<> rewardedEnded;
  Event<const AdReward&> rewarded;
  Event<const AdError&> rewardedShowFailed;
  Event<> rewardedClicked;
};

}  // namespace lf
