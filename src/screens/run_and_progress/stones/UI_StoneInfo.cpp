/*
 * Runs the detail overlay of one stone, from which it is levelled up, equipped or taken out.
 * SetupView redraws everything from the stone's current state, on showing and again after each
 * upgrade. A plain level-up happens at once, while a rank or star step first goes through the
 * UI_StoneRankUp overlay; LevelUpOrRankUp does the upgrade itself, with its effects. Equipping
 * goes through the slot data of StoneSystem and closes the overlay on success. ClosePage uses
 * comeFrom, set by whoever opened the overlay, to choose where the player lands.
 */
#include "screens/run_and_progress/stones/UI_StoneInfo.h"

#include "economy/currency/CurrencyManager.h"
#include "engine/animation/Figure.h"
#include "engine/reflect/Type.h"
#include "engine/render/ParticleSystem.h"
#include "engine/text/Localization.h"
#include "engine/text/Localize.h"
#include "engine/text/Text.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/MeshEffects.h"
#include "progression/stones/StoneSystem.h"
#include "screens/run_and_progress/characters/UI_CharacterInfoValueList.h"
#include "screens/run_and_progress/stones/StoneLists.h"
#include "screens/run_and_progress/stones/StoneRankScreens.h"
#include "screens/run_and_progress/stones/UI_GoddnessStone.h"
#include "screens/store_and_rewards/rewards/RewardViewManager.h"
#include "view/PageShortcuts.h"
#include "view/kit/UIManager.h"
#include "view/kit/dialogs/UI_MessageBubble.h"

