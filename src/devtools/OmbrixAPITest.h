// The buttons of the scene "BridgeTest": one for each operation of the native phone bridge and its notifications.
#pragma once

#include <memory>
#include <string>

#include "engine/scene/Component.h"

namespace lf {

class RawImage;
class Texture;

class OmbrixAPITest : public Component {
 public:
  Ref<RawImage> icon;
  Ref<RawImage> bigImage;
  std::string ScreenshotName = "screenshot.png";

  void OnPermissionClick();
  void OnPermissionCheckClick();
  void OnVibrationPopClick();
  void OnVibrationPeekClick();
  void OnVibrationNopeClick();
  void OnVibrationAndroidClick();
  void OnShowToastClick();
  void OnShowRateClick();
  void OnShareClick() { ShareScreenshotWithText("test"); }
  void OnGameServiceInitClick();
  void OnGameServiceLoginClick();
  void OnShowAchiClick();
  void OnShowLeaderClick();
  void OnUploadScore();
  void OnUnlock();
  void OneTimePush();
  void OneTimeBigIconPush();
  void OneTimeWithActionsPush();
  void RepeatingPush();
  void StopPush();
  void ShowDatePickerWithCallback();
  void OnGetADClick() {}
  void OnAlertDialogClick() {}
  void ShowAlertDialogWithCallback() {}

  // Shares the screenshot once somebody has put it into the data folder.
  void ShareScreenshotWithText(const std::string& text);
  void abc(std::shared_ptr<Texture> iconTexture, std::shared_ptr<Texture> bigTexture);

  static void Describe(Type<OmbrixAPITest>& t);

 private:
  void OnCreated() override;
};

// The plug-in answers a permission request by calling one of these by name.
class QV_CallbackTest : public Component {
 public:
  void OnAllow(const std::string& permission) { Log::Info("OnAllow{}", permission); }
  void OnDeny(const std::string& permission) { Log::Info("OnDeny{}", permission); }
  void OnDenyAndNeverAskAgain(const std::string& permission) { Log::Info("OnDenyAndNeverAskAgain{}", permission); }

  static void Describe(Type<QV_CallbackTest>& t);
};

}  // namespace lf
