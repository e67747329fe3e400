/*
 * Runs a button through three looks: offer, waiting and retry. RefreshBtnStatus asks for an
 * advertisement and either offers it at once or starts AdLoading, which pulses until OnAdLoaded
 * records an answer or the time runs out. Offer swaps both the look and the click action, so a tap
 * leads to ShowAd or back to RefreshBtnStatus. The result of a showing ends in OnAdFinished, which
 * passes it to the owner.
 */
#include "view/kit/buttons/UI_BtnAd.h"

#include "app/audio/AudioController.h"
#include "engine/reflect/Type.h"
#include "engine/text/Localize.h"
#include "engine/ui/controls/Button.h"
#include "foundation/time/GlobalTimer.h"
#include "services/ads/AdFactory.h"
#include "view/kit/LocalizeExtensions.h"
#include "view/kit/buttons/UI_BtnVisualControl.h"

namespace lf {
namespace {

const RegisterTypes<UI_BtnAd> registered;

// About 4.58, so the absolute sine in AdLoading peaks roughly every 0.69 seconds.
constexpr float kPulseRate = kRadToDeg * 0.08f;  // radians a second
constexpr float kFaintestAlpha = 0.2f;

}  // namespace

void UI_BtnAd::Describe(Type<UI_BtnAd>& t) {
  t.Field("analysicData", &UI_BtnAd::analysicData)
      .Field("canvasGroup", &UI_BtnAd::canvasGroup)
      .Field("bluePalette", &UI_BtnAd::bluePalette)
      .Field("orangePalette", &UI_BtnAd::orangePalette)
      .Field("btnVisualControl", &UI_BtnAd::btnVisualControl)
      .Field("maxWaitTimes", &UI_BtnAd::maxWaitTimes)
      .Field("adType", &UI_BtnAd::adType)
      .Field("rewardAdType", &UI_BtnAd::rewardAdType)
      .Field("ShowText", &UI_BtnAd::ShowText)
      .Field("ShowTextTerm", &UI_BtnAd::ShowTextTerm)
      .Field("shortLoadingText", &UI_BtnAd::shortLoadingText)
      .Field("autoReloadIfShowNotSuccess", &UI_BtnAd::autoReloadIfShowNotSuccess)
      .Field("playSuccessSFX", &UI_BtnAd::playSuccessSFX)
      .Method("RefreshBtnStatus", &UI_BtnAd::RefreshBtnStatus);
}

// Replaces both callbacks, so leaving out the second one drops a click callback set earlier.
void UI_BtnAd::SetOnAdShowResult(Callback<RewardResult> OnAdShowResult, Callback<> OnButtonClick) {
  onAdShowResult = std::move(OnAdShowResult);
  onButtonClick = std::move(OnButtonClick);
}

Button& UI_BtnAd::GetButton() const { return Object().RequireComponent<Button>(); }

bool UI_BtnAd::IsInteractable() const { return GetButton().IsInteractableSelf(); }

void UI_BtnAd::SetInteractable(bool value) { GetButton().SetInteractable(value); }

void UI_BtnAd::SetLabel(std::string textOrTerm) {
  if (auto* label = GetComponentInChildren<Localize>()) LocalizeExtensions::SetText(*label, std::move(textOrTerm));
}

void UI_BtnAd::RefreshBtnStatus() {
  // An interstitial is offered without asking whether one is ready.
  if (adType == AdType::Interstitial) return SetToAdAvaliable();
  const std::string placement = ServiceIds::GetRewardAdId(rewardAdType);
  const Callback<bool> onAnswer(this, [this](bool available) { OnAdLoaded(available); });
  if (AdFactory::Instance().IsRewardViedoAvaliabale(placement, onAnswer)) return SetToAdAvaliable();

  SetInteractable(false);
  // An answer left from an earlier try would end AdLoading before its first pulse.
  isLoaded.reset();
  SetLabel(StatusTerm("Ad_Loading"));
  StartRoutine(AdLoading());
}

void UI_BtnAd::OnAdLoaded(bool available) {
  // Having a value, true or false, is what stops the loop in AdLoading. An answer that comes after
  // the time limit is still taken, so a late true turns the retry button into an offer.
  isLoaded = available;
  if (available) {
    SetToAdAvaliable();
  } else {
    SetBtnToLoadFaild();
  }
}

Routine UI_BtnAd::AdLoading() {
  for (float waited = 0.f; !isLoaded;) {
    if (waited >= maxWaitTimes) co_return SetBtnToLoadFaild();
    // The alpha runs from 0.2 to 1 and is cut off at the top: a sine of 0.5 gives 0.7, and 0.8 or
    // more gives 1. Offer sets it back to 1 when the wait is over.
    canvasGroup->alpha = Clamp01(std::abs(std::sin(waited * kPulseRate)) + kFaintestAlpha);
    waited += GlobalTimer::DeltaTime();
    co_await NextFrame();
  }
}

void UI_BtnAd::SetToAdAvaliable() {
  Offer(orangePalette, ShowText, [this] { ShowAd(); });
  // As a term of the label itself, so that its parameters are filled in.
  auto* label = GetComponentInChildren<Localize>();
  // Must follow Offer, which has just written ShowText to the same label. The term replaces it.
  if (label && !ShowTextTerm.empty()) label->SetTerm(ShowTextTerm);
}

void UI_BtnAd::SetBtnToLoadFaild() {
  Offer(bluePalette, StatusTerm("Ad_Loading_Faild"), [this] { RefreshBtnStatus(); });
}

void UI_BtnAd::Offer(std::shared_ptr<UI_BtnVisualControlPalette> palette, std::string label,
                     std::function<void()> onClick) {
  SetInteractable(true);
  canvasGroup->alpha = 1.f;
  btnVisualControl->SetPalette(std::move(palette));
  SetLabel(std::move(label));
  // The one button serves both to show and to retry, so the former action has to go before the new
  // one is added.
  GetButton().onClick.RemoveAllListeners();
  GetButton().onClick.Add(this, std::move(onClick));
}

void UI_BtnAd::ShowAd() {
  onButtonClick();
  const Callback<RewardResult> onFinish(this, [this](RewardResult result) { OnAdFinished(result); });
  if (adType == AdType::Interstitial) {
    AdFactory::Instance().ShowInterstitialAds(onFinish);
  } else {
    AdFactory::Instance().ShowRewardedAds(onFinish, ServiceIds::GetRewardAdId(rewardAdType), analysicData);
  }
}

void UI_BtnAd::OnAdFinished(RewardResult result) {
  if (result != RewardResult::Success) {
    // The button is refreshed before the owner hears of the result, so what the owner does to it
    // comes last. After a success it keeps its offer until RefreshBtnStatus is called again.
    if (autoReloadIfShowNotSuccess) RefreshBtnStatus();
  } else if (playSuccessSFX) {
    AudioController::Instance().PlayOneShot(AudioDefine::Events::UI_AdsRefresh);
  }
  onAdShowResult(result);
}

}  // namespace lf
