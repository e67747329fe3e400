// The start-up hub of the outside services. Whoever first touches Instance() starts them all, once; the hub outlives
// every reload. It also writes the save file whenever the application pauses, changes focus or quits.
#pragma once

#include <string>

#include "engine/tasks/Routine.h"
#include "foundation/SceneSingleton.h"
#include "platform/AnalyticsSinks.h"
#include "platform/Backend.h"
#include "platform/NotificationScheduler.h"

namespace lf {

class MainThreadQueue;

class ServiceAPI : public SceneSingleton<ServiceAPI> {
 public:
  // The longest remote text that is kept in the save; the mail list has a limit of its own.
  static constexpr size_t kMaxRemoteTextBytes = 64 * 1024;

  // The language at start-up.
  std::string languageCode;

  // The folder of the player's files; empty before start-up.
  static const std::string& PersistentDataPath();
  // The channel of all the game's reminders.
  static NotificationChannel DefaultChannel();

  // Whether the last game-service sign-in succeeded. After a failure only a forced one is tried.
  static bool GAMESERVICE();
  static void SetGAMESERVICE(bool hasSucceeded);
  static void SignInSocialPlatform(bool forceLogin);

  // Switches a moment later, so that the change lands in the scenes of the reload that comes with it.
  void SetLanguage(const std::string& language);

  void FetchRemoteConfig();
  void AttributionConnect();
  void DeferredDeeplinkCallback(const Attribution::DeepLink& data);
  void TokenReceived(const std::string& token);

 protected:
  void OnCreated() override;
  void OnAppPause(bool isPaused) override;
  void OnAppFocus(bool hasFocus) override;
  void OnAppQuit() override;

 private:
  void RequestTracking();
  void SetupAdFactory();

  // The backend may call these on a worker thread.
  void OnDependenciesChecked(DependencyStatus status);
  void SetupCloudMessage();
  void OnFetchEnded(RequestOutcome outcome);

  // Found at start-up, because a worker thread must not look it up.
  Ref<MainThreadQueue> mainThread;
};

}  // namespace lf
