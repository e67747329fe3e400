/*
 * Starts the outside services when its object is created and brings their answers into the game.
 * Local needs come first: the data path, the prefs provider and the notice for failed saves. Then
 * the backend, ads, the game service and notifications start, each guarded from the others'
 * failures. The backend's part is a chain of callbacks, from the dependency check through the
 * defaults to the fetch, whose values are copied into the saved game data on the main thread.
 * Pausing, changes of focus and quitting all save the local prefs.
 */
#include "services/ServiceAPI.h"

#include "economy/mail/MailSystem.h"
#include "engine/app/Application.h"
#include "engine/core/Random.h"
#include "engine/scene/Scenes.h"
#include "engine/text/Localization.h"
#include "foundation/MainThreadQueue.h"
#include "persistence/GameDataBridge.h"
#include "persistence/GameDataManager.h"
#include "persistence/LocalPrefs.h"
#include "persistence/LocalPrefsProvider.h"
#include "persistence/PrefsProvider.h"
#include "platform/AdMediation.h"
#include "platform/Device.h"
#include "platform/GameService.h"
#include "platform/Platform.h"
#include "services/ServiceIds.h"
#include "services/ads/AdFactory.h"
#include "services/ads/MediationAdManager.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/native/QV_APIController.h"

namespace lf {
namespace {

constexpr int kFrameRate = 30;
constexpr int kSecretCouponCodes = 10;
constexpr float kLanguageDelay = 0.5f;  // seconds of game time
constexpr const char* kGameServiceKey = "gameservice";

// Filled once in OnCreated. Until then PersistentDataPath gives an empty path.
struct CapturedPaths {
  std::string persistentDataPath;
};

// The first flag keeps the listener to one per game, the second remembers that the present run of
// failures has been announced.
struct SaveFailureNotice {
  bool isListening = false;
  bool isTold = false;
};

// A save that cannot be written (a full disk, a folder that cannot be written) is said when saving starts to fail, and
// play goes on; the failures after it are only logged until a write works again. A disk that fills a second time is
// said again: what is played after it would be lost without a word.
void TellWhenSavesStartToFail() {
  // The listener is added forever, so a second one would show each message twice.
  if (std::exchange(PerGame<SaveFailureNotice>().isListening, true)) return;
  LocalPrefs::OnWritableChanged().Add(Owner::Forever(), [](bool canWrite) {
    // The exchange comes first so that the flag is updated on every change. A first false finds
    // the flag unset and shows the message, a second false finds it set and stays quiet. A true
    // clears it without a message, so the next false is told again.
    if (std::exchange(PerGame<SaveFailureNotice>().isTold, !canWrite) || canWrite) return;
    QV_APIController::ShowToastMessage(Localization::Translate("SaveCannotBeWritten"));
  });
}

// For the calls whose failure the game neither acts on nor reports.
template <class Call>
void IgnoringErrors(Call call) {
  // Covers only what is thrown during the call itself and derives from std::exception. A failure
  // that arrives later through a callback does not pass through here.
  try {
    call();
  } catch (const std::exception&) {
  }
}

// Remote values travel as text, so the provider's number is turned into a string and the flags use
// the word that CopyRemoteValues compares against.
RemoteConfig::Values RemoteDefaults() {
  using namespace ServiceIds;
  return {{Key_AdProviderRemoteSetting, std::to_string(static_cast<int>(DefaultAdProvider))},
          {Key_MailSystem_Remote, ""},
          {Key_willChrun, "False"},
          {Key_willNotRewardedVideo, "False"},
          {YControl, "False"},
          {Welcome_Snow, "False"},
          {MailSystem_Available_Main, ""},
          {MailSystem_Available_Sub, ""},
          {MailSystem_Mails, ""},
          {BuyablePromote, ""},
          {IndexBonus, ""}};
}

// A text that is longer keeps the value of the last fetch: it would go into the save, which is written whole.
void CopyText(const RemoteConfig& remote, const char* key, void (*set)(const std::string&)) {
  const std::string value = remote.GetValue(key);
  if (value.size() <= ServiceAPI::kMaxRemoteTextBytes) return set(value);
  Log::Warning("Ignored the remote value {}: it has {} bytes, more than the {} allowed", key, value.size(),
               ServiceAPI::kMaxRemoteTextBytes);
}

void CopyRemoteValues() {
  const RemoteConfig& remote = Platform::Get<RemoteConfig>();
  // Only the exact text "True" counts as 1. "true", "1" or an empty value all give 0.
  const auto flag = [&](const char* key) { return remote.GetValue(key) == "True" ? 1 : 0; };
  CopyText(remote, ServiceIds::BuyablePromote, GameDataManager::SetBuyablePromote);
  CopyText(remote, ServiceIds::IndexBonus, GameDataManager::SetIndexBonus);
  GameDataManager::SetYControl(flag(ServiceIds::YControl));
  GameDataManager::SetWelcomeSnow(flag(ServiceIds::Welcome_Snow));
  CopyText(remote, ServiceIds::MailSystem_Available_Main, GameDataManager::SetMailSystem_Available_Main);
  CopyText(remote, ServiceIds::MailSystem_Available_Sub, GameDataManager::SetMailSystem_Available_Sub);
  // Needs the path captured in OnCreated, which is stored there before the backend is started.
  MailSystem::Save(ServiceAPI::PersistentDataPath(), remote.GetValue(ServiceIds::MailSystem_Mails));
  Log::Warning("Remote data loaded and ready (last fetch time {}).", remote.LastFetch().fetchTime.ToString());
}

void DrawSecretCoupon() {
  // A code of -1 means that none has been drawn. Once drawn it is kept, so later starts leave it
  // alone.
  if (GameDataManager::SecretCouponCode() != -1) return;
  GameDataManager::SetSecretCouponCode(Random::Range(0, kSecretCouponCodes));
}

void OnGameServiceAnswer(bool isSignedIn) {
  // The answer is remembered, and SignInSocialPlatform reads it at the next start to decide
  // whether to try again unasked.
  ServiceAPI::SetGAMESERVICE(isSignedIn);
  GameService& service = Platform::Get<GameService>();
  if (isSignedIn) {
    service.SetPopupPosition(GameService::PopupPosition::Top);
  } else {
    Log::Info("force signout user");
    IgnoringErrors([&] { service.SignOut(); });
  }
}

// Takes the text by value because the routine goes on after its caller has returned; a reference
// could by then point to a string that is gone.
Routine SwitchLanguageSoon(std::string language) {
  co_await Seconds(kLanguageDelay);
  Localization::SetLanguage(language);
}

}  // namespace

const std::string& ServiceAPI::PersistentDataPath() { return PerGame<CapturedPaths>().persistentDataPath; }

NotificationChannel ServiceAPI::DefaultChannel() {
  return {"ChannelId", "Default Game Channel", "Generic notifications"};
}

void ServiceAPI::OnCreated() {
  // Set first, because the backend's answers for the token and the fetch queue their work through
  // it.
  mainThread = &MainThreadQueue::Instance();
  Device& device = Platform::Get<Device>();

  RequestTracking();
  PerGame<CapturedPaths>().persistentDataPath = device.PersistentDataPath();
  // The provider is in place before any service starts, so what their answers store finds it
  // ready.
  PrefsProvider::SetProvider(std::make_shared<LocalPrefsProvider>());
  TellWhenSavesStartToFail();
  languageCode = Localization::LanguageCode();
  Application::SetTargetFrameRate(kFrameRate);
  device.SetNeverSleep(true);
  Scenes::KeepAcrossScenes(Object());

  // Made here, on the main thread, for the backend's answers to use.
  Platform::Get<RemoteConfig>();
  Platform::Get<PushMessaging>();

  // One service that fails to start must not keep the others from it.
  Guarded(this, [this] {
    Platform::Get<Backend>().CheckAndFixDependencies(
        {this, [this](DependencyStatus status) { OnDependenciesChecked(status); }});
  });
  // Comes before the ads, whose click handler logs its events through it.
  AnalyticsManager::Instance().Init();
  Guarded(this, [this] { SetupAdFactory(); });
  Guarded(this, [] { SignInSocialPlatform(false); });
  Guarded(this, [] { Platform::Get<NotificationScheduler>().Initialize(DefaultChannel()); });
  DrawSecretCoupon();
  // The same call also runs when the tracking answer arrives and each time the app resumes, so it
  // has to bear being repeated.
  AttributionConnect();
}

void ServiceAPI::RequestTracking() {
  QV_APIController::RequestIDFA({this, [this](QV_APIController::ATTrackingManagerAuthorizationStatus status) {
                                   // Connects whatever the player answered; the status is only
                                   // logged.
                                   AttributionConnect();
                                   Log::Warning("RequestIDFA result is {}", status);
                                 }});
}

void ServiceAPI::SetupAdFactory() {
  using namespace ServiceIds;
  AdFactory& ads = AdFactory::Instance();
  ads.Init(std::make_shared<MediationAdManager>(MediationAdManager::Configuration{
      AdMediationAppKey(), GetRewardAdId(RewardAd::Default), kDefaultInterstitialPlacement, ""}));
  ads.OnAdAnalysic.Add(this, [](const AdFactory::AnalysicTag& tag) {
    AnalyticsManager::Instance().LogCustomEvent(
        AnalysicDefine::Event::RewardVideoClick,
        {{AnalysicDefine::EventParameters::RewardVideoAnalysicData, tag.value_or("NotSet")}});
  });
  ads.PreLoadRewardedAd(
      {GetRewardAdId(RewardAd::Default), GetRewardAdId(RewardAd::GamePlay), GetRewardAdId(RewardAd::Store)});
  ads.PreLoadInterstitialAds(InterstitialUnitId_Default());
  Platform::Get<AdMediation>().SetAdaptersDebug(true);
}

void ServiceAPI::OnDependenciesChecked(DependencyStatus status) {
  // Without the dependencies neither the remote values nor the push messages are set up, and the
  // game goes on with the values it has saved.
  if (status != DependencyStatus::Available) {
    Log::Error("Could not resolve the backend's dependencies: {}", status);
    return;
  }
  // The fetch starts from the callback, so the defaults are in place before any fetched value can
  // replace them. Push messages do not wait for it.
  Platform::Get<RemoteConfig>().SetDefaults(RemoteDefaults(), {this, [this] { FetchRemoteConfig(); }});
  SetupCloudMessage();
}

void ServiceAPI::SetupCloudMessage() {
  PushMessaging& push = Platform::Get<PushMessaging>();
  // Both handlers are added before Register, so that a token which arrives at once is not missed.
  push.messageReceived.Add(this,
                           [](const std::string& sender) { Log::Info("Received a new message from: {}", sender); });
  push.tokenReceived.Add(this, [this](const std::string& token) { TokenReceived(token); });
  push.Register();
}

void ServiceAPI::TokenReceived(const std::string& token) {
  // Whoever holds the token can send messages to this device, so it stays out of the log.
  Log::Info("Received token : ");
  // The token is copied into the task because the task runs later on the main thread, when the
  // reference passed in may no longer be valid.
  mainThread->Enqueue({this, [token] { GameDataManager::SetFCM_Token(token); }});
}

void ServiceAPI::FetchRemoteConfig() {
  Log::Warning("FetchRemoteConfig Start");
  Platform::Get<RemoteConfig>().FetchAndActivate({this, [this](RequestOutcome outcome) { OnFetchEnded(outcome); }});
}

// The outcome of the request is only logged. What happens next depends on the status of the last
// fetch, and values are copied only on Success; otherwise those saved earlier stay.
void ServiceAPI::OnFetchEnded(RequestOutcome outcome) {
  if (outcome == RequestOutcome::Canceled) Log::Warning("Fetch canceled.");
  if (outcome == RequestOutcome::Faulted) Log::Warning("Fetch encountered an error.");
  if (outcome == RequestOutcome::Completed) Log::Warning("Fetch completed successfully!");

  const RemoteConfig::FetchInfo fetch = Platform::Get<RemoteConfig>().LastFetch();
  if (fetch.status == RemoteConfig::FetchStatus::Success) {
    // Queued because the copying writes the game's saved data, which belongs on the main thread
    // and not wherever this answer arrives.
    mainThread->Enqueue({this, CopyRemoteValues});
  } else if (fetch.status == RemoteConfig::FetchStatus::Pending) {
    Log::Warning("Latest Fetch call still pending.");
  } else if (fetch.failureReason == RemoteConfig::FailureReason::Throttled) {
    Log::Warning("Fetch throttled until {}", fetch.throttledEndTime.ToString());
  } else if (fetch.failureReason == RemoteConfig::FailureReason::Error) {
    Log::Warning("Fetch failed for unknown reason");
  }
}

// True when nothing is stored yet, so the first start tries to sign in.
bool ServiceAPI::GAMESERVICE() { return GameDataBridge::GetBool(kGameServiceKey, true); }

void ServiceAPI::SetGAMESERVICE(bool hasSucceeded) { GameDataBridge::SetBool(kGameServiceKey, hasSucceeded); }

void ServiceAPI::SignInSocialPlatform(bool forceLogin) {
  GameService& service = Platform::Get<GameService>();
  service.Initialize();
  service.SetDebugLog(true);
  service.Activate();
  // After a failed sign-in the stored flag is false, so later starts stay quiet until a call with
  // forceLogin asks again. A success stores true and brings back the attempt at each start.
  if (GAMESERVICE() || forceLogin) service.Authenticate({Owner::Forever(), OnGameServiceAnswer});
}

void ServiceAPI::SetLanguage(const std::string& language) { StartRoutine(SwitchLanguageSoon(language)); }

void ServiceAPI::AttributionConnect() {
  // Attribution is an extra: an error thrown while connecting is dropped and the caller carries
  // on, which matters in OnCreated and on resume.
  IgnoringErrors([this] {
    Attribution& service = Platform::Get<Attribution>();
    service.Connect(ServiceIds::AttributionKey());
    service.GetDeferredDeepLink({this, [this](const Attribution::DeepLink& data) { DeferredDeeplinkCallback(data); }});
  });
}

void ServiceAPI::DeferredDeeplinkCallback(const Attribution::DeepLink& data) {
  // A field with a suffix is also recorded as a user property, named by joining the service's name
  // and the suffix. One without is only logged.
  struct Field {
    const char* key;
    const char* propertySuffix = nullptr;
  };
  static constexpr Field kFields[] = {
      {Attribution::kLinkClicked},           {"is_first_session"},
      {"ad_network", "_ad_network"},         {"campaign_id", "_campaignId"},
      {"advertising_id", "_advertising_id"}, {"deferred_deeplink_url"},
  };
  for (const auto& [key, propertySuffix] : kFields) {
    const auto found = data.find(key);
    // The link need not carry every key, and the missing ones are skipped without a log line.
    if (found == data.end()) continue;
    Log::Info("[Attribution] {}: {}", key, found->second);
    if (!propertySuffix) continue;
    AnalyticsManager::Instance().LogUserProperties(Format("{}{}", Attribution::kName, propertySuffix), found->second);
  }
}

void ServiceAPI::OnAppPause(bool isPaused) {
  // Coming back to the app connects again, which also asks for the deferred link anew.
  if (!isPaused) AttributionConnect();
  // Saves on pausing as well as on resuming. A mobile system may end a paused app without any quit
  // call, so waiting for OnAppQuit could lose progress.
  LocalPrefs::SaveOnQuit();
}

// Gaining and losing focus both save, so the argument is not needed.
void ServiceAPI::OnAppFocus(bool) { LocalPrefs::SaveOnQuit(); }

void ServiceAPI::OnAppQuit() { LocalPrefs::SaveOnQuit(); }

}  // namespace lf
