/*
 * Shows the generator's state from GeneratorSystem and sends the player's collect and upgrade to
 * it; no progress is kept here. The dialog redraws fully when it opens, when the generator asks
 * for it and at a fixed interval, and in the frames between updates only the time and the slider.
 * The bar on the home page reads the same progress in each frame while it runs, and its button
 * opens the dialog. Collecting closes the dialog and may lead on to a level-up through a callback.
 */
#include "screens/run_and_progress/generator/GeneratorScreens.h"

#include "app/audio/AudioController.h"
#include "app/audio/AudioDefine.h"
#include "economy/currency/CurrencyManager.h"
#include "engine/animation/Figure.h"
#include "engine/core/Time.h"
#include "engine/reflect/Type.h"
#include "engine/render/ParticleSystem.h"
#include "engine/text/Localization.h"
#include "engine/text/Text.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Slider.h"
#include "progression/generator/GeneratorSystem.h"
#include "view/ViewPages.h"
#include "view/kit/UIManager.h"
#include "view/kit/UI_ProgressBar.h"
#include "view/kit/buttons/UI_BtnVisualControl.h"
#include "view/kit/dialogs/UI_MessageBubble.h"

namespace lf {
namespace {

const RegisterTypes<UI_CollectDialog, UI_CollectorBar, UI_CollectorBarTip> registered;

// How much of each slider an empty generator fills.
constexpr float kDialogFloor = 0.1f;
constexpr float kBarFloor = 0.2f;

GeneratorSystem& Generator() { return GeneratorSystem::Instance(); }

// Levels count from zero in the system and from one on screen, so CurrentLevel 0 reads "Lv.1". The
// dialog's title and the info bubble share this text.
std::string LevelText() {
  return Generator().IsLevelMax() ? "Lv.Max" : Format("Lv.{}", Generator().CurrentLevel() + 1);
}

}  // namespace

void UI_CollectDialog::Describe(Type<UI_CollectDialog>& t) {
  using Self = UI_CollectDialog;
  t.Base<UI_ViewPageNeedRewardBox>()
      .Field("titleText", &Self::titleText)
      .Field("notReadyPanel", &Self::notReadyPanel)
      .Field("normalVisual", &Self::normalVisual)
      .Field("fullVisual", &Self::fullVisual)
      .Field("normalCollectBtn", &Self::normalCollectBtn)
      .Field("backBtn", &Self::backBtn)
      .Field("infoBtn", &Self::infoBtn)
      .Field("root", &Self::root)
      .Field("progressText", &Self::progressText)
      .Field("upgradeParticles", &Self::upgradeParticles)
      .Field("levelUpProgressBar", &Self::levelUpProgressBar)
      .Field("progoressSlider", &Self::progoressSlider)
      .Field("refreshFrequency", &Self::refreshFrequency);
}

void UI_CollectDialog::OnCreated() {
  UI_ViewPageNeedRewardBox::OnCreated();
  checkUseable = false;
  backBtn->onClick.Add(this, [this] { ClosePage(); });
  infoBtn->onClick.Add(this, [this] { ShowInfo(); });
  normalCollectBtn->onClick.Add(this, [this] { Collect(); });
  Generator().OnRefreshView.Add(this, [this] { RefreshView(); });
}

void UI_CollectDialog::OnStartShow() {
  // Must be set before RefreshView, which returns at once while the dialog counts as closed.
  isOpen = true;
  AudioController::Instance().PlayOneShot(AudioDefine::Events::UI_ClickStone);
  RefreshView();
}

void UI_CollectDialog::OnBeforeLeave() {
  isOpen = false;
  UI_ViewPageNeedRewardBox::OnBeforeLeave();
}

void UI_CollectDialog::ClosePage() { UIManager::LeaveOverlay(ViewPages::CollectorDialog); }

void UI_CollectDialog::RefreshView() {
  // The generator's OnRefreshView stays subscribed after the dialog is left, so a call can arrive
  // while it is closed.
  if (!isOpen) return;
  // Any full redraw restarts the interval, including one that the generator asked for.
  secondsSinceRefresh = 0.f;
  const GeneratorSystem& generator = Generator();
  const bool isFull = generator.IsGeneratorFull();
  normalCollectBtn->Object().RequireComponent<UI_BtnVisualControl>().SetPalette(isFull ? fullVisual : normalVisual);
  // Ready for claim and full are separate questions: the button follows the first, while its
  // palette and notReadyPanel follow the second.
  normalCollectBtn->SetInteractable(generator.IsGeneratorReadyForClaim());
  notReadyPanel->SetActive(!isFull);
  levelUpProgressBar->Object().SetActive(!generator.IsLevelMax());
  levelUpProgressBar->SetCurrency(generator.currentUpgradeData(), false, true);
  // GenerateRewardBox adds boxes for the current prize, so those of the previous redraw have to go
  // back first.
  rewardBoxPool.RecoveryAll();
  GenerateRewardBox(*root, generator.CurrentNormalizedPrize());
  titleText->SetText(LevelText());
  RefreshProgress();
}

void UI_CollectDialog::OnFrame() {
  if (!isOpen) return;
  secondsSinceRefresh += Time::Delta();
  // The prize and the button change only with a full redraw, so between two of them they can lag
  // behind the progress by up to refreshFrequency seconds.
  if (secondsSinceRefresh > refreshFrequency) return RefreshView();
  RefreshProgress();
}

void UI_CollectDialog::RefreshProgress() {
  const GeneratorSystem& generator = Generator();
  progressText->SetText(generator.IsGeneratorFull() ? Localization::Translate("Stardust/FullState")
                                                    : generator.GetPassedTimeTextFormated(true));
  // Squeezes progress 0 to 1 into the range from the floor to 1, so an empty generator still shows
  // a piece of the bar: progress 0 gives 0.1, and 0.5 gives 0.55.
  progoressSlider->SetValue(Lerp(kDialogFloor, 1.f, generator.CurrentProgress()));
}

// Lists the prize of the current level, not the part gathered so far that RefreshView shows. Each
// currency gets its own line, such as " <sprite=4> x 20" for sprite index 4 and amount 20.
void UI_CollectDialog::ShowInfo() {
  std::string text = LevelText() + " " + Localization::Translate("Stardust/FullReward");
  for (const CurrencyUsageData& prize : Generator().GetCurrentLevelPrize()) {
    const CurrencyStatus* kind = CurrencyManager::Instance().GetCurrency(prize.type);
    // A currency the manager does not know is left out of the list.
    if (kind) text += Format("\n <sprite={}> x {}", kind->TextSpriteIndex(), prize.amount);
  }
  UI_MessageBubble::Show(text, infoBtn->GetRect(), UI_MessageBubble::TriPosition::Up, 0.f, 0.2f, 0.2f, 3.f);
}

void UI_CollectDialog::Collect() {
  // The upgrade is handed over as a callback, so it runs when the generator calls it and not
  // simply after this line. ClosePage does not wait for it.
  Generator().Collect(false, {this, [this] { UpgradeIfAffordable(); }});
  ClosePage();
}

void UI_CollectDialog::UpgradeIfAffordable() {
  // LevelUp is tried only if a level-up is available, and the effects play only if it reports
  // success.
  if (Generator().IsLevelUpAvailable() && Generator().LevelUp()) PlayUpgradeParticles();
}

void UI_CollectDialog::PlayUpgradeParticles() {
  AudioController::Instance().PlayOneShot(AudioDefine::Events::UI_CharLevelUp);
  for (const Ref<ParticleSystem>& particles : upgradeParticles) particles->Play();
}

void UI_CollectorBar::Describe(Type<UI_CollectorBar>& t) {
  using Self = UI_CollectorBar;
  t.Base<ViewElementLifeCycle>()
      .Field("progress", &Self::progress)
      .Field("button", &Self::button)
      .Field("barText", &Self::barText)
      .Field("viewBar", &Self::viewBar);
}

void UI_CollectorBar::OnCreated() {
  ViewElementLifeCycle::OnCreated();
  button->onClick.Add(this, [] {
    if (GeneratorSystem::IsGeneratorUnlocked()) UIManager::ShowOverlay(ViewPages::CollectorDialog);
  });
}

void UI_CollectorBar::OnStartShow() {
  // Read once per show: a generator unlocked while the bar is on screen starts the bar at the next
  // show, though the button, which asks at each click, already opens the dialog.
  isRunning = GeneratorSystem::IsGeneratorUnlocked();
  viewBar->SetActive(isRunning);
}

void UI_CollectorBar::OnFrame() {
  if (!isRunning) return;
  const GeneratorSystem& generator = Generator();
  // Same squeeze as in the dialog but with a higher floor: progress 0.5 gives 0.6 here.
  progress->SetValue(Lerp(kBarFloor, 1.f, generator.CurrentProgress()));
  barText->SetText(generator.IsGeneratorFull() ? Localization::Translate("Cabin/ChestKey_BarFull")
                                               : generator.GetPassedTimeTextFormated(false));
}

void UI_CollectorBarTip::Describe(Type<UI_CollectorBarTip>& t) {
  t.Base<ViewElementLifeCycle>().Field("birdView", &UI_CollectorBarTip::birdView);
}

void UI_CollectorBarTip::PlayBirdAnime() {
  birdView->Play("In");
  // Queued behind "In", so the bird finishes arriving before it idles.
  birdView->Queue("Idle", true);
}

}  // namespace lf