namespace lf {
namespace {

const RegisterTypes<UI_StoneInfo> registered;

void SetLabel(Button& button, const char* term) { button.GetComponentInChildren<Localize>()->SetTerm(term); }

const char* EquipTerm(int canEquip) {
  switch (canEquip) {
    case StoneStatus::kEquipBlockedByUpgrade: return "Cabin/Stone_Upgrading";
    case StoneStatus::kEquipAlreadyDone: return "Cabin/Stone_Uninstall";
    case StoneStatus::kEquipNoFreeSlot: return "Cabin/Stone_Not_Enough_Slot";
    // Takes in kEquipPossible, along with any answer not named above.
    default: return "Cabin/Stone_Equip";
  }
}

const char* LevelUpTerm(const StoneStatus& stone) {
  // The limit is tested first, so a stone at its highest level is never labelled as having a next
  // step.
  if (stone.IsMaxLevel()) return "Cabin/Stone_Leve_Limit";
  return stone.IsRequireRankUp() == StoneStatus::kPlainLevelUp ? "Cabin/Stone_LevelUp" : "Cabin/Stone_RankUp";
}

}  // namespace

void UI_StoneInfo::Describe(Type<UI_StoneInfo>& t) {
  using T = UI_StoneInfo;
  t.Base<UI_StoneBase>()
      .Field("EquipBtn", &T::EquipBtn)
      .Field("LevelUpBtn", &T::LevelUpBtn)
      .Field("stoneName", &T::stoneName)
      .Field("levelText", &T::levelText)
      .Field("rankBar", &T::rankBar)
      .Field("rankBg", &T::rankBg)
      .Field("skeleton", &T::skeleton)
      .Field("valueList", &T::valueList)
      .Field("rankEffectDesBox", &T::rankEffectDesBox)
      .Field("abalityTextRoot", &T::abalityTextRoot)
      .Field("abalityTextViewElement", &T::abalityTextViewElement)
      .Field("levelupRewardBoxRoot", &T::levelupRewardBoxRoot)
      .Field("meditationPointText", &T::meditationPointText)
      .Field("meditationPointBoxBtn", &T::meditationPointBoxBtn)
      .Field("infoBtn", &T::infoBtn)
      .Field("infoBtn_OnRankFlag", &T::infoBtn_OnRankFlag)
      .Field("stonePieceIcon", &T::stonePieceIcon)
      .Field("stonePieceAmountText", &T::stonePieceAmountText)
      .Field("levelUpParticles", &T::levelUpParticles)
      .Field("starUpParticles", &T::starUpParticles);
}

void UI_StoneInfo::OnCreated() {
  // The base binds the leave button, which would do nothing without this call.
  UI_StoneBase::OnCreated();
  abalityViewElementPool = ViewElementRequestedPool(abalityTextViewElement);
  LevelUpBtn->onClick.Add(this, [this] { OnLevelUpPressed(); });
  EquipBtn->onClick.Add(this, [this] { EquipStone(); });
  ExplainMeditationPointsOn(*meditationPointBoxBtn);
  const auto showRanks = [this] {
    // Closing the rank table shows this overlay again, so the player returns to the stone. The
    // stone is read at the press, so both buttons follow whichever one is set then.
    UI_StoneRankInfo::Show(stone, {this, [] { UIManager::ShowOverlay(ViewPages::StoneInfo); }});
  };
  infoBtn->onClick.Add(this, showRanks);
  infoBtn_OnRankFlag->onClick.Add(this, showRanks);
}

void UI_StoneInfo::SetupView() {
  // Opening the details is what marks a stone as seen. The check keeps later refreshes from
  // marking it again.
  if (!stone->hasSeen) stone->SetStoneSeen();
  stoneName->SetTerm(stone->TitleTerm());
  levelText->SetText(stone->DisplayLevelFormated());
  StoneViews::Paint(*rankBar, stone->DisplayRank());
  StoneViews::Paint(*rankBg, stone->DisplayRank());
  StoneViews::ShowFigure(*skeleton, *stone->stoneDetail);
  StoneViews::ShowRankEffects(*stone, abalityViewElementPool, *abalityTextRoot, *rankEffectDesBox);
  valueList->FreshInfoAndUI();
  ShowMeditationPoints(*meditationPointText, GetMeditationPoint());
  ShowLevelUp();
  ShowEquip();
  ShowShards();
}

void UI_StoneInfo::ShowLevelUp() {
  // The old bars go back even at the highest level, where no new ones are made; otherwise the last
  // upgrade's costs would stay on show.
  rewardBoxPool.RecoveryAll();
  if (!stone->IsMaxLevel()) GenerateProgressBar(*levelupRewardBoxRoot, stone->UnlockRequireLevel());
  SetLabel(*LevelUpBtn, LevelUpTerm(*stone));
  LevelUpBtn->SetInteractable(IsTutorialCanLevelUp());
}

void UI_StoneInfo::ShowEquip() {
  // One answer drives both the label and whether the button can be pressed, so the two cannot
  // disagree.
  const int answer = stone->CanEquip();
  SetLabel(*EquipBtn, EquipTerm(answer));
  EquipBtn->SetInteractable(answer > 0);
}

void UI_StoneInfo::ShowShards() {
  const CurrencyStatus& shards = *CurrencyManager::Instance().GetCurrency(stone->stoneDetail->currency);
  for (const Ref<Image>& icon : stonePieceIcon) icon->SetSprite(shards.Icon());
  stonePieceAmountText->SetText(std::to_string(shards.amount));
}

bool UI_StoneInfo::IsTutorialCanLevelUp() const {
  return !stone->IsMaxLevel() && stone->VerifyLevelUpgrade() == StoneLevelUpVerifyStatus::Passed &&
         stone->IsLevelUpAvaliable() && !isWaitingForRankUp && !stone->isFakeStone;
}

void UI_StoneInfo::OnLevelUpPressed() {
  if (stone->IsRequireRankUp() == StoneStatus::kPlainLevelUp) return LevelUpOrRankUp();
  // A second press while the overlays are changing, or while a rank-up is pending, is dropped so
  // that the question is not opened twice.
  if (isWaitingForRankUp || ViewController::Instance().IsOverlayTransition()) return;
  InjectedScreen<UI_StoneRankUp>().SetStone(stone);
  UIManager::ShowOverlay(ViewPages::StoneRankUp);
}

void UI_StoneInfo::LevelUpOrRankUp() {
  // Cleared before anything else, even if the upgrade is then refused. SetupView below reads it
  // through IsTutorialCanLevelUp and would otherwise leave the button off.
  isWaitingForRankUp = false;
  bool isRankUp = false;
  bool isStarUp = false;
  // The call does the upgrade and reports its kind through the two flags. If it is refused,
  // nothing is redrawn and no effect plays.
  if (stone->StartLevelUpgrade(isRankUp, isStarUp) != StoneLevelUpVerifyStatus::Passed) return;

  // The goddess page shows points and character values that an upgrade can change. Its scroll
  // position is left as it is.
  InjectedScreen<UI_GoddnessStone>().RefreshView(false);
  for (const Ref<ParticleSystem>& sparks : isRankUp || isStarUp ? starUpParticles : levelUpParticles) {
    // Sparks still in the air from a quick earlier upgrade are removed, so each upgrade starts its
    // own burst.
    sparks->Clear();
    sparks->Play();
  }
  SetupView();
  if (isRankUp) ShowNewRank();
}

void UI_StoneInfo::ShowNewRank() const {
  using namespace RewardViewInfoDefine;
  // Must run after the upgrade, since currentLevel is taken as the new level: a step from 4 to 5
  // sends 4 as the origin and 5 as the override. The page gets a generated status, not the
  // player's own stone.
  PrizeResult result(StoneSystem::GenerateFakeStoneStatus(stone->id, stone->currentLevel));
  result.rewardViewType = RewardViewType::Stone_Override;
  result.rewardViewInfo = {{_ViewInfoState::_State, _ViewInfoState::_Stone_Override},
                           {_Stone_Override::_StoneDetailedId, stone->id},
                           {_Stone_Override::_OriginStoneLevel, std::to_string(stone->currentLevel - 1)},
                           {_Stone_Override::_OverrideStoneLevel, std::to_string(stone->currentLevel)}};
  RewardViewManager::Instance().ShowGetRewardPage({result}, {}, {}, {}, AdType::Reward);
}

void UI_StoneInfo::EquipStone() {
  StoneInstallSlotData& slots = StoneSystem::Instance().runtimeStoneInstallSlotData;
  // Asked again at the press instead of relying on what ShowEquip saw when the overlay was drawn.
  const int answer = stone->CanEquip();
  switch (answer) {
    case StoneStatus::kEquipPossible:
      // If the slot data refuses the stone, the overlay stays open.
      if (slots.InstallStone(stone->id)) ClosePage();
      break;
    case StoneStatus::kEquipAlreadyDone:
      slots.UninstallStone(stone->id);
      ClosePage();
      break;
    default:
      UI_MessageBubble::Show(Localization::Translate(EquipTerm(answer)), EquipBtn->GetRect(),
                             UI_MessageBubble::TriPosition::Up);
  }
}

void UI_StoneInfo::ClosePage() {
  // The list is refreshed on every way out, before it can come into view, so its tiles show the
  // new level and slot state. Only ScrollView leads back to the list; the other origins just lose
  // this overlay and see what lies beneath.
  InjectedScreen<UI_StoneScrollView>().RefreshView();
  if (comeFrom == StoneComeFrom::ScrollView) {
    UIManager::ShowOverlay(ViewPages::StoneScrollView);
  } else {
    UIManager::LeaveOverlay(ViewPages::StoneInfo);
  }
}

}  // namespace lf
