// Offers a fallen hero another go, for an advertisement or for gems, until its countdown runs out.
#pragma once

#include <string>

#include "view/elements/ViewElementLifeCycle.h"

namespace lf {

class Button;
class Localize;
class LocalizeParams;
class UI_BtnAd;

class UI_ContinueDialog : public ViewElementLifeCycle, public IViewElementInjectable {
 public:
  // Seconds: of the countdown, and until the offer can be declined.
  static constexpr float TimeSetting = 15.99f;
  static constexpr float cancelBtnShowTimeSetting = 2.99f;

  Ref<Button> iapBtn;
  Ref<Button> cancelBtn;
  Ref<UI_BtnAd> adBtn;
  Ref<Localize> timeText;
  Ref<Localize> chapterInfoTitle;
  Ref<Localize> chapterInfoSubTitle;
  Ref<LocalizeParams> iapBtnParamsManager;

  static void Describe(Type<UI_ContinueDialog>& t);

  // The callback hears exactly once whether the run goes on.
  static void Show(Callback<bool> callback);
  void Close();
  void OnStartShow() override;

 protected:
  void OnCreated() override;

 private:
  void ShowChapterInfo();
  void ResumeCountdown();
  Routine Countdown();
  void PayWithGems();
  void Accept(const std::string& method);
  void Decline();

  float time = 0.f;
  float cancelBtnShowTime = 0.f;
  Callback<bool> OnContinueResult;
  RoutineHandle countdown;
  // The buttons can still be pressed while the dialog leaves.
  bool isAnswered = false;
};

}  // namespace lf
