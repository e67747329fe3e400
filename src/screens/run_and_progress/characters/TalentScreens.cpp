/*
 * Shows the current character's owned talents in two ways: as rows that fold out on the character
 * page, and as an overlay that prints the text of each talent level. Both fill rows from a pool
 * made in OnCreated, and both give the old rows back before asking for new ones. The talent level
 * is not stored here but worked out from the character's level in the save record. The list also
 * keeps a map from talent id to row, which lets OnLevelUp find the rows that FreshView has just
 * built.
 */
#include "screens/run_and_progress/characters/TalentScreens.h"

#include "engine/reflect/Type.h"
#include "engine/text/Localization.h"
#include "engine/text/Localize.h"
#include "engine/text/Text.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/MeshEffects.h"
#include "foundation/ReferenceLinker.h"
#include "persistence/GameDataManager.h"
#include "progression/characters/CharacterManager.h"
#include "progression/characters/TalentManager.h"
#include "view/PageShortcuts.h"
#include "view/kit/LocalizeExtensions.h"
#include "view/kit/UIManager.h"

namespace lf {
namespace {

const RegisterTypes<UI_TalentItemList, UI_TalentInfoDialog> registered;

const std::string& CurrentId() { return CharacterManager::Instance().currentCharacterID; }
int CurrentLevel() { return GameDataManager::GetCharacterRecord(CurrentId()).level; }

// The number filled in is the character level that unlocks this talent level, not the talent level
// itself.
std::string UnlockText(const char* term, const TalentData& talent, int level) {
  return Localization::Translate(term,
                                 {{"level", std::to_string(talent.GetTalentLevelData(level).unlockCharacterLevel)}});
}

// Talent level 0 stands for a talent still locked. With a top level of 3, level 0 names the
// character level that unlocks level 1, level 2 names the one for level 3, and level 3 gives the
// closing text. The top level is tested first, so level + 1 stays within the talent's levels.
std::string WhatComesNext(const TalentData& talent, int level) {
  if (level == talent.MaxLevel()) return Localization::Translate("Character/TalentNextUnlockLevelMax");
  return UnlockText(level == 0 ? "Character/TalentUnlockLevel" : "Character/TalentNextUnlockLevel", talent, level + 1);
}

std::string AllLevelsText(const TalentData& talent) {
  std::string text;
  // Starts at 1 because level 0 is the locked state and has no unlock level worth printing.
  for (int level = 1; level <= talent.MaxLevel(); ++level) {
    text += Format("<size=150%><b>Lv.{}</b></size> <color=#FF8B3B><size=90%>{}</size></color>\n{}\n", level,
                   UnlockText("Character/TalentUnlockLevel", talent, level),
                   talent.GetTalentLevelData(level).GetLocalizedDescription());
  }
  return text;
}

// The row's arrow points up while its description is out.
void PointArrow(ReferenceLinker& item, bool isOpen) { item.Require<UiFlip>("Fold").SetVertical(isOpen); }

void ToggleDescription(ReferenceLinker& item) {
  ViewElement& description = item.Require<ViewElement>("DesContainer");
  // Read before OnShow or OnLeave can change it, so the arrow below follows the choice made here.
  const bool opens = !description.Object().IsActiveSelf();
  if (opens) {
    description.OnShow(true);
  } else {
    description.OnLeave(false);
  }
  PointArrow(item, opens);
  // Any press counts as having seen the level-up mark, whether it opens the row or closes it.
  item.Require("LevelUpTip").SetActive(false);
}

// Handed to the pool to bring a row back to its folded state between uses. AddItem adds a listener
// on each use, so one left behind would run ToggleDescription twice for a single press.
void FoldUp(ViewElement& element) {
  ReferenceLinker& item = element.Object().RequireComponent<ReferenceLinker>();
  item.Require<Button>("btn").onClick.RemoveAllListeners();
  item.Require("DesContainer").SetActive(false);
  PointArrow(item, false);
}

}  // namespace

void UI_TalentItemList::Describe(Type<UI_TalentItemList>& t) {
  using T = UI_TalentItemList;
  t.Base<ViewElementLifeCycle>()
      .Field("itemTemplate", &T::itemTemplate)
      .Field("listContainer", &T::listContainer)
      .Field("talentInfoBtn", &T::talentInfoBtn);
}

void UI_TalentItemList::OnCreated() {
  ViewElementLifeCycle::OnCreated();
  itemPool = ViewElementRequestedPool(itemTemplate, FoldUp);
  talentInfoBtn->onClick.Add(this, [] { UIManager::ShowOverlay(ViewPages::TalentInfoDialog); });
}

// The map goes first, since its entries point at rows that the pool may hand to other talents
// next.
void UI_TalentItemList::Clear() {
  items.clear();
  itemPool.RecoveryAll();
}

void UI_TalentItemList::FreshView() {
  Clear();
  for (const auto& talent : TalentManager::Instance().GetOwnedTalents(CurrentId())) {
    AddItem(*talent, talent->GetCurrentTalentLevel(CurrentLevel()));
  }
}

void UI_TalentItemList::AddItem(const TalentData& talent, int level) {
  ReferenceLinker& item = *itemPool.Request<ReferenceLinker>(listContainer);
  items[talent.id] = &item;
  item.Require<Image>("Icon").SetSprite(talent.icon);
  item.Require<Text>("Name").SetText(talent.GetLocalizedName());
  item.Require<Localize>("LevelText")
      .SetParameter("level", level == talent.MaxLevel() ? "Character/LevelMax" : std::to_string(level));
  // The level label and the lock cover exclude each other: level 0 shows the cover, any other
  // level shows the number.
  item.Require("LevelText").SetActive(level != 0);
  item.Require("LockCover").SetActive(level == 0);
  LocalizeExtensions::SetText(
      item.Require<Localize>("DesText"),
      Format("{}\n<color=#EB7A19>{}</color>", talent.GetTalentLevelData(level).GetLocalizedDescription(),
             WhatComesNext(talent, level)));
  item.Require<Button>("btn").onClick.Add(&item, [&item] { ToggleDescription(item); });
}

// Call this once the record holds the new level. The rows must be rebuilt first, because the marks
// are set on rows found through the map.
void UI_TalentItemList::OnLevelUp() {
  FreshView();
  const int characterLevel = CurrentLevel();
  for (const auto& talent : TalentManager::Instance().GetOwnedTalents(CurrentId())) {
    const auto& reached = talent->GetTalentLevelData(talent->GetCurrentTalentLevel(characterLevel));
    // A talent was raised just now if the level it has reached unlocks at exactly the new
    // character level. At character level 5, one that unlocks at 5 is marked and one reached at 3
    // is not. This counts on the character rising one level per call.
    if (reached.unlockCharacterLevel == characterLevel) items.at(talent->id)->Require("LevelUpTip").SetActive(true);
  }
}

void UI_TalentInfoDialog::Describe(Type<UI_TalentInfoDialog>& t) {
  using T = UI_TalentInfoDialog;
  t.Base<ViewElementLifeCycle>()
      .Field("itemTemplate", &T::itemTemplate)
      .Field("container", &T::container)
      .Field("backBtn", &T::backBtn);
}

void UI_TalentInfoDialog::OnCreated() {
  ViewElementLifeCycle::OnCreated();
  // These rows carry no listeners and do not fold, so the pool needs no reset callback.
  itemPool = ViewElementRequestedPool(itemTemplate);
  backBtn->onClick.Add(this, [] { UIManager::LeaveOverlay(ViewPages::TalentInfoDialog); });
}

void UI_TalentInfoDialog::OnStartShow() { FreshUI(CurrentId()); }

void UI_TalentInfoDialog::FreshUI(const std::string& characterId) {
  itemPool.RecoveryAll();
  for (const auto& talent : TalentManager::Instance().GetOwnedTalents(characterId)) {
    ReferenceLinker& item = *itemPool.Request<ReferenceLinker>(container);
    item.Require<Text>("Text").SetText(AllLevelsText(*talent));
    item.Require<Image>("Icon").SetSprite(talent->icon);
  }
}

}  // namespace lf
