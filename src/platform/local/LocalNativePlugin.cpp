// The stand-in of the native phone plug-in. It records every call, draws toasts and dialogs in the window and grants
// each permission that is asked for. Set to fail, it has none of its classes.
#include <set>

#include "engine/text/Localization.h"
#include "platform/NativePlugin.h"
#include "platform/local/StandIn.h"
#include "platform/local/StandInScreen.h"

namespace lf {
namespace {

constexpr int32_t kPermissionGranted = 0;
constexpr int32_t kPermissionDenied = 1;
// Places of buttons on the dialogs.
constexpr int kNegativeButton = 1;
constexpr int kRateCancelButton = 2;

const std::string& TextAt(const NativeList& arguments, size_t index) { return arguments.at(index).As<std::string>(); }

class LocalNativePlugin : public NativePlugin, StandIn {
 public:
  LocalNativePlugin() : StandIn("nativePlugin") {}

  bool HasClass(std::string_view) const override { return !IsFailing(); }

  NativeValue CallStatic(std::string_view className, std::string_view method, const NativeList& arguments) override {
    Record(Format("{}.{}", className, NativeCallText(method, arguments)));
    if (method == "QV_HasPermission") return IsGranted(arguments);
    if (method == "QV_PermissionState") return IsGranted(arguments) ? kPermissionGranted : kPermissionDenied;
    if (method == "QV_PermissionNeedShowDialog" || method == "QV_HasVibration") return false;
    Perform(method, arguments);
    return {};
  }

 private:
  bool IsGranted(const NativeList& arguments) const { return grantedPermissions.contains(TextAt(arguments, 0)); }

  void Perform(std::string_view method, const NativeList& arguments) {
    if (method == "QV_RequestPermission") {
      grantedPermissions.insert(TextAt(arguments, 0));
    } else if (method == "QV_ShowToastMessage") {
      StandInScreen::Get().ShowToast(TextAt(arguments, 0));
    } else if (method == "QV_ShowSnackBar") {
      StandInScreen::Get().ShowSnackBar(TextAt(arguments, 0), TextAt(arguments, 1));
    } else if (method == "QV_NativeShare") {
      StandInScreen::Get().ShowToast(Localization::Translate("StandIn/NoShare"));
    } else if (method == "QV_AlertDialog") {
      ShowAlert(arguments, {TextAt(arguments, 2)});
    } else if (method == "QV_AlertDialogWithCallback") {
      ShowAlert(arguments, {TextAt(arguments, 2), TextAt(arguments, 3)});
    } else if (method == "QV_ShowRateUsDialog") {
      ShowRateDialog(arguments);
    }
  }

  // The back key gives a question its negative answer; an alert with a single button has no answer to cancel with, so
  // it stays, as a phone's that cannot be cancelled does.
  void ShowAlert(const NativeList& arguments, std::vector<std::string> buttons) {
    const std::optional<int> backButton = buttons.size() > 1 ? std::optional(kNegativeButton) : std::optional<int>();
    const auto answer = [proxy = arguments.back().As<std::shared_ptr<NativeProxy>>()](int button) {
      if (proxy) proxy->Invoke(button == 0 ? "onPositiveButtonClick" : "onNegativeButtonClick", {});
    };
    StandInScreen::Get().ShowDialog({.title = TextAt(arguments, 0),
                                     .message = TextAt(arguments, 1),
                                     .buttons = std::move(buttons),
                                     .onAnswer = {this, answer},
                                     .backButton = backButton});
  }

  // The texts arrive as message, cancel, rate, later. The back key cancels.
  void ShowRateDialog(const NativeList& arguments) {
    const auto answer = [](int button) {
      if (button == 0) StandInScreen::Get().ShowToast(Localization::Translate("StandIn/NoPage"));
    };
    StandInScreen::Get().ShowDialog({.title = Localization::Translate("StandIn/Rate"),
                                     .message = TextAt(arguments, 0),
                                     .buttons = {TextAt(arguments, 2), TextAt(arguments, 3), TextAt(arguments, 1)},
                                     .onAnswer = {this, answer},
                                     .backButton = kRateCancelButton});
  }

  std::set<std::string> grantedPermissions;
};

}  // namespace

std::unique_ptr<NativePlugin> NativePlugin::Create() { return std::make_unique<LocalNativePlugin>(); }

}  // namespace lf
