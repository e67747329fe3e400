// The settings page, which applies and saves each change at once, and its box of languages.
#pragma once

#include <string>

#include "view/elements/ViewElementLifeCycle.h"

namespace lf {

class Button;
class Localize;
class Toggle;
class UI_CloudSave_PleaseLoginTip;
class UI_UserReportingScript;

class UI_SettingBox : public ViewElementLifeCycle, public IViewElementInjectable {
 public:
  static void Describe(Type<UI_SettingBox>& t);

  void OnStartShow() override;

 protected:
  void OnStarted() override;

 private:
  void BindSwitches();

  Ref<Toggle> musicToggle;
  Ref<Toggle> sfxToggle;
  Ref<Toggle> vibratorToggle;
  Ref<Toggle> fpsToggle;
  Ref<Toggle> qualityToggle;
  Ref<Toggle> controlToggle;
  Ref<Button> CloudSaveBtn;
  Ref<Button> CreditBtn;
  Ref<Button> RestoreBtn;  // has no action
  Ref<Button> reportBtn;
  Ref<Button> languageSettingBtn;
  Ref<Localize> languageText;
  Ref<ViewElement> languageBox;
  Ref<ViewElement> cloudSaveTip;                     // optional
  Ref<UI_CloudSave_PleaseLoginTip> cloudSaveBtnTip;  // optional
  Ref<UI_UserReportingScript> reportForm;
};

class UI_LanguageBox : public Component {
 public:
  static void Describe(Type<UI_LanguageBox>& t);

  // Asks, and on a yes reloads the game in that language.
  static void SetLanguage(const std::string& language);

 protected:
  void OnCreated() override;

 private:
  void Leave();

  Ref<ViewElement> thisVE;
  Ref<Button> leave;
  Ref<Button> eng;
  Ref<Button> cht_tw;
  Ref<Button> chs;
  Ref<Button> ja;
  Ref<Button> kr;
  Ref<Button> es;
  Ref<Button> fr;
};

}  // namespace lf
