// What a phone would draw over the game by itself: toasts, snack bars, dialogs and advertisements. They lie on a canvas
// of their own, above every page, which is made on first use and outlives reloads. While a dialog or an advertisement
// is up, the back key is theirs, as on a phone, and never reaches the game.
#pragma once

#include "platform/local/StandInPanels.h"

namespace lf {

class StandInScreen : public Component {
 public:
  static StandInScreen& Get();

  void ShowToast(std::string text) { toast->Show({std::move(text)}); }
  void ShowSnackBar(std::string text, std::string button) { snackBar->Show({std::move(text), std::move(button)}); }
  void ShowDialog(StandInDialog::Request request) { dialog->Show(std::move(request)); }
  void ShowAd(bool isRewarded, float seconds, Callback<bool> onClosed) {
    ad->Show(isRewarded, seconds, std::move(onClosed));
  }

  static void Describe(Type<StandInScreen>& t);

 private:
  void AnswerBackKey();

  Ref<StandInNotice> toast;
  Ref<StandInNotice> snackBar;
  Ref<StandInDialog> dialog;
  Ref<StandInAd> ad;
};

}  // namespace lf
