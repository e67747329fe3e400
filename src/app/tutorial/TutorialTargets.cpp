/*
 * Maps a tutorial step's id to a function that finds the button the step stands for. The finders
 * keep no state and search the pages afresh on each call, so a caller can hold on to the finder
 * and ask again as screens come and go. They share a few templates that look in the current page,
 * a named page or a named state, and pass null along when the screen is not found.
 */
#include "app/tutorial/TutorialTargets.h"

#include "foundation/ReferenceLinker.h"
#include "screens/run_and_progress/characters/UI_CharacterLevelUpBar.h"
#include "screens/run_and_progress/home/UI_ConfirmFightWindow.h"
#include "screens/run_and_progress/stones/StoneLists.h"
#include "screens/run_and_progress/stones/UI_GoddnessStone.h"
#include "screens/run_and_progress/stones/UI_StoneInfo.h"
#include "screens/store_and_rewards/chests/UI_ChestDialog.h"
#include "screens/store_and_rewards/chests/UI_ChestList.h"
#include "screens/store_and_rewards/navigation/UI_NavigationBar.h"
#include "view/ViewController.h"
#include "view/ViewPages.h"

namespace lf {
namespace {

template <class T>
T* GetViewPageElement(std::string_view name) {
  return ViewController::Instance().GetCurrentViewPageElementComponentByName<T>(name);
}

template <class T>
T* GetViewPageElement(std::string_view pageName, std::string_view name) {
  return ViewController::Instance().GetViewPageElementComponentByName<T>(pageName, name);
}

template <class T>
T* GetViewStateElement(std::string_view stateName, std::string_view name) {
  return ViewController::Instance().GetViewStateElementComponentByName<T>(stateName, name);
}

// Holder is deduced apart from Screen, so a button declared in a base class of the screen fits
// too.
template <class Screen, class Holder>
Button* ButtonOf(const Screen* screen, Ref<Button> Holder::*button) {
  return screen ? (screen->*button).Get() : nullptr;
}

// The tab is a template argument rather than a parameter, so that each Tab<k> is a plain function
// that a Finder can point to.
template <int kTab>
Button* Tab() {
  const auto* bar = GetViewStateElement<UI_NavigationBar>(ViewStates::Welcome, "NavigationBar");
  // Tabs are taken by position, so the order of the children under NavBtnRoot must match the
  // kHome, kCharacter and kGoddess constants.
  return bar ? bar->NavBtnRoot->Object().Children().at(kTab)->GetComponentInChildren<Button>() : nullptr;
}

Button* Dive() {
  const auto* element = GetViewPageElement<ViewElement>("BtnE");
  return element ? element->GetComponentInChildren<Button>() : nullptr;
}

Button* Go() {
  return ButtonOf(GetViewPageElement<UI_ConfirmFightWindow>(ViewPages::ConfirmFight, "ConfirmFightWindow"),
                  &UI_ConfirmFightWindow::goBtn);
}

Button* FirstChest() {
  const auto* list = GetViewPageElement<UI_ChestList>("ChestList");
  // Expects a frame at index 0 as soon as the list itself is found.
  return list ? list->chestListFrames.at(0)->chestButton.Get() : nullptr;
}

Button* UnlockChest() {
  const auto* dialog = GetViewPageElement<UI_ChestDialog>(ViewPages::ChestOpenDialog, "ChestOpenDialog");
  return dialog ? dialog->BtnUnlockWithKeyViewElement->GetComponentInChildren<Button>() : nullptr;
}

Button* FirstListedStone() {
  const auto* list = GetViewPageElement<UI_StoneScrollView>(ViewPages::Goddess, "StoneScrollView");
  // The player may own no listed stone, so an empty list gives null just as an absent page does.
  return list && !list->currentStoneBoxList.empty() ? list->currentStoneBoxList.front()->hapticButton.Get() : nullptr;
}

Button* InstalledStone() {
  const auto* goddess = GetViewPageElement<UI_GoddnessStone>(ViewPages::Goddess, "Goddess_Stone");
  return goddess ? goddess->stoneInstallSlots->GetFirstOnBox() : nullptr;
}

// These may be called before their page exists: ButtonOf turns a null screen into a null button.
Button* EquipStone() { return ButtonOf(TutorialTargets::StoneInfo(), &UI_StoneInfo::EquipBtn); }
Button* LevelUpStone() { return ButtonOf(TutorialTargets::StoneInfo(), &UI_StoneInfo::LevelUpBtn); }
Button* LeaveStone() { return ButtonOf(TutorialTargets::StoneInfo(), &UI_StoneInfo::LeaveBtn); }
Button* LevelUpHero() { return ButtonOf(TutorialTargets::LevelUpBar(), &UI_CharacterLevelUpBar::actionButton); }

// Steps of different chains share finders: T101S02, T201S02 and T301S02 all lead to Go. An id left
// out, such as T104S01, counts as a step without a control.
constexpr std::pair<std::string_view, TutorialTargets::Finder> kTargets[] = {
    {"T101S02", Go},
    {"T102S01", FirstChest},
    {"T102S02", UnlockChest},
    {"T103S01", Tab<UI_NavigationBar::kGoddess>},
    {"T103S02", FirstListedStone},
    {"T103S03", EquipStone},
    {"T103S04", InstalledStone},
    {"T103S05", LevelUpStone},
    {"T103S06", LeaveStone},
    {"T103S07", Tab<UI_NavigationBar::kHome>},
    {"T201S01", Dive},
    {"T201S02", Go},
    {"T202S01", FirstChest},
    {"T202S02", UnlockChest},
    {"T203S01", Tab<UI_NavigationBar::kGoddess>},
    {"T203S02", FirstListedStone},
    {"T203S03", EquipStone},
    {"T301S01", Dive},
    {"T301S02", Go},
    {"T401S01", Tab<UI_NavigationBar::kCharacter>},
    {"T401S02", LevelUpHero},
    {"T401S03", Tab<UI_NavigationBar::kHome>},
};

}  // namespace

TutorialTargets::Finder TutorialTargets::Of(std::string_view stepId) {
  for (const auto& [id, finder] : kTargets) {
    if (id == stepId) return finder;
  }
  // Not the same as a finder that returns null. Here the step has no control at all; there the
  // control is not on screen yet, and the spotlight waits for it.
  return nullptr;
}

UI_StoneInfo* TutorialTargets::StoneInfo() {
  return GetViewPageElement<UI_StoneInfo>(ViewPages::StoneInfo, "Stone_Info");
}

UI_CharacterLevelUpBar* TutorialTargets::LevelUpBar() {
  // Searches the current page only, so on a page without this group the result is null. Once the
  // group is found, the linker must hold the bar under exactly the name given below.
  auto* parts = GetViewPageElement<ReferenceLinker>("CharacterScrollGroup");
  return parts ? &parts->Require<UI_CharacterLevelUpBar>("CharaterUpGrade") : nullptr;
}

}  // namespace lf
