/*
 * Draws the price panels for a stone and handles their buttons. The panel for a stone that is not
 * owned compares the first entry of its price with what CurrencyManager holds, and its button
 * starts the upgrade that makes the stone, refreshes the stone list and closes. The level and rank
 * panel shares one layout between two modes, chosen by panelType, and its button only brings up a
 * message. Both take the stone from UI_StoneBase and need it set before SetupView.
 */
#include "screens/run_and_progress/stones/StoneCostPanels.h"

#include "economy/currency/CurrencyManager.h"
#include "engine/reflect/Type.h"
#include "engine/text/Localize.h"
#include "engine/text/Text.h"
#include "engine/ui/graphics/Image.h"
#include "progression/stones/StoneSystem.h"
#include "screens/run_and_progress/stones/StoneLists.h"
#include "view/PageShortcuts.h"
#include "view/kit/UIManager.h"
#include "view/kit/UI_ProgressBar.h"
#include "view/kit/dialogs/UI_MessageBubble.h"

namespace lf {
namespace {

const RegisterTypes<UI_Stone_NotOwned, UI_StoneLevelUp> registered;

}  // namespace

void UI_Stone_NotOwned::Describe(Type<UI_Stone_NotOwned>& t) {
  using T = UI_Stone_NotOwned;
  t.Base<UI_StoneBase>()
      .Field("desTextLocalize", &T::desTextLocalize)
      .Field("progressBar", &T::progressBar)
      .Field("generateBtn", &T::generateBtn)
      .Field("gemIcon", &T::gemIcon)
      .Field("stoneIcon", &T::stoneIcon);
}

void UI_Stone_NotOwned::OnCreated() {
  UI_StoneBase::OnCreated();
  generateBtn->onClick.Add(this, [this] { Generate(); });
}

void UI_Stone_NotOwned::SetupView() {
  // This has to stop an empty list here, because calling front on one is undefined.
  if (stone->UnlockRequireLevel().empty())
    Throw("no upgrade require item found do you remember setup in setting file?");
  const CurrencyUsageData cost = stone->UnlockRequireLevel().front();
  const CurrencyStatus& held = *CurrencyManager::Instance().GetCurrency(cost.type);
  const bool isAffordable = held.amount >= cost.amount;
  generateBtn->SetInteractable(isAffordable);
  progressBar->SetProgressText(Format("{}/{}", held.amount, cost.amount));
  // The division is reached only when less is held than the price. With 30 held of 50 the bar
  // stands at 0.6, and with 70 of 50 it stays at 1 while the text reads "70/50".
  progressBar->SetProgressValue(isAffordable ? 1.f : static_cast<float>(held.amount) / static_cast<float>(cost.amount));
  gemIcon->SetSprite(held.Icon());
  stoneIcon->SetSprite(stone->stoneDetail->Icon);
  desTextLocalize->SetTerm(stone->DesTerm());
}

void UI_Stone_NotOwned::Generate() {
  // The order matters: StartLevelUpgrade is the call that acts, and it is not reached for a stone
  // that is already owned. Any result but Passed leaves the panel open and the list as it was.
  if (stone->UserHaveStone() || stone->StartLevelUpgrade() != StoneLevelUpVerifyStatus::Passed) return;
  // The list is rebuilt before ClosePage, which may bring it back into view.
  InjectedScreen<UI_StoneScrollView>().RefreshView();
  ClosePage();
}

void UI_Stone_NotOwned::ClosePage() {
  // The way back depends on where the panel was opened from: the list replaces it, or else the
  // overlay is just left.
  if (comeFrom == StoneComeFrom::ScrollView) {
    UIManager::ShowOverlay(ViewPages::StoneScrollView);
  } else {
    UIManager::LeaveOverlay(ViewPages::StoneNotOwned);
  }
}

void UI_StoneLevelUp::Describe(Type<UI_StoneLevelUp>& t) {
  using T = UI_StoneLevelUp;
  t.Base<UI_StoneBase>()
      .Field("RankUpPanel", &T::RankUpPanel)
      .Field("LevelUpPanel", &T::LevelUpPanel)
      .Field("actionBtnText", &T::actionBtnText)
      .Field("actionBtn", &T::actionBtn)
      .Field("beforeTab", &T::beforeTab)
      .Field("afterTab", &T::afterTab)
      .Field("panelType", &T::panelType);
}

void UI_StoneLevelUp::OnCreated() {
  UI_StoneBase::OnCreated();
  actionBtn->onClick.Add(this, [this] { LevelUpOrRankUp(); });
}

void UI_StoneLevelUp::SetupView() {
  // The mode is read only here, so a call to SetPanelType shows no effect until SetupView runs
  // again.
  const bool isLevel = panelType == PanelType::Level;
  LevelUpPanel->SetActive(isLevel);
  RankUpPanel->SetActive(!isLevel);
  beforeTab->levelText->SetText(stone->DisplayLevel());
  if (!isLevel) afterTab->levelText->SetText(stone->DisplayLevel());
  actionBtnText->SetTerm(isLevel ? "Cabin/Stone_LevelUp" : "Cabin/Stone_RankUp");
  // In rank mode the button is off whatever the player holds, and the price is not even checked.
  actionBtn->SetInteractable(isLevel && CurrencyManager::Instance().VerifyCurrencyEnough(stone->UnlockRequireLevel()));
}

void UI_StoneLevelUp::LevelUpOrRankUp() {
  UI_MessageBubble::Show(StoneSystem::GetErrorMessage(StoneLevelUpVerifyStatus::UnknownReason), actionBtn->GetRect(),
                         UI_MessageBubble::TriPosition::Up);
}

void UI_StoneLevelUp::ClosePage() { UIManager::ShowOverlay(ViewPages::StoneInfo); }

}  // namespace lf
