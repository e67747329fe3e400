#include <thread>

#include "engine/app/Settings.h"
#include "services/native/QV_APIController.h"
#include "services/native/QV_LocalNotificationController.h"
#include "support/ServicesTest.h"

namespace lf {
namespace {

using Api = QV_APIController;
using Notifications = QV_LocalNotificationController;

class NativeBridgeTest : public ServicesTest {
 protected:
  // Override values carry their own quotes when they are text, while flags and numbers are written
  // bare. The id set here comes back as "app" in the share and notification calls below.
  NativeBridgeTest() { Settings::Override("device.applicationId", R"("app")"); }

  static Lines TakeNativeCalls() {
    Lines calls = TakeCalls();
    for (std::string& call : calls) {
      // The inner call drops the recorder's prefix and the outer one the Java package, so expected
      // lines can begin at the class name.
      call = Strings::Replace(Strings::Replace(call, "nativePlugin: ", ""), "com.Ombrix.AndroidNative.", "");
    }
    return calls;
  }
};

TEST_F(NativeBridgeTest, PermissionStateIsDeniedUnaskedUntilARequestWasCounted) {
  const auto camera = Api::AndroidPermission::CAMERA;
  // The answer alone would not show that the plugin was left out; the empty call list after it
  // does.
  EXPECT_EQ(Api::CheckPermissionState(camera), Api::AndroidPermissionState::PERMISSION_DENIED);
  EXPECT_EQ(TakeNativeCalls(), Lines());

  Api::RequestPermission(camera);
  EXPECT_EQ(Api::CheckPermissionState(camera), Api::AndroidPermissionState::PERMISSION_GRANTED);
  // One line belongs to the request and one to the check after it. A check that still answered by
  // itself would leave the second line out.
  EXPECT_EQ(TakeNativeCalls(), (Lines{R"(QVAndroidController.QV_RequestPermission("android.permission.CAMERA"))",
                                      R"(QVAndroidController.QV_PermissionState("android.permission.CAMERA"))"}));
  // The count is read after a restart, so it has to come from the save. Two checks and one request
  // give 1: checking does not count as asking.
  Restart();
  EXPECT_EQ(Api::PERMISSION_REQUEST_TIME(), 1);
}

TEST_F(NativeBridgeTest, VibrationFollowsThePlayersSetting) {
  Api::VibrationAsPop();
  // The order matters: the single recorded vibration is the one made while the setting was still
  // on. What follows the switch must add no line.
  Api::SetVibrationEnable(false);
  Api::VibrationAsNope();
  EXPECT_FALSE(Api::HasVibrator());
  EXPECT_EQ(TakeNativeCalls(), Lines{"QVAndroidController.QV_Vibration(40)"});
}

TEST_F(NativeBridgeTest, ShareRefusesAMissingFileAndAMissingAuthority) {
  Api::Share("Hi", "Play with me");
  EXPECT_THROW(Api::Share(options.dataFolder + "/none.png", "", "", Api::ShareType::GIF), FileError);
  // The application id is the fourth argument of the share call, so Share needs one. Both refusals
  // throw before the plugin is reached, which leaves only the first share in the record.
  Settings::Override("device.applicationId", R"("")");
  EXPECT_THROW(Api::Share("Hi", "Play with me"), std::invalid_argument);
  EXPECT_EQ(TakeNativeCalls(), Lines{R"(QVAndroidController.QV_NativeShare("", "Hi", "Play with me", "app", 0))"});
}

TEST_F(NativeBridgeTest, AnswerFromAnotherThreadRunsOnTheMainThread) {
  std::string picked;
  QVDatePickerCallback proxy({this, [&](const std::string& date) { picked = date; }});
  // Joining first means Invoke has returned before the string is read, so the unchanged value
  // shows that the answer was queued for a frame rather than run on the worker.
  std::thread([&] { proxy.Invoke("onResultClick", {"2027-01-04"}); }).join();
  EXPECT_EQ(picked, "");
  RunFrames();
  EXPECT_EQ(picked, "2027-01-04");
}

TEST_F(NativeBridgeTest, NotificationArgumentsKeepTheirOrderAndWidth) {
  // The colour is packed as red, green, blue with alpha left out: 255 * 65536 + 68 * 256 + 68 =
  // 16729156.
  Notifications::Content content{.title = "T", .message = "M", .bgColor = {255, 68, 68, 9}, .vibrate = false};
  // The delay is cut to whole seconds before it becomes milliseconds, so 1.9 s is sent as 1000L.
  Notifications::SendNotification(7, TimeSpan::FromSeconds(1.9), content);

  content.soundName = "boing";
  // The action carries a transform, but the plugin receives only its object's name, "Panel", as
  // the receiver.
  content.actions = {{"open", "Open", &Spawn(R"({"name": "Panel"})").GetTransform()}};
  // Thirty days are 2592000000 ms, more than a signed 32-bit integer holds (2147483647), so this
  // fails if the delay is narrowed on the way. The interval travels separately, after the texts,
  // as 60000L.
  Notifications::SendRepeatingNotification(8, TimeSpan::FromDays(30), TimeSpan::FromMinutes(1), content);

  // The light colour is packed the same way, so {0, 1, 0} becomes 256. The pattern's elements must
  // stay 64-bit, as the L suffixes show.
  Notifications::CreateChannel({.identifier = "id",
                                .name = "N",
                                .description = "D",
                                .lightColor = {0, 1, 0},
                                .vibrationPattern = std::vector<int64_t>{100, 200}});
  EXPECT_EQ(
      TakeNativeCalls(),
      (Lines{
          R"(QVNotificationManager.SetNotification(7, 1000L, "T", "M", "M", 1, null, 0, 1, "", "app_icon", 16729156, )"
          R"("app", "default", null))",
          R"(QVNotificationManager.SetRepeatingNotification(8, 2592000000L, "T", "M", "M", 60000L, 1, "boing", 0, 1, )"
          R"("", "app_icon", 16729156, "app", "default", java.util.ArrayList{add(NotificationAction{)"
          R"x(setIdentifier("open"), setTitle("Open"), setIcon(null), setForeground(true), setReceiverName("Panel"), )x"
          R"x(setHandlerMethod("OnAction")})}))x",
          R"(QVNotificationManager.CreateChannel("id", "N", "D", 3, null, 1, 256, 1, [100L, 200L], "app"))",
      }));
}

TEST_F(NativeBridgeTest, WithoutANotificationManagerOnlyTheIdComesBack) {
  Settings::Override("standIns.nativePlugin.fail", "true");
  // The id handed in is returned even though nothing was sent, so callers cannot read it as proof
  // of delivery.
  EXPECT_EQ(Notifications::SendNotification(7, 5000, {}), 7);
  EXPECT_EQ(TakeNativeCalls(), Lines());
}

}  // namespace
}  // namespace lf
