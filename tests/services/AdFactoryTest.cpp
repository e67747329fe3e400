#include "services/ads/AdFactory.h"

#include "engine/app/Application.h"
#include "engine/app/Settings.h"
#include "engine/core/Time.h"
#include "services/ServiceAPI.h"
#include "services/ads/MediationAdManager.h"
#include "support/ServicesTest.h"

namespace lf {
namespace {

class AdFactoryTest : public ServicesTest {
 protected:
  // The fixture owns these hooks, so they go on reporting when the owner of a single request is
  // destroyed.
  AdFactoryTest() {
    Ads().OnBeforeAdShow = {this, [this] { heard.push_back("before"); }};
    Ads().OnAfterAdShow = {this, [this] { heard.push_back("after"); }};
    Ads().OnAdResult = {this, [this](AdType type, RewardResult result, const std::string& placement) {
                          heard.push_back(Format("{} {} '{}'", type, result, placement));
                        }};
  }

  static AdFactory& Ads() { return AdFactory::Instance(); }

  // Asking for the instance brings the services up. What they record while starting is thrown
  // away, so that the tests see only the calls they cause themselves.
  void StartServices() {
    ServiceAPI::Instance();
    RunFrames(5);
    TakeCalls();
    TakeAnalytics();
  }

  Callback<RewardResult> Finish(Owner owner) {
    return {owner, [this](RewardResult result) { heard.push_back(EnumName(result)); }};
  }

  // Real seconds.
  double TimeUntilDone(const RoutineHandle& request) {
    const double start = Time::UnscaledNow();
    EXPECT_TRUE(RunUntil([&] { return request.IsDone(); }));
    return Time::UnscaledNow() - start;
  }

  // Hands over the list and leaves it empty, so the next check starts afresh.
  Lines TakeHeard() { return std::exchange(heard, {}); }

