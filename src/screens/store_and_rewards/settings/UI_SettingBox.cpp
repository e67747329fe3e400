/*
 * Runs the settings page and the language box that opens from it. On each show the page copies the
 * current settings into its toggles silently; a toggle the player changes goes through a listener
 * that writes the value to `SettingManager` and saves at once. The listeners are added in
 * `OnStarted`, apart from the showing, so a page shown again does not collect more of them. The
 * language box changes nothing itself: it puts a question on screen and leaves, and only a yes
 * there reloads the game.
 */
#include "screens/store_and_rewards/settings/UI_SettingBox.h"

#include "app/ApplicationController.h"
#include "app/SettingManager.h"
#include "engine/reflect/Type.h"
#include "engine/text/Localize.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Toggle.h"
#include "screens/store_and_rewards/settings/UI_CloudSaveBox.h"
#include "services/ServiceAPI.h"
#include "services/reports/UI_UserReportingScript.h"
#include "view/ViewController.h"
#include "view/kit/dialogs/UI_MessageBox.h"

namespace lf {
namespace {

const RegisterTypes<UI_SettingBox, UI_LanguageBox> registered;

using Quality = SettingManager::QualityLevel;

// The toggle knows two levels only: on is High, off is Low. In return, `OnStartShow` shows a level
// other than High as off.
void SetHighQuality(SettingManager& settings, bool isOn) { settings.SetQuality(isOn ? Quality::High : Quality::Low); }

void ShowPage(std::string_view page) { ViewController::FullPageChanger().SetPage(page).Show(); }

}  // namespace

void UI_SettingBox::Describe(Type<UI_SettingBox>& t) {
  using T = UI_SettingBox;
  t.Base<ViewElementLifeCycle>()
      .Field("musicToggle", &T::musicToggle)
      .Field("sfxToggle", &T::sfxToggle)
      .Field("vibratorToggle", &T::vibratorToggle)
      .Field("fpsToggle", &T::fpsToggle)
      .Field("qualityToggle", &T::qualityToggle)
      .Field("controlToggle", &T::controlToggle)
      .Field("CloudSaveBtn", &T::CloudSaveBtn)
      .Field("CreditBtn", &T::CreditBtn)
      .Field("RestoreBtn", &T::RestoreBtn)
      .Field("reportBtn", &T::reportBtn)
      .Field("languageSettingBtn", &T::languageSettingBtn)
      .Field("languageText", &T::languageText)
      .Field("languageBox", &T::languageBox)
      .Field("cloudSaveTip", &T::cloudSaveTip)
      .Field("cloudSaveBtnTip", &T::cloudSaveBtnTip)
      .Field("reportForm", &T::reportForm);
}

void UI_SettingBox::OnStartShow() {
  const SettingManager& settings = SettingManager::Instance();
  // Set without notifying, because the listeners from `BindSwitches` would otherwise write and
  // save every value that is merely being displayed.
  musicToggle->SetIsOnWithoutNotify(settings.Music());
  sfxToggle->SetIsOnWithoutNotify(settings.Sfx());
  vibratorToggle->SetIsOnWithoutNotify(settings.Vibrator());
  fpsToggle->SetIsOnWithoutNotify(settings.Fps());
  qualityToggle->SetIsOnWithoutNotify(settings.Quality() == Quality::High);
  controlToggle->SetIsOnWithoutNotify(settings.Sensetive());
  languageText->SetTerm("Language/" + Localization::LanguageCode());

  if (!cloudSaveTip) return;
  if (CloudSaveAndAuthManager::Instance().ShowSettingHint()) {
    cloudSaveTip->OnShow(/*manual=*/true);
  } else if (cloudSaveTip->IsShowed()) {
    // The hint may have ended since the tip was last shown, so a tip still on screen is taken
    // away, skipping its transition.
    cloudSaveTip->OnLeave(/*NeedPool=*/false, /*ignoreTransition=*/true);
  }
}

void UI_SettingBox::OnStarted() {
  BindSwitches();
  if (cloudSaveBtnTip) {
    cloudSaveBtnTip->SetOnCloseCallback({this, [] { CloudSaveAndAuthManager::Instance().SetSettingHintDisable(); }});
  }
  CloudSaveBtn->onClick.Add(this, [] { ShowPage(ViewPages::CloudSave); });
  CreditBtn->onClick.Add(this, [] { ShowPage(ViewPages::Credit); });
  reportBtn->onClick.Add(this, [this] {
    reportForm->CreateUserReport();
    Log::Warning("Try to report");
  });
  languageSettingBtn->onClick.Add(this, [this] { languageBox->OnShow(/*manual=*/true); });
}

void UI_SettingBox::BindSwitches() {
  // `std::invoke` lets one helper take both the member setters and the free function
  // `SetHighQuality`. The setter is captured by value, as the listener outlives this call.
  const auto bind = [this](const Ref<Toggle>& toggle, auto set) {
    toggle->onValueChanged.Add(this, [set](bool isOn) {
      std::invoke(set, SettingManager::Instance(), isOn);
      SettingManager::Instance().Save();
    });
  };
  bind(musicToggle, &SettingManager::SetMusic);
  bind(sfxToggle, &SettingManager::SetSfx);
  bind(vibratorToggle, &SettingManager::SetVibrator);
  bind(fpsToggle, &SettingManager::SetFps);
  bind(qualityToggle, SetHighQuality);
  bind(controlToggle, &SettingManager::SetSensetive);
}

void UI_LanguageBox::Describe(Type<UI_LanguageBox>& t) {
  using T = UI_LanguageBox;
  t.Field("leave", &T::leave)
      .Field("eng", &T::eng)
      .Field("cht_tw", &T::cht_tw)
      .Field("chs", &T::chs)
      .Field("ja", &T::ja)
      .Field("kr", &T::kr)
      .Field("es", &T::es)
      .Field("fr", &T::fr);
}

void UI_LanguageBox::OnCreated() {
  thisVE = &Object().RequireComponent<ViewElement>();
  leave->onClick.Add(this, [this] { Leave(); });
  // The order must follow `kLanguages`, because button i asks for `kLanguages[i].name`. The array
  // takes its size from that list, so a language added there needs its button here, at the same
  // index.
  const std::array<Ref<Button>, kLanguages.size()> buttons = {eng, cht_tw, chs, ja, kr, es, fr};
  for (size_t i = 0; i < buttons.size(); ++i) {
    buttons[i]->onClick.Add(this, [this, i] {
      SetLanguage(std::string(kLanguages[i].name));
      // The box leaves as soon as the question is put, whatever the answer will be.
      Leave();
    });
  }
}

void UI_LanguageBox::Leave() { thisVE->OnLeave(/*NeedPool=*/false); }

void UI_LanguageBox::SetLanguage(const std::string& language) {
  // Runs only after the player's yes, long after this function has returned, so it holds its own
  // copy of the language. Its owner is `Owner::Forever()`, which does not tie it to the language
  // box, already leaving by then. The "No" entry has no action and so changes nothing.
  const auto change = [language] {
    ApplicationController::ReloadGame();
    ServiceAPI::Instance().SetLanguage(language);
  };
  UI_MessageBox::Show("Title_Info", "ChangeLanguageHint",
                      {{"Yes", {Owner::Forever(), change}, UI_MessageBox::BtnColor::Yellow}, {"No"}});
}

}  // namespace lf
