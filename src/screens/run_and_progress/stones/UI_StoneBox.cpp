/*
 * Draws a stone's tile and decides what a tap or a long press on it does. SetStone picks the look
 * from ownership and hands over to RefreshView, which redraws the whole tile and binds the button
 * again, so a change to the public flags shows only after one of the two has run. The static
 * handlers do not depend on a tile: they route a stone to the detail overlay, the rank table, the
 * shard exchange or the popup menu. A stone without a design gets a blank tile, and those handlers
 * ignore it.
 */
#include "screens/run_and_progress/stones/UI_StoneBox.h"

#include <algorithm>

#include "economy/currency/Currency.h"
#include "engine/app/Input.h"
#include "engine/reflect/Type.h"
#include "engine/text/Text.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/MeshEffects.h"
#include "progression/stones/StoneSystem.h"
#include "screens/run_and_progress/stones/ShardExchange.h"
#include "screens/run_and_progress/stones/StoneRankScreens.h"
#include "screens/run_and_progress/stones/UI_StoneInfo.h"
#include "view/PageShortcuts.h"
#include "view/kit/UIManager.h"
#include "view/kit/UI_ProgressBar.h"
#include "view/kit/dialogs/UI_BtnPopup.h"

namespace lf {
namespace {

const RegisterTypes<UI_StoneBox, UI_StoneLvTab> registered;

bool IsPickingShards() { return ViewController::Instance().IsOverPageLive(ViewPages::ChromaticShardWindow); }

void ShowRankTable(const std::shared_ptr<StoneStatus>& stone) {
  // Closing only takes the table away, which uncovers whatever the player opened it from. The
  // callback uses no object, so it needs no owner that could go away.
  UI_StoneRankInfo::Show(stone, {Owner::Forever(), [] { UIManager::LeaveOverlay(ViewPages::StoneRankInfo); }});
}

UI_BtnPopup::BtnWrapper EquipButton(const StoneStatus& stone) {
  // The answer is taken once, when the menu is built, and the press acts on that same answer, so
  // the action matches the state the menu was made for. Any answer but the two below makes the
  // press do nothing.
  const int answer = stone.CanEquip();
  const auto toggle = [answer, id = stone.id] {
    StoneInstallSlotData& slots = StoneSystem::Instance().runtimeStoneInstallSlotData;
    if (answer == StoneStatus::kEquipPossible) slots.InstallStone(id);
    if (answer == StoneStatus::kEquipAlreadyDone) slots.UninstallStone(id);
  };
  const bool isInstalled = StoneSystem::Instance().IsStoneInstalled(stone.id);
  return {isInstalled ? "Cabin/Stone_Uninstall" : "Cabin/Stone_Equip", {Owner::Forever(), toggle}, answer > 0};
}

}  // namespace

void UI_StoneLvTab::Describe(Type<UI_StoneLvTab>& t) {
  t.Field("levelText", &UI_StoneLvTab::levelText).Field("textBG", &UI_StoneLvTab::textBG);
}

void UI_StoneBox::Describe(Type<UI_StoneBox>& t) {
  using T = UI_StoneBox;
  t.Field("gradientBG", &T::gradientBG)
      .Field("gradientFrame", &T::gradientFrame)
      .Field("Normal_boxBG", &T::Normal_boxBG)
      .Field("InProcess_boxBG", &T::InProcess_boxBG)
      .Field("InProcess_frameBG", &T::InProcess_frameBG)
      .Field("progressBar", &T::progressBar)
      .Field("ArmorIcon", &T::ArmorIcon)
      .Field("levelTab", &T::levelTab)
      .Field("piece", &T::piece)
      .Field("hapticButton", &T::hapticButton)
      .Field("canEquipHint", &T::canEquipHint)
      .Field("newStoneHint", &T::newStoneHint)
      .Field("levelUpHint", &T::levelUpHint)
      .Field("ownedHintObj", &T::ownedHintObj)
      .Field("showAromor", &T::showAromor)
      .Field("showLevel", &T::showLevel)
      .Field("showNotifyHint", &T::showNotifyHint)
      .Field("forceShowEquipHint", &T::forceShowEquipHint)
      .Field("useBigPic", &T::useBigPic)
      .Field("isOwnedHint", &T::isOwnedHint);
}

void UI_StoneBox::SetStone(std::shared_ptr<StoneStatus> shown) {
  stone = std::move(shown);
  // Combine is never picked here; a caller that wants it calls RefreshView itself. The stone must
  // not be null, though it may lack a design.
  RefreshView(stone->UserHaveStone() ? StoneBoxState::Normal : StoneBoxState::InProcess);
}

void UI_StoneBox::RefreshView(StoneBoxState state) {
  // A blank tile's stone has no design, and so neither a picture nor a rank.
  const StoneDetail* detail = stone->stoneDetail.get();
  ArmorIcon->SetActive(false);
  piece->Object().SetActive(detail != nullptr);
  levelTab->Object().SetActive(detail && showLevel && state != StoneBoxState::InProcess);
  if (detail) {
    piece->SetSprite(useBigPic ? detail->BigIcon : detail->Icon);
    piece->SetColor(state == StoneBoxState::Normal ? Color::White() : Color::Black());
    levelTab->levelText->SetText(stone->DisplayLevel());
  }
  ShowHints();
  // A tile without a design is painted as not owned whatever state was asked for, since the other
  // states need the colours of a rank.
  Paint(detail ? state : StoneBoxState::InProcess);
  BindButton();
  ShowShards();
}

void UI_StoneBox::ShowHints() {
  const StoneSystem& stones = StoneSystem::Instance();
  const bool isOwned = stone->UserHaveStone();
  ownedHintObj->SetActive(isOwnedHint);
  // The forced hint skips every check. Otherwise the stone must be owned and not installed yet,
  // and installing must be possible at the moment.
  canEquipHint->SetActive(forceShowEquipHint ||
                          (isOwned && stones.IsInstallAvaliable() && !stones.IsStoneInstalled(stone->id)));
  newStoneHint->SetActive(isOwned && !stone->hasSeen);
  // The hint's parent is switched separately, so with showNotifyHint off the hint stays hidden
  // even for a stone not yet seen.
  newStoneHint->Parent()->SetActive(showNotifyHint);
  levelUpHint->SetActive(isOwned && stone->IsLevelUpAvaliable());
}

void UI_StoneBox::Paint(StoneBoxState state) {
  if (state == StoneBoxState::InProcess) {
    StoneViews::Paint(*gradientFrame, InProcess_frameBG);
    StoneViews::Paint(*gradientBG, InProcess_boxBG);
    return;
  }
  const StoneDataGroup::GradientColor& rank = stone->DisplayRank();
  StoneViews::Paint(*gradientFrame, rank);
  StoneViews::Paint(*gradientBG, state == StoneBoxState::Combine ? rank : Normal_boxBG);
  levelTab->textBG->SetColor(rank.LevelBG);
}

void UI_StoneBox::BindButton() {
  // This runs at every refresh, so the old listeners must go first; otherwise a tile refreshed
  // three times would answer one tap three times. Clearing the haptic ones before the early return
  // is also what switches holding off under an override.
  hapticButton->onClick.RemoveAllListeners();
  hapticButton->onHaptic.RemoveAllListeners();
  if (overrideClickAction) {
    hapticButton->onClick.Add(overrideClickAction);
    return;
  }
  // The stone is read when the tile is pressed, not when the listener is added.
  hapticButton->onClick.Add(this, [this] { OnStoneClick(stone); });
  hapticButton->onHaptic.Add(this, [this] { OnStoneLongPress(hapticButton->GetTransform(), stone); });
}

void UI_StoneBox::ShowShards() {
  // Ownership is tested first, so the costs of a stone that is not owned are never asked for. The
  // bar is for stones whose next level takes shards.
  const bool needsShards = stone->UserHaveStone() && IsStoneLevelUpNeedPiece();
  progressBar->Object().SetActive(needsShards);
  if (!needsShards) return;
  const int owned = StoneViews::ShardsOf(*stone);
  const int required = StoneSystem::Instance().GetStoneNextRankRequire(stone->stoneDetail->currency);
  progressBar->SetProgressText(Format("{}/{}", owned, required));
  // Both counts become floats before the division: 30 of 40 gives 0.75, where whole numbers would
  // give 0. The value passes 1 when the player has more than is needed.
  progressBar->SetProgressValue(static_cast<float>(owned) / static_cast<float>(required));
}

bool UI_StoneBox::IsStoneLevelUpNeedPiece() const {
  // One shard cost among several is enough, and a stone with no costs gives false.
  return std::ranges::any_of(stone->UnlockRequireLevel(), Currency::IsStone, &CurrencyUsageData::type);
}

void UI_StoneBox::ShowStoneInfo(const std::shared_ptr<StoneStatus>& stone) {
  const bool isListUp = ViewController::Instance().IsOverPageLive(ViewPages::StoneScrollView);
  UI_StoneInfo& info = InjectedScreen<UI_StoneInfo>();
  // The overlay reads the stone as it is shown, and comeFrom tells it where to return on closing,
  // so both are set before ShowOverlay.
  info.stone = stone;
  info.comeFrom = isListUp ? StoneComeFrom::ScrollView : StoneComeFrom::Goddness;
  UIManager::ShowOverlay(ViewPages::StoneInfo);
}

void UI_StoneBox::OnStoneClick(const std::shared_ptr<StoneStatus>& stone) {
  if (!stone->stoneDetail) return;
  // Picking shards comes first, so during an exchange a tap chooses the stone, owned or not,
  // instead of opening its details.
  if (IsPickingShards()) {
    const int amount = InjectedScreen<UI_ChromaticShardSelectWindow>().exchangeAmount;
    InjectedScreen<UI_ChromaticShardConfirm>().SetStone(stone, amount);
    UIManager::ShowOverlay(ViewPages::ChromaticShardConfirm);
  } else if (stone->UserHaveStone()) {
    ShowStoneInfo(stone);
  } else {
    ShowRankTable(stone);
  }
}

// Holding an owned stone opens a menu with its rank effects, an equip action and a way to its
// details. One not owned has nothing to equip and goes straight to the rank table.
void UI_StoneBox::OnStoneLongPress(const Transform& target, const std::shared_ptr<StoneStatus>& stone) {
  if (!stone->stoneDetail) return;
  if (!stone->UserHaveStone()) return ShowRankTable(stone);

  std::vector<UI_BtnPopup::ExtraMesWrapper> lines;
  for (const std::string& line : stone->GetCurrentRankEffectDescription()) {
    lines.push_back({stone->stoneDetail->BigIcon, line});
  }
  const UI_BtnPopup::BtnWrapper info{
      "Cabin/Stone_Info", {Owner::Forever(), [stone] { ShowStoneInfo(stone); }}, !IsPickingShards()};
  using Side = UI_BtnPopup::PopupPosition;
  // The side follows the pointer's half of the screen: 0.7 across gives Right, while 0.3 and
  // exactly 0.5 give Left.
  const Side side = Input::PointerViewportPosition().x > 0.5f ? Side::Right : Side::Left;
  UI_BtnPopup::ShowPopup({EquipButton(*stone), info}, std::move(lines), target, side);
}

}  // namespace lf