  Lines heard;
};

TEST_F(AdFactoryTest, FinishingRewardsAndSkippingDeclinesEvenWhileTheGameStandsStill) {
  StartServices();
  Time::SetScale(0);

  // The advertisement appears between 1.1 and 1.4 seconds after the request. Its Finish button is
  // not there at first, while the hook before the show has already been heard.
  Ads().ShowRewardedAds(Finish(this), "IAP_Store");
  RunSeconds(1.1f);
  EXPECT_FALSE(StandInShows("Test advertisement"));
  RunSeconds(0.3f);
  EXPECT_TRUE(StandInShows("Test advertisement"));
  EXPECT_FALSE(StandInShows("Finish"));
  EXPECT_EQ(heard, Lines{"before"});
  TapStandIn("Finish");
  EXPECT_EQ(TakeHeard(), (Lines{"before", "Success", "after", "Reward Success 'IAP_Store'"}));
  EXPECT_FALSE(StandInShows("Test advertisement"));

  Ads().ShowRewardedAds(Finish(this));
  TapStandIn("Skip");
  EXPECT_EQ(TakeHeard(), (Lines{"before", "Declined", "after", "Reward Declined ''"}));
  // A request without a placement is reported to the hook as an empty one, but the provider is
  // asked for DefaultRewardedVideo.
  EXPECT_EQ(TakeCalls(), (Lines{"ads: show rewarded IAP_Store", "ads: show rewarded DefaultRewardedVideo"}));
}

TEST_F(AdFactoryTest, ClosedInterstitialSucceedsAndTheNextIsPreloaded) {
  StartServices();
  // Unlike a rewarded video, an interstitial counts as a success whichever button closes it.
  for (const char* button : {"Skip", "Finish"}) {
    Ads().ShowInterstitialAds(Finish(this));
    TapStandIn(button);
    EXPECT_EQ(TakeHeard(), (Lines{"before", "Success", "after", "Interstitial Success ''"}));
    EXPECT_EQ(TakeCalls(), (Lines{"ads: show interstitial", "ads: load interstitial"}));
  }
}

TEST_F(AdFactoryTest, EveryTroubleEndsInFaildWithAllHooksAfterItsWait) {
  struct Case {
    const char* setting;
    const char* value;
    AdType type;
    double seconds;
    bool showsToast;
  };
  StartServices();
  for (const Case& trouble : {Case{"standIns.ads.fail", "true", AdType::Reward, 1.2, false},
                              Case{"standIns.ads.fail", "true", AdType::Interstitial, 1.5, false},
                              Case{"standIns.ads.offline", "true", AdType::Reward, 5.7, false},
                              Case{"standIns.ads.offline", "true", AdType::Interstitial, 3.5, false},
                              Case{"device.networkReachable", "false", AdType::Reward, 2.0, true},
                              Case{"device.networkReachable", "false", AdType::Interstitial, 2.5, true}}) {
    SCOPED_TRACE(Format("{} {}", trouble.setting, trouble.type));
    // Overrides are not taken back between the cases: the offline ones run with the failure still
    // set, and the unreachable ones with both. The expected seconds therefore belong to this order
    // of the table.
    Settings::Override(trouble.setting, trouble.value);
    const RoutineHandle request =
        trouble.type == AdType::Reward ? Ads().ShowRewardedAds(Finish(this)) : Ads().ShowInterstitialAds(Finish(this));
    EXPECT_NEAR(TimeUntilDone(request), trouble.seconds, 0.12);
    EXPECT_EQ(TakeHeard(), (Lines{"before", "Faild", "after", Format("{} Faild ''", trouble.type)}));
    EXPECT_EQ(StandInShows("The video is not ready. Check your connection or try again later."), trouble.showsToast);
    // Gives a toast time to go, so that the next case does not see it.
    RunSeconds(4);
  }
  EXPECT_TRUE(WasLogged("Try load times : 3"));
  EXPECT_FALSE(WasLogged("Try load times : 4"));
}

TEST_F(AdFactoryTest, AdvertisementThatNeverEndsIsGivenUpEvenWhileTheGameStandsStill) {
  StartServices();
  Time::SetScale(0);
  for (const AdType type : {AdType::Reward, AdType::Interstitial}) {
    const RoutineHandle request =
        type == AdType::Reward ? Ads().ShowRewardedAds(Finish(this)) : Ads().ShowInterstitialAds(Finish(this));
    // Right at the limit the advertisement is still up and nothing but the first hook has been
    // heard. The request must then give up within two more seconds.
    RunSeconds(MediationAdManager::kShowSeconds);
    EXPECT_TRUE(StandInShows("Test advertisement"));
    EXPECT_EQ(heard, Lines{"before"});
    EXPECT_LT(TimeUntilDone(request), 2.0);
    EXPECT_EQ(TakeHeard(), (Lines{"before", "Faild", "after", Format("{} Faild ''", type)}));
    EXPECT_TRUE(StandInShows("The advertisement has not answered."));
    // Closes the advertisement that was given up. This late finish must add nothing, as the next
    // round expects to hear only its own lines.
    TapStandIn("Finish");
  }
}

TEST_F(AdFactoryTest, VideoThatLoadsLateIsAnnouncedAndStillShown) {
  // Set before the services start, so that their first load is already slow.
  Settings::Override("standIns.ads.delay", "3.5");
  StartServices();
  std::vector<bool> announced;
  const Callback<bool> onLoaded(this, [&](bool isAvailable) { announced.push_back(isAvailable); });
  EXPECT_FALSE(Ads().IsRewardViedoAvaliabale("", onLoaded));

  Ads().ShowRewardedAds(Finish(this));
  TapStandIn("Finish");
  EXPECT_EQ(TakeHeard(), (Lines{"before", "Success", "after", "Reward Success ''"}));
  // One announcement, although a video was also requested and shown meanwhile. Without a network
  // the second question is answered at once, both by the return value and through the callback.
  EXPECT_EQ(announced, std::vector{true});

  Settings::Override("device.networkReachable", "false");
  EXPECT_FALSE(Ads().IsRewardViedoAvaliabale("", onLoaded));
  EXPECT_EQ(announced, (std::vector{true, false}));
}

TEST_F(AdFactoryTest, ReloadDuringAVideoSilencesOnlyTheDestroyedCaller) {
  StartServices();
  // This object owns both callbacks and goes with the reload, so neither "loaded" nor "Success" is
  // heard, while the fixture's hooks still are.
  const SceneObject& button = Spawn("{}");
  Ads().IsRewardViedoAvaliabale("", {&button, [this](bool) { heard.push_back("loaded"); }});
  Ads().ShowRewardedAds(Finish(&button));
  RunSeconds(2);
  Reload();
  TapStandIn("Finish");
  EXPECT_EQ(heard, (Lines{"before", "after", "Reward Success ''"}));
}

TEST_F(AdFactoryTest, MissingTagIsReportedAsNotSetAndAnEmptyOneAsEmpty) {
  StartServices();
  // No tag at all and an empty tag are different values: std::nullopt is reported as NotSet, and
  // the default argument as an empty string.
  Ads().ShowRewardedAds({}, "", std::nullopt);
  EXPECT_EQ(TakeAnalytics().at(0), R"(backendAnalytics: RewardViedoClick RewardVideoAnalysicData="NotSet")");
  Ads().ShowRewardedAds({});
  EXPECT_EQ(TakeAnalytics().at(0), R"(backendAnalytics: RewardViedoClick RewardVideoAnalysicData="")");
}

TEST_F(AdFactoryTest, FirstProviderStaysAndHearsOfPauses) {
  ExpectError("AdFactory is not Init");
  ExpectError("AdFactory provider is null, Return");
  ExpectError("AdFactory is Inited Return");
  EXPECT_FALSE(Ads().ShowBannerAd());
  // A null provider is refused and the factory stays without one. A request still ends properly,
  // with all hooks, after about 2 seconds.
  Ads().Init(nullptr);
  EXPECT_NEAR(TimeUntilDone(Ads().ShowRewardedAds(Finish(this))), 2.0, 0.1);
  EXPECT_EQ(heard, (Lines{"before", "Faild", "after", "Reward Faild ''"}));

  StartServices();
  // The second provider is turned away. Had it been taken as well, the pause could show up twice
  // in the calls.
  Ads().Init(std::make_shared<MediationAdManager>(MediationAdManager::Configuration{}));
  Application::SetPaused(true);
  EXPECT_EQ(TakeCalls(), Lines{"ads: pause true"});
}

}  // namespace
}  // namespace lf
