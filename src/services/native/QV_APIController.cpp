/*
 * Turns static calls into calls by name on two plug-in classes, one for the phone and one for the
 * game service, with the arguments in a positional list. Requests for a permission also raise a
 * saved count, and CheckPermissionState reads that count before it asks the plug-in. Vibration
 * passes a per-game switch first. Dialogs take their callback by value and hand it over as a
 * proxy, whose answer comes back through the main thread's queue.
 */
#include "services/native/QV_APIController.h"

#include "engine/core/EnginePrefs.h"
#include "engine/core/Files.h"
#include "platform/Device.h"
#include "platform/Platform.h"

namespace lf {
namespace {

constexpr const char* kRequestCountKey = "PP_PERMISSION_REQUEST_TIME";

struct VibrationSwitch {
  bool isVibrationEnable = true;
};

NativeValue CallPhone(std::string_view method, const NativeList& arguments = {}) {
  return Platform::Get<NativePlugin>().CallStatic("com.Ombrix.AndroidNative.QVAndroidController", method, arguments);
}

void CallGameService(std::string_view method, const NativeList& arguments = {}) {
  Platform::Get<NativePlugin>().CallStatic("com.Ombrix.AndroidNative.QVAndroidPlayServiceController", method,
                                           arguments);
}

// EnumName supplies the last part, so CAMERA becomes android.permission.CAMERA. The enumerators
// must therefore be spelled exactly as Android spells its permissions.
NativeValue CallAbout(QV_APIController::AndroidPermission permission, std::string_view method) {
  return CallPhone(method, {"android.permission." + EnumName(permission)});
}

// Shared ownership lets the callback outlive the call that shows the dialog, and returning the
// base type lets one helper serve both kinds of callback.
template <class Proxy>
std::shared_ptr<NativeProxy> HandOver(Proxy proxy) {
  return std::make_shared<Proxy>(std::move(proxy));
}

}  // namespace

void QV_APIController::RequestPermission(AndroidPermission permission) {
  // One count serves all permissions and rises whatever the player answers: after a request for
  // CAMERA, a check of RECORD_AUDIO also goes to the plug-in.
  EnginePrefs::SetInt(kRequestCountKey, PERMISSION_REQUEST_TIME() + 1);
  CallAbout(permission, "QV_RequestPermission");
}

QV_APIController::AndroidPermissionState QV_APIController::CheckPermissionState(AndroidPermission permission) {
  if (PERMISSION_REQUEST_TIME() <= 0) return AndroidPermissionState::PERMISSION_DENIED;
  // The number is cast as it comes, so the order of the enumerators must stay as the plug-in
  // counts them.
  return static_cast<AndroidPermissionState>(CallAbout(permission, "QV_PermissionState").As<int32_t>());
}

// The request count plays no part here, so this can be true while CheckPermissionState still
// answers denied at a count of 0.
bool QV_APIController::CheckPermission(AndroidPermission permission) {
  return CallAbout(permission, "QV_HasPermission").As<bool>();
}

bool QV_APIController::CheckPermissionNeedShowDialog(AndroidPermission permission) {
  return CallAbout(permission, "QV_PermissionNeedShowDialog").As<bool>();
}

int QV_APIController::PERMISSION_REQUEST_TIME() { return EnginePrefs::GetInt(kRequestCountKey); }

bool QV_APIController::IsVibrationEnable() { return PerGame<VibrationSwitch>().isVibrationEnable; }

void QV_APIController::SetVibrationEnable(bool isEnabled) { PerGame<VibrationSwitch>().isVibrationEnable = isEnabled; }

// The presets in the header pass through here, so the switch silences them too.
void QV_APIController::Vibration(int milleSecond) {
  if (IsVibrationEnable()) CallPhone("QV_Vibration", {milleSecond});
}

bool QV_APIController::HasVibrator() {
  // Off a mobile device the first test fails and the plug-in is not called.
  return Platform::Get<Device>().IsMobile() && CallPhone("QV_HasVibration").As<bool>();
}

void QV_APIController::ShowRateUsDialog(const std::string& msg, const std::string& canelTest,
                                        const std::string& rateText, const std::string& laterText, const std::string&) {
  CallPhone("QV_ShowRateUsDialog", {msg, canelTest, rateText, laterText});
}

void QV_APIController::ShowAlertDialog(const std::string& title, const std::string& msg,
                                       const std::string& positiveBtnText, QVDialogCallback callback) {
  CallPhone("QV_AlertDialog", {title, msg, positiveBtnText, HandOver(std::move(callback))});
}

void QV_APIController::ShowAlertDialog(const std::string& title, const std::string& msg,
                                       const std::string& positiveBtnText, const std::string& negativeBtnText,
                                       QVDialogCallback callback) {
  CallPhone("QV_AlertDialogWithCallback",
            {title, msg, positiveBtnText, negativeBtnText, HandOver(std::move(callback))});
}

void QV_APIController::ShowDatePickerWithCallback(const std::string&, const std::string&,
                                                  QVDatePickerCallback callback) {
  CallPhone("QV_DatePickerWithCallback", {HandOver(std::move(callback))});
}

void QV_APIController::ShowToastMessage(const std::string& msg) { CallPhone("QV_ShowToastMessage", {msg}); }

void QV_APIController::ShowSnackBar(const std::string& msg, const std::string& btnString, const std::string& id) {
  CallPhone("QV_ShowSnackBar", {msg, btnString, id});
}

void QV_APIController::Share(const std::string& mediaPath, const std::string& subject, const std::string& message,
                             ShareType shareType) {
  const std::string authority = Platform::Get<Device>().ApplicationId();
  // An empty path means there is no media and skips the file check. Both checks stand before the
  // native call, so a throw from them means nothing was shared.
  if (!mediaPath.empty() && !Files::Exists(mediaPath)) Throw<FileError>("File not found at {}", mediaPath);
  if (authority.empty()) Throw<std::invalid_argument>("Parameter 'authority' is null or empty!");
  CallPhone("QV_NativeShare", {mediaPath, subject, message, authority, static_cast<int32_t>(shareType)});
}

void QV_APIController::Share(const std::string& subject, const std::string& message) {
  Share({}, subject, message, ShareType::Image);
}

void QV_APIController::GameServiceInit() { CallGameService("Init"); }

void QV_APIController::GameServiceSignIn() {
  // No native call is made; signing in is left to GameServiceInit.
  Log::Info("Android Play service after 11.8 will auto signin while Init()");
}

void QV_APIController::GameServiceSignOut() { CallGameService("SignOut"); }
void QV_APIController::GameServiceShowAchievementView() { CallGameService("ShowAchievements"); }
void QV_APIController::GameServiceShowLeaderboardView() { CallGameService("ShowLeaderboard"); }

void QV_APIController::GameServiceUnlockAchievement(const std::string& achievementId) {
  CallGameService("UnlockAchievement", {achievementId});
}

void QV_APIController::GameServiceUploadScore(const std::string& leaderboardId, int score) {
  CallGameService("UploadNewScore", {leaderboardId, score});
}

QV_APIController::StoredCallbacks& QV_APIController::Stored() { return PerGame<StoredCallbacks>(); }

// Only 0 counts as positive; 1, -1 or another number runs the negative callback.
void QV_APIController::AlertDialogCallbackFunction(int clickType) {
  (clickType == 0 ? Stored().onPositive : Stored().onNegative)();
}

}  // namespace lf
