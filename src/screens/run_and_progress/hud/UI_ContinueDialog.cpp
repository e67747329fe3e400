/*
 * Asks whether a run goes on and passes one answer to the callback given to Show. Show stores the
 * callback and opens the page, OnStartShow resets the clock, and a routine counts down. An ad, a
 * payment, the cancel button and the end of the countdown all lead to Accept or Decline, where
 * isAnswered lets only the first one through.
 */
#include "screens/run_and_progress/hud/UI_ContinueDialog.h"

#include "data/GlobalGameSetting.h"
#include "economy/currency/CurrencyManager.h"
#include "engine/reflect/Type.h"
#include "engine/text/Localize.h"
#include "engine/ui/controls/Button.h"
#include "foundation/time/GlobalTimer.h"
#include "progression/chapters/ChapterManager.h"
#include "screens/run_and_progress/hud/ChapterCaptions.h"
#include "services/analytics/AnalyticsManager.h"
#include "view/ViewController.h"
#include "view/kit/LocalizeExtensions.h"
#include "view/kit/buttons/UI_BtnAd.h"

namespace lf {
namespace {

const RegisterTypes<UI_ContinueDialog> registered;

int Price() { return GlobalGameSetting::Instance().continueIAPConsume; }

}  // namespace

void UI_ContinueDialog::Describe(Type<UI_ContinueDialog>& t) {
  t.Base<ViewElementLifeCycle>()
      .Field("iapBtn", &UI_ContinueDialog::iapBtn)
      .Field("cancelBtn", &UI_ContinueDialog::cancelBtn)
      .Field("adBtn", &UI_ContinueDialog::adBtn)
      .Field("timeText", &UI_ContinueDialog::timeText)
      .Field("chapterInfoTitle", &UI_ContinueDialog::chapterInfoTitle)
      .Field("chapterInfoSubTitle", &UI_ContinueDialog::chapterInfoSubTitle)
      .Field("iapBtnParamsManager", &UI_ContinueDialog::iapBtnParamsManager);
}

void UI_ContinueDialog::Show(Callback<bool> callback) {
  UI_ContinueDialog& dialog = *ViewController::Instance().GetInjectionInstance<UI_ContinueDialog>();
  dialog.OnContinueResult = std::move(callback);
  // Reset before the page shows, because ResumeCountdown starts nothing for an answered dialog.
  dialog.isAnswered = false;
  dialog.iapBtnParamsManager->SetParameter("iap", Price());
  ViewController::OverlayPageChanger().SetPage(ViewPages::Continue).SetReplayWhileSamePage(true).Show();
  dialog.cancelBtn->SetInteractable(false);
}

void UI_ContinueDialog::Close() {
  countdown.Stop();
  ViewController::OverlayPageChanger().SetPage(ViewPages::Continue).SetWaitPreviousPageFinish(true).Leave();
}

void UI_ContinueDialog::OnCreated() {
  ViewElementLifeCycle::OnCreated();
  const auto onAdResult = [this](RewardResult result) {
    if (result == RewardResult::Success) return Accept("Ad");
    ResumeCountdown();
  };
  // The clock stands still while an ad runs. Any result but success lets it go on from the time
  // that was left.
  adBtn->SetOnAdShowResult({this, onAdResult}, {this, [this] { countdown.Stop(); }});
  iapBtn->onClick.Add(this, [this] { PayWithGems(); });
  cancelBtn->onClick.Add(this, [this] { Decline(); });
}

void UI_ContinueDialog::OnStartShow() {
  ShowChapterInfo();
  iapBtn->SetInteractable(CurrencyManager::Instance().VerifyCurrencyEnough(CurrencyType::IAP, Price()));
  adBtn->RefreshBtnStatus();
  // Both times must be set before ResumeCountdown, which continues from whatever they hold.
  time = TimeSetting;
  cancelBtnShowTime = cancelBtnShowTimeSetting;
  ResumeCountdown();
}

void UI_ContinueDialog::ShowChapterInfo() {
  // Needs a current chapter; there is no check for null.
  const ChapterDataBase& chapter = *ChapterManager::Instance().currentChapter;
  const bool isMain = chapter.mode == ChapterDataBase::ChapterMode::Main;
  LocalizeExtensions::SetText(*chapterInfoTitle,
                              isMain ? ChapterCaptions::IndexAndName(chapter) : chapter.GetLocalizedName());
  LocalizeExtensions::SetText(*chapterInfoSubTitle, ChapterCaptions::CurrentStage(chapter));
}

void UI_ContinueDialog::ResumeCountdown() {
  // Stopping the old routine first keeps two from running at once, which would make the time pass
  // twice as fast.
  countdown.Stop();
  if (!isAnswered) countdown = StartRoutine(Countdown());
}

Routine UI_ContinueDialog::Countdown() {
  while (time > 0.f) {
    time -= GlobalTimer::DeltaTime();
    // Truncation makes 15.99 read 15 at the start and 0 during the last second. A last step
    // slightly below zero still reads 0.
    LocalizeExtensions::SetText(*timeText, std::to_string(TruncateToInt(time)));
    cancelBtnShowTime -= GlobalTimer::DeltaTime();
    // Cancel opens about three seconds in, once the 2.99 have been used up.
    cancelBtn->SetInteractable(cancelBtnShowTime < 0.f);
    co_await NextFrame();
  }
  Decline();
}

void UI_ContinueDialog::PayWithGems() {
  // Checked before paying, so that a press while the dialog leaves costs no gems.
  if (isAnswered) return;
  countdown.Stop();
  if (CurrencyManager::Instance().ConsumeCurrency(CurrencyType::IAP, Price(), "Continue")) return Accept("IAP");
  ResumeCountdown();
}

void UI_ContinueDialog::Accept(const std::string& method) {
  // The flag is set before the callback runs, so nothing the callback sets off can answer a second
  // time.
  if (std::exchange(isAnswered, true)) return;
  OnContinueResult(true);
  AnalyticsManager::Instance().LogCustomEvent(AnalysicDefine::Event::Continue,
                                              {{AnalysicDefine::EventParameters::ContinueMethod, method}});
  Close();
}

void UI_ContinueDialog::Decline() {
  if (std::exchange(isAnswered, true)) return;
  OnContinueResult(false);
  Close();
}

}  // namespace lf
