// A button that offers an advertisement. It is orange while there is one, pulses while it waits for one, and turns
// blue, to be tapped for another try, when none came. Its owner grants the reward.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "services/ServiceIds.h"
#include "view/elements/ViewElementLifeCycle.h"

namespace lf {

class Button;
class CanvasGroup;
class UI_BtnVisualControl;
class UI_BtnVisualControlPalette;

class UI_BtnAd : public Component, public IViewElementLifeCycle {
 public:
  std::string analysicData;
  Ref<CanvasGroup> canvasGroup;
  std::shared_ptr<UI_BtnVisualControlPalette> bluePalette;
  std::shared_ptr<UI_BtnVisualControlPalette> orangePalette;
  Ref<UI_BtnVisualControl> btnVisualControl;
  float maxWaitTimes = 5.f;  // seconds
  AdType adType = AdType::Reward;
  ServiceIds::RewardAd rewardAdType = ServiceIds::RewardAd::Default;
  // The label of the offer: the term if there is one, else the text.
  std::string ShowText;
  std::string ShowTextTerm;
  bool shortLoadingText = false;
  bool autoReloadIfShowNotSuccess = true;
  bool playSuccessSFX = true;

  // `OnButtonClick` comes before the advertisement is asked for.
  void SetOnAdShowResult(Callback<RewardResult> OnAdShowResult, Callback<> OnButtonClick = {});
  void SetAnalysicData(std::string data) { analysicData = std::move(data); }
  void SetLocalizeTerm(std::string term) { ShowTextTerm = std::move(term); }
  bool IsInteractable() const;
  void SetInteractable(bool value);
  bool IsRewardViedoBtn() const { return adType == AdType::Reward; }

  // Asks whether there is an advertisement, and takes the look that fits.
  void RefreshBtnStatus();
  void SetToAdAvaliable();
  void SetBtnToLoadFaild();

  void OnStartShow() override { RefreshBtnStatus(); }
  static void Describe(Type<UI_BtnAd>& t);

 private:
  Button& GetButton() const;
  void SetLabel(std::string textOrTerm);
  std::string StatusTerm(const std::string& term) const { return shortLoadingText ? term + "_Short" : term; }
  void Offer(std::shared_ptr<UI_BtnVisualControlPalette> palette, std::string label, std::function<void()> onClick);
  void OnAdLoaded(bool available);
  Routine AdLoading();
  void ShowAd();
  void OnAdFinished(RewardResult result);

  Callback<RewardResult> onAdShowResult;
  Callback<> onButtonClick;
  std::optional<bool> isLoaded;  // empty while the answer is awaited
};

}  // namespace lf
