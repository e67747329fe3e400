// The front of the maker's native phone plug-in: permissions, vibration, dialogs, toasts, sharing and the game service.
#pragma once

#include <string>

#include "engine/core/Enum.h"
#include "services/native/NativeCallbacks.h"

namespace lf {

class QV_APIController {
 public:
  LF_NESTED_ENUM(AndroidPermission, ACCESS_COARSE_LOCATION, ACCESS_FINE_LOCATION, ADD_VOICEMAIL, BODY_SENSORS,
                 CALL_PHONE, CAMERA, GET_ACCOUNTS, PROCESS_OUTGOING_CALLS, READ_CALENDAR, READ_CALL_LOG, READ_CONTACTS,
                 READ_EXTERNAL_STORAGE, READ_PHONE_STATE, READ_SMS, RECEIVE_MMS, RECEIVE_SMS, RECEIVE_WAP_PUSH,
                 RECORD_AUDIO, SEND_SMS, USE_SIP, WRITE_CALENDAR, WRITE_CALL_LOG, WRITE_CONTACTS,
                 WRITE_EXTERNAL_STORAGE);
  LF_NESTED_ENUM(AndroidPermissionState, PERMISSION_GRANTED, PERMISSION_DENIED, PERMISSION_DENIED_NEVER_ASK);
  LF_NESTED_ENUM(ShareType, Image, GIF, Viedo);
  LF_NESTED_ENUM(ATTrackingManagerAuthorizationStatus, ATTrackingManagerAuthorizationStatusNotDetermined,
                 ATTrackingManagerAuthorizationStatusRestricted, ATTrackingManagerAuthorizationStatusDenied,
                 ATTrackingManagerAuthorizationStatusAuthorized);

  static void RequestPermission(AndroidPermission permission);
  // Denied, without asking the plug-in, until some permission has been requested on this device.
  static AndroidPermissionState CheckPermissionState(AndroidPermission permission);
  static bool CheckPermission(AndroidPermission permission);
  static bool CheckPermissionNeedShowDialog(AndroidPermission permission);
  // How many requests this device has made.
  static int PERMISSION_REQUEST_TIME();

  // The player's vibration setting; on at first.
  static bool IsVibrationEnable();
  static void SetVibrationEnable(bool isEnabled);
  static void Vibration(int milleSecond);
  static void VibrationAsPeek() { Vibration(20); }
  static void VibrationAsPop() { Vibration(40); }
  static void VibrationAsNope() { Vibration(200); }
  static bool HasVibrator();

  static void ShowRateUsDialog(const std::string& msg, const std::string& canelTest, const std::string& rateText,
                               const std::string& laterText, const std::string& appleStoreId);
  static void ShowAlertDialog(const std::string& title, const std::string& msg, const std::string& positiveBtnText,
                              QVDialogCallback callback);
  static void ShowAlertDialog(const std::string& title, const std::string& msg, const std::string& positiveBtnText,
                              const std::string& negativeBtnText, QVDialogCallback callback);
  static void ShowDatePickerWithCallback(const std::string& okText, const std::string& cancelText,
                                         QVDatePickerCallback callback);
  static void ShowToastMessage(const std::string& msg);
  static void ShowSnackBar(const std::string& msg, const std::string& btnString, const std::string& id);

  // Both throw: when a path is given and no file is there, or when the application has no identifier.
  static void Share(const std::string& mediaPath, const std::string& subject, const std::string& message,
                    ShareType shareType);
  static void Share(const std::string& subject, const std::string& message);

  static void GameServiceInit();
  static void GameServiceSignIn();
  static void GameServiceSignOut();
  static void GameServiceShowAchievementView();
  static void GameServiceShowLeaderboardView();
  static void GameServiceUnlockAchievement(const std::string& achievementId);
  static void GameServiceUploadScore(const std::string& leaderboardId, int score);

  // Only the other phone platform asks for permission to track; here the request never completes.
  static void RequestIDFA(Callback<ATTrackingManagerAuthorizationStatus>) {}

  // That platform's plug-in has no proxies: it answers through these entry points, which call what was stored.
  struct StoredCallbacks {
    Callback<ATTrackingManagerAuthorizationStatus> onTrackingStatus;
    Callback<const std::string&> onDatePicked;
    Callback<> onPositive;
    Callback<> onNegative;
  };
  static StoredCallbacks& Stored();
  static void CallbackFunction(ATTrackingManagerAuthorizationStatus status) { Stored().onTrackingStatus(status); }
  static void DatePickerDialogCallbackFunction(const std::string& date) { Stored().onDatePicked(date); }
  static void AlertDialogCallbackFunction(int clickType);
};

}  // namespace lf
