/*
 * Turns each button press of a test scene into a call on the native phone bridge or its
 * notification controller, with fixed sample values. Describe registers the handlers under their
 * names, and most of them make one bridge call and keep no state. Sharing is the exception: it
 * removes the old screenshot, then a routine waits for a new file before it opens the share
 * dialog. The notification buttons all use one id, which is also the one StopPush cancels.
 * QV_CallbackTest logs the answers to permission requests.
 */
#include "devtools/OmbrixAPITest.h"

#include "engine/app/Engine.h"
#include "engine/core/Files.h"
#include "engine/reflect/Type.h"
#include "engine/ui/graphics/Image.h"
#include "services/ServiceIds.h"
#include "services/native/QV_APIController.h"
#include "services/native/QV_LocalNotificationController.h"

namespace lf {
namespace {

using Bridge = QV_APIController;
using Notifications = QV_LocalNotificationController;

const RegisterTypes<OmbrixAPITest, QV_CallbackTest> registered;

// Shared by the request and the check, so the check reports on the very permission that was asked
// for.
constexpr auto kPermission = Bridge::AndroidPermission::WRITE_EXTERNAL_STORAGE;
constexpr const char* kLeaderboardId = "testLeaderboard";
constexpr const char* kAchievementId = "testAchievement";
constexpr int kNotificationId = 1;
// Five seconds, which leaves time to put the app in the background before the notification is due.
constexpr int64_t kNotificationDelayMs = 5000;
// One minute between repeats.
constexpr int64_t kNotificationRepeatMs = 60000;
// Twenty looks a second at most while a screenshot is awaited.
constexpr float kFilePollSeconds = 0.05f;

// Common content for the push buttons. Callers get their own copy and can add an icon, a sound or
// actions without changing the other tests.
Notifications::Content TestNotification(std::string message = "Long message text") {
  return {.title = "Title", .message = std::move(message), .bgColor = {255, 68, 68, 255}};
}

// Both strings are taken by value because the routine goes on after its caller has returned.
// References would point at the caller's local path and at a text that may be gone by the next
// poll.
Routine ShareWhenWritten(std::string path, std::string text) {
  while (!Files::Exists(path)) co_await Seconds(kFilePollSeconds);
  // The same text fills both text arguments of the share call.
  Bridge::Share(path, text, text, Bridge::ShareType::Image);
}

}  // namespace

void OmbrixAPITest::Describe(Type<OmbrixAPITest>& t) {
  using T = OmbrixAPITest;
  // The buttons without an effect yet are registered too, so their names can still be resolved.
  // ShareScreenshotWithText needs a text and is reached through OnShareClick.
  t.Field("icon", &T::icon)
      .Field("bigImage", &T::bigImage)
      .Field("ScreenshotName", &T::ScreenshotName)
      .Method("OnPermissionClick", &T::OnPermissionClick)
      .Method("OnPermissionCheckClick", &T::OnPermissionCheckClick)
      .Method("OnVibrationPopClick", &T::OnVibrationPopClick)
      .Method("OnVibrationPeekClick", &T::OnVibrationPeekClick)
      .Method("OnVibrationNopeClick", &T::OnVibrationNopeClick)
      .Method("OnVibrationAndroidClick", &T::OnVibrationAndroidClick)
      .Method("OnShowToastClick", &T::OnShowToastClick)
      .Method("OnShowRateClick", &T::OnShowRateClick)
      .Method("OnShareClick", &T::OnShareClick)
      .Method("OnGameServiceInitClick", &T::OnGameServiceInitClick)
      .Method("OnGameServiceLoginClick", &T::OnGameServiceLoginClick)
      .Method("OnShowAchiClick", &T::OnShowAchiClick)
      .Method("OnShowLeaderClick", &T::OnShowLeaderClick)
      .Method("OnUploadScore", &T::OnUploadScore)
      .Method("OnUnlock", &T::OnUnlock)
      .Method("OneTimePush", &T::OneTimePush)
      .Method("OneTimeBigIconPush", &T::OneTimeBigIconPush)
      .Method("OneTimeWithActionsPush", &T::OneTimeWithActionsPush)
      .Method("RepeatingPush", &T::RepeatingPush)
      .Method("StopPush", &T::StopPush)
      .Method("ShowDatePickerWithCallback", &T::ShowDatePickerWithCallback)
      .Method("OnGetADClick", &T::OnGetADClick)
      .Method("OnAlertDialogClick", &T::OnAlertDialogClick)
      .Method("ShowAlertDialogWithCallback", &T::ShowAlertDialogWithCallback);
}

// Clears earlier notifications when the scene's component is created, so that they aren't mistaken
// for the result of a new press.
void OmbrixAPITest::OnCreated() { Notifications::ClearNotifications(); }

void OmbrixAPITest::OnPermissionClick() { Bridge::RequestPermission(kPermission); }
// Only reads the state and logs it; it doesn't ask the user for the permission.
void OmbrixAPITest::OnPermissionCheckClick() {
  Log::Info("{}", Bridge::CheckPermission(kPermission) ? "True" : "False");
}

void OmbrixAPITest::OnVibrationPopClick() { Bridge::VibrationAsPop(); }
void OmbrixAPITest::OnVibrationPeekClick() { Bridge::VibrationAsPeek(); }
void OmbrixAPITest::OnVibrationNopeClick() { Bridge::VibrationAsNope(); }
void OmbrixAPITest::OnVibrationAndroidClick() { Bridge::Vibration(1000); }

void OmbrixAPITest::OnShowToastClick() { Bridge::ShowToastMessage("Hello World"); }
void OmbrixAPITest::OnShowRateClick() {
  // The texts are samples, but the store id is the one the game's services use.
  Bridge::ShowRateUsDialog("Hello World", "Cancel", "Rate", "Later", ServiceIds::AppStoreId());
}

void OmbrixAPITest::ShowDatePickerWithCallback() {
  // The picker's result goes straight to the toast function, so the chosen date shows on the
  // screen without a handler here. The component is passed along as the callback's owner.
  Bridge::ShowDatePickerWithCallback("Ok", "No", QVDatePickerCallback({this, Bridge::ShowToastMessage}));
}

// Initialising and signing in are separate buttons. None of the game service handlers does the
// other steps first, so the tester decides the order.
void OmbrixAPITest::OnGameServiceInitClick() { Bridge::GameServiceInit(); }
void OmbrixAPITest::OnGameServiceLoginClick() { Bridge::GameServiceSignIn(); }
void OmbrixAPITest::OnShowAchiClick() { Bridge::GameServiceShowAchievementView(); }
void OmbrixAPITest::OnShowLeaderClick() { Bridge::GameServiceShowLeaderboardView(); }
void OmbrixAPITest::OnUploadScore() { Bridge::GameServiceUploadScore(kLeaderboardId, 100); }
void OmbrixAPITest::OnUnlock() { Bridge::GameServiceUnlockAchievement(kAchievementId); }

void OmbrixAPITest::OneTimePush() {
  Notifications::SendNotification(kNotificationId, kNotificationDelayMs, TestNotification());
}

void OmbrixAPITest::OneTimeBigIconPush() {
  Notifications::Content content = TestNotification("Long message text with big icon");
  content.bigIcon = "app_icon";
  Notifications::SendNotification(kNotificationId, kNotificationDelayMs, content);
}

void OmbrixAPITest::OneTimeWithActionsPush() {
  Notifications::Content content = TestNotification("Long message text with actions");
  content.soundName = "boing";
  content.actions = {{"background", "In Background", this}, {"foreground", "In Foreground", this}};
  // This changes the first action in the list, "background", so it depends on the order in the
  // line above. The second action keeps the default.
  content.actions.front().Foreground = false;
  Notifications::SendNotification(kNotificationId, kNotificationDelayMs, content);
}

// The first notification is due after five seconds and the next ones a minute apart, until
// StopPush cancels the id.
void OmbrixAPITest::RepeatingPush() {
  Notifications::SendRepeatingNotification(kNotificationId, kNotificationDelayMs, kNotificationRepeatMs,
                                           TestNotification());
}

void OmbrixAPITest::StopPush() { Notifications::CancelNotification(kNotificationId); }

void OmbrixAPITest::ShareScreenshotWithText(const std::string& text) {
  const std::string path = Format("{}/{}", Engine::Options().dataFolder, ScreenshotName);
  // The old file has to go before the routine starts. Otherwise the first look would find the
  // previous screenshot and share it at once.
  Files::Remove(path);
  StartRoutine(ShareWhenWritten(path, text));
}

// Takes shared ownership of both textures and moves it on to the two images, so this component
// keeps no reference of its own.
void OmbrixAPITest::abc(std::shared_ptr<Texture> iconTexture, std::shared_ptr<Texture> bigTexture) {
  icon->SetTexture(std::move(iconTexture));
  bigImage->SetTexture(std::move(bigTexture));
}

void QV_CallbackTest::Describe(Type<QV_CallbackTest>& t) {
  // The names must stay exactly as the plug-in calls them, since the answer is matched by name and
  // not by the compiler.
  t.Method("OnAllow", &QV_CallbackTest::OnAllow)
      .Method("OnDeny", &QV_CallbackTest::OnDeny)
      .Method("OnDenyAndNeverAskAgain", &QV_CallbackTest::OnDenyAndNeverAskAgain);
}

}  // namespace lf
