// The stand-in of the ad-mediation service: every advertisement is a labelled test panel.
// Offline it has no fill; set to fail, it has advertisements but cannot show them.
#include "engine/app/Settings.h"
#include "platform/AdMediation.h"
#include "platform/local/StandIn.h"
#include "platform/local/StandInScreen.h"

namespace lf {
namespace {

constexpr int kNoFill = 1;
constexpr int kCannotShow = 2;
constexpr float kDefaultSeconds = 3.f;

// Each kind of advertisement has a flag for one loaded item, and showing uses it up. A rewarded
// video loads again by itself after closing, an interstitial only through LoadInterstitial.
class LocalAdMediation : public AdMediation, StandIn {
 public:
  LocalAdMediation() : StandIn("ads") {}

  void ValidateIntegration() override { Record("validate"); }
  void SetAdaptersDebug(bool isOn) override { Record(Format("adapter debug {}", isOn)); }
  void OnApplicationPause(bool isPaused) override { Record(Format("pause {}", isPaused)); }

  void Init(std::string_view) override {
    Record("init");
    LoadRewardedVideo();
  }

  // A loaded video is only hidden while offline; it is available again with the network, without a
  // new load.
  bool IsRewardedVideoAvailable() const override { return hasRewardedVideo && !IsOffline(); }

  void ShowRewardedVideo(std::string_view placement) override {
    Record(Format("show rewarded {}", placement));
    // A refused show leaves hasRewardedVideo as it was, so a loaded video can be tried again.
    if (!IsRewardedVideoAvailable() || IsFailing()) {
      Later([this] { rewardedShowFailed.Invoke({kCannotShow, "The test video cannot be shown"}); });
      return;
    }
    // Cleared now rather than on the later frame, so that a second call in between is refused.
    hasRewardedVideo = false;
    Later([this] {
      rewardedOpened.Invoke();
      rewardedStarted.Invoke();
      StandInScreen::Get().ShowAd(true, Seconds(), {this, [this](bool isFinished) { CloseRewarded(isFinished); }});
    });
  }

  void LoadInterstitial() override {
    Record("load interstitial");
    Later([this] {
      // Offline is judged when the answer is due. A failed load also drops an interstitial that
      // was ready before.
      hasInterstitial = !IsOffline();
      if (hasInterstitial) {
        interstitialReady.Invoke();
      } else {
        interstitialLoadFailed.Invoke({kNoFill, "No fill"});
      }
    });
  }

  bool IsInterstitialReady() const override { return hasInterstitial && !IsOffline(); }

  void ShowInterstitial() override {
    Record("show interstitial");
    if (!IsInterstitialReady() || IsFailing()) {
      Later([this] { interstitialShowFailed.Invoke({kCannotShow, "The test advertisement cannot be shown"}); });
      return;
    }
    hasInterstitial = false;
    Later([this] {
      interstitialOpened.Invoke();
      interstitialShowSucceeded.Invoke();
      StandInScreen::Get().ShowAd(false, Seconds(), {this, [this](bool) { interstitialClosed.Invoke(); }});
    });
  }

 private:
  float Seconds() const { return Settings::GetFloat(SettingKey("seconds"), kDefaultSeconds); }

  void LoadRewardedVideo() {
    Later([this] {
      hasRewardedVideo = true;
      // Sends what the game can use now: a video loaded offline reports false, and no event
      // follows here when the network returns.
      rewardedAvailabilityChanged.Invoke(IsRewardedVideoAvailable());
    });
  }

  void CloseRewarded(bool isFinished) {
    // A video closed early gives no reward, but still sends rewardedClosed and loads the next.
    if (isFinished) {
      rewardedEnded.Invoke();
      rewarded.Invoke({"Test reward", 1});
    }
    rewardedClosed.Invoke();
    LoadRewardedVideo();
  }

  bool hasRewardedVideo = false;
  bool hasInterstitial = false;
};

}  // namespace

std::unique_ptr<AdMediation> AdMediation::Create() { return std::make_unique<LocalAdMediation>(); }

}  // namespace lf
