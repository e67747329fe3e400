/*
 * Shows the hero, level and stones that go into a run, and offers two ways out. RefreshView
 * rebuilds the content from the managers, when the window shows and again after a stone page
 * closes over it, so no copy of the loadout is kept here. Slots and stone tiles come from two
 * pools and return to them before each rebuild and on leaving. Leave puts the chapter choice back,
 * while Go keeps it and starts the run.
 */
#include "screens/run_and_progress/home/UI_ConfirmFightWindow.h"

#include <algorithm>

#include "app/ApplicationController.h"
#include "economy/chests/ChestSystem.h"
#include "engine/reflect/Type.h"
#include "engine/text/Localize.h"
#include "engine/text/Text.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "foundation/ReferenceLinker.h"
#include "progression/chapters/ChapterDataBase.h"
#include "progression/chapters/ChapterManager.h"
#include "progression/characters/CharacterManager.h"
#include "progression/characters/PlayerParametersManager.h"
#include "progression/stones/StoneInstallSlotData.h"
#include "screens/run_and_progress/stones/UI_StoneBox.h"
#include "view/ViewController.h"
#include "view/kit/LocalizeExtensions.h"
#include "view/kit/UIManager.h"

namespace lf {
namespace {

const RegisterTypes<UI_ConfirmFightWindow> registered;

constexpr char StoneName[] = "stone";
constexpr char EName[] = "equip";

}  // namespace

void UI_ConfirmFightWindow::Describe(Type<UI_ConfirmFightWindow>& t) {
  using Self = UI_ConfirmFightWindow;
  t.Base<UI_CharacterInfoValueList>()
      .Field("leaveBtn", &Self::leaveBtn)
      .Field("goBtn", &Self::goBtn)
      .Field("stoneBoxTemplate", &Self::stoneBoxTemplate)
      .Field("installSlotTemplate", &Self::installSlotTemplate)
      .Field("stoneBoxRoot", &Self::stoneBoxRoot)
      .Field("chestStackFullHint", &Self::chestStackFullHint)
      .Field("continueHint", &Self::continueHint)
      .Field("stoneGroup", &Self::stoneGroup)
      .Field("stoneGroupBlock", &Self::stoneGroupBlock)
      .Field("characterIcon", &Self::characterIcon)
      .Field("characterName", &Self::characterName)
      .Field("characterLevel", &Self::characterLevel)
      .Field("meditationPointText", &Self::meditationPointText);
}

// Empty slots are null entries and are passed over, so a list of nothing but empty slots gives
// false, as does an empty list.
bool UI_ConfirmFightWindow::isFake(const StoneList& stones) {
  return std::ranges::any_of(stones, [](const auto& stone) { return stone && stone->isFakeStone; });
}

void UI_ConfirmFightWindow::OnCreated() {
  ViewElementLifeCycle::OnCreated();
  leaveBtn->onClick.Add(this, [this] { Leave(); });
  goBtn->onClick.Add(this, [this] { Go(); });
  installSlotPool = ViewElementRequestedPool(installSlotTemplate);
  stoneBoxPool = ViewElementRequestedPool(stoneBoxTemplate);
  ViewController::Instance().OnOverlayPageLeave.Add(this, [this](const ViewController::ViewPageEventArgs& args) {
    const std::string& page = args.currentViewPage->name;
    // Stones can be changed on these two pages, so the slots and stats may be stale once one of
    // them closes. Other overlays are ignored.
    if (page == ViewPages::StoneScrollView || page == ViewPages::StoneInfo) RefreshView();
  });
}

void UI_ConfirmFightWindow::RefreshView() {
  // The handler for closed overlays stays subscribed after this window has gone, so a call can
  // come while nothing is shown. Filling slots then would take them from the pool with no leave to
  // return them.
  if (!Object().RequireComponent<ViewElement>().IsShowed()) return;
  ShowCharacter();
  FreshInfoAndUI(false);

  // Without room for another chest no run can be started from here: the hint and the dead button
  // follow from the same answer.
  const bool hasRoom = ChestSystem::Instance().CanGetNewChest();
  chestStackFullHint->SetActive(!hasRoom);
  goBtn->SetInteractable(hasRoom);
  continueHint->SetActive(!ChapterManager::Instance().currentChapter->isContinueAvailable);

  stoneGroup->SetActive(StoneInstallSlotData::CurrentUnlockStoneSlots() > 0);
  stoneGroupBlock->SetActive(false);
  // A refresh can come several times in one show. Without this the new slots would be added to the
  // old ones.
  ClearSlots();
  // Null entries count too: a stone followed by a null gives two slots, one with a tile and one
  // that opens the stone list.
  for (const auto& stone : PlayerParametersManager::Instance().GetStones()) AddSlot(stone);
}

void UI_ConfirmFightWindow::ShowCharacter() {
  const PlayerParametersManager& player = PlayerParametersManager::Instance();
  const CharacterRecordData record = player.GetCharacterRecord();
  const std::shared_ptr<CharacterData> character = CharacterManager::Instance().GetCharacterDataByID(record.id);
  LocalizeExtensions::SetText(*characterName, character->LocalizeName());
  characterIcon->SetSprite(character->viewRoundIcon);
  characterLevel->SetText(fmt::format("Lv. {}", record.level));
  // The tags put a sprite before the number and draw the number itself at 150% size.
  meditationPointText->SetText(fmt::format(
      "<pos=-25><voffset=5><size=95%><sprite=0></size> </voffset> <size=150%>{}</size>", player.GetMeditationPoint()));
}

void UI_ConfirmFightWindow::AddSlot(const std::shared_ptr<StoneStatus>& stone) {
  ReferenceLinker& slot = *installSlotPool.Request<ReferenceLinker>(stoneBoxRoot);
  // Both parts are set each time, since a slot from the pool keeps the look of its last use.
  slot.Require(StoneName).SetActive(stone != nullptr);
  slot.Require(EName).SetActive(!stone);
  Button& button = slot.Object().RequireComponent<Button>();
  // A reused slot may still carry the opener of the stone list. It would fire from a slot that now
  // holds a stone, or several times from an empty one.
  button.onClick.RemoveAllListeners();
  if (!stone) {
    button.onClick.Add(this, [] { UIManager::ShowOverlay(ViewPages::StoneScrollView); });
    return;
  }
  // The tile is placed inside the slot's own stone part, so it hides and moves with the slot.
  UI_StoneBox& tile = *stoneBoxPool.Request<UI_StoneBox>(slot.Require(StoneName));
  tile.showAromor = false;
  tile.showLevel = true;
  tile.hapticButton->SetInteractable(true);
  tile.SetStone(stone);
}

void UI_ConfirmFightWindow::ClearSlots() {
  // Tiles sit inside slots, so they go back first; otherwise slots would return to their pool with
  // tiles still in them.
  stoneBoxPool.RecoveryAll();
  installSlotPool.RecoveryAll();
}

void UI_ConfirmFightWindow::ClosePage() { UIManager::LeaveOverlay(ViewPages::ConfirmFight); }

void UI_ConfirmFightWindow::Leave() {
  // The back key can still come while the window closes for a run.
  if (!ViewController::Instance().IsOverPageLive(ViewPages::ConfirmFight)) return;
  ChapterManager& chapters = ChapterManager::Instance();
  // The chapter was chosen before this window opened, for example by a chapter card, so backing
  // out returns the manager to the last main chapter.
  chapters.SetChapter(chapters.GetLastMainChapter());
  ClosePage();
}

void UI_ConfirmFightWindow::Go() {
  ApplicationController& game = ApplicationController::Instance();
  // The window is tested first, so a second press during the closing stops there and the date
  // check is not run again. A true from that check leaves the window open and starts nothing.
  if (!ViewController::Instance().IsOverPageLive(ViewPages::ConfirmFight) || game.ChangeDateCheck()) return;
  ClosePage();
  game.StartGame();
}

}  // namespace lf
