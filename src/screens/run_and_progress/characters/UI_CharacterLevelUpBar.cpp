/*
 * Runs the one button that levels up the current character or, while it is locked, tries to unlock
 * it. FreshUI picks between these two states and sets the costs, tips, button text and stats to
 * match, and the press asks again which state holds. Levels are read from the save record each
 * time, so once a level-up is recorded, the redraw, the achievement and the talent list all see
 * the new level. After a purchase the redraw starts at the choose box, which refreshes this bar in
 * turn.
 */
#include "screens/run_and_progress/characters/UI_CharacterLevelUpBar.h"

#include <algorithm>

#include "app/tutorial/TutorialManager.h"
#include "data/GlobalGameSetting.h"
#include "economy/currency/CurrencyManager.h"
#include "economy/store/Buyable.h"
#include "economy/store/StoreSystem.h"
#include "engine/reflect/Type.h"
#include "engine/render/ParticleSystem.h"
#include "engine/text/Localize.h"
#include "engine/text/Text.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "foundation/ReferenceLinker.h"
#include "persistence/GameDataManager.h"
#include "progression/achievements/AchievementSystem.h"
#include "progression/chapters/ChapterManager.h"
#include "progression/characters/CharacterManager.h"
#include "screens/run_and_progress/characters/TalentScreens.h"
#include "screens/run_and_progress/characters/UI_CharacterChooseBox.h"
#include "screens/run_and_progress/characters/UI_CharacterInfoValueList.h"
#include "view/kit/LocalizeExtensions.h"
#include "view/kit/UI_Notify.h"

namespace lf {
namespace {

const RegisterTypes<UI_CharacterLevelUpBar> registered;

// Ties a currency to the link of its text. The text's parent is the part that is shown or hidden,
// so a new kind of cost needs an entry here and a link in the prefab.
struct CostLabel {
  CurrencyType kind;
  const char* link;
};

constexpr CostLabel kCostLabels[] = {
    {CurrencyType::Coin, "Coin_Text"}, {CurrencyType::HeroMedal, "CB_Text"}, {CurrencyType::StarDust, "StarDust_Text"}};

std::shared_ptr<CharacterData> CurrentCharacter() { return CharacterManager::Instance().GetCurrentCharacterData(); }
int LevelOf(const CharacterData& character) { return GameDataManager::GetCharacterRecord(character.id).level; }
bool IsLevelMax(const CharacterData& character) { return LevelOf(character) >= character.LevelCount(); }
// The cap comes from chapter progress and can rise later, unlike the character's own last level in
// IsLevelMax.
bool IsAtCap(const CharacterData& character) {
  return LevelOf(character) >= ChapterManager::GetCurrentAvaliableHeroLevelByChapter();
}

// Costs are stored under the level being left: the entry for level 4 is the price of reaching 5.
const std::vector<CurrencyUsageData>& CostsOf(const CharacterData& character) {
  return character.GetLevelInfo(LevelOf(character)).requireCurrencys;
}

// Writes held against needed, such as 50/80, in white if there is enough and in the configured
// colour if not.
std::string CostText(CurrencyUsageData cost) {
  const int held = CurrencyManager::Instance().GetCurrency(cost.type)->amount;
  const Color lack = GlobalGameSetting::Instance().currencyNotEnouthColor;
  // Colour channels run from 0 to 1 and the tag wants two hex digits each: 0.2 becomes 51, written
  // 33. Alpha goes last.
  const auto byte = [](float channel) { return RoundToInt(channel * 255.f); };
  const std::string color =
      held >= cost.amount ? "white"
                          : Format("#{:02X}{:02X}{:02X}{:02X}", byte(lack.r), byte(lack.g), byte(lack.b), byte(lack.a));
  return Format("<color={}>{}/{}</color>", color, held, cost.amount);
}

ReferenceLinker& ScrollGroup() { return CharacterPageParts("CharacterScrollGroup"); }

}  // namespace

void UI_CharacterLevelUpBar::Describe(Type<UI_CharacterLevelUpBar>& t) {
  using T = UI_CharacterLevelUpBar;
  t.Base<ViewElementLifeCycle>()
      .Field("linker", &T::linker)
      .Field("btnBG", &T::btnBG)
      .Field("shineMaterial", &T::shineMaterial);
}

void UI_CharacterLevelUpBar::OnCreated() {
  ViewElementLifeCycle::OnCreated();
  // SetAction uses this button, so it has to be found before the first FreshUI.
  actionButton = &linker->Require<Button>("LevelUpButton");
  actionButton->onClick.Add(this, [this] { OnActionPressed(); });
}

void UI_CharacterLevelUpBar::OnActionPressed() {
  const auto character = CurrentCharacter();
  // Decided at press time, so a single listener serves both states and nothing is rewired when the
  // character changes.
  if (character->IsUnlock()) {
    OnLevelUp();
  } else {
    UnlockAction(*character);
  }
}

void UI_CharacterLevelUpBar::FreshUI(bool isLevelUp) {
  UI_Notify::Refresh();
  const auto character = CurrentCharacter();
  linker->Require("NotReleasedTip").SetActive(!character->IsUnlock());
  if (character->IsUnlock()) {
    ShowLevelUp(*character);
  } else {
    ShowUnlock(*character);
  }
  // A locked character's level is shown too, or its stats would stand under the level of the one seen before.
  ReferenceLinker& stats = ScrollGroup().Require<ReferenceLinker>("CharacterLevel");
  stats.Require<Text>("Text").SetText(Format("<size=36>LV</size>{}", LevelOf(*character)));
  stats.Require<UI_CharacterInfoValueList>("InfoValueList").FreshInfoAndUI(isLevelUp);
}

void UI_CharacterLevelUpBar::ShowLevelUp(const CharacterData& character) {
  const bool isLast = IsLevelMax(character);
  // The last level is ruled out first, so a finished character is not told to clear a chapter.
  // With 30 levels and a cap of 20, level 20 counts as capped and level 30 as last.
  const bool isCapped = !isLast && IsAtCap(character);
  // At the last level the costs and the limit tip stay as they were shown before.
  if (!isLast) {
    // The costs and the limit tip take each other's place: at the cap a price would be of no use.
    linker->Require("CurrencyContainer").SetActive(!isCapped);
    linker->Require("LevellimitTip").SetActive(isCapped);
  }
  if (isCapped) {
    linker->Require<Localize>("LevellimitTip")
        .SetParameter("chapter", ChapterManager::Instance().GetLastMainChapter()->GetLocalizedIndexText());
  }
  // At the last level CanLevelUp is not even called, as it looks at the chapter cap and the
  // currencies but not at the last level.
  SetAction("Character_Level_Up", !isLast && CanLevelUp());
  FreshCurrencyInfo(CostsOf(character));
}

void UI_CharacterLevelUpBar::ShowUnlock(const CharacterData& character) {
  // Both may still be on from an unlocked character shown earlier.
  linker->Require("CurrencyContainer").SetActive(false);
  linker->Require("LevellimitTip").SetActive(false);
  LocalizeExtensions::SetText(linker->Require<Localize>("NotReleasedTip"), character.GetUnlockDes());
  SetAction("Character_Unlock", character.IsUnlockHintAvailable());
}

void UI_CharacterLevelUpBar::SetAction(const char* term, bool isPossible) {
  actionButton->GetComponentInChildren<Localize>()->SetTerm(term);
  actionButton->SetInteractable(isPossible);
  // The shine marks a button that can be pressed. An empty Material takes it off again.
  btnBG->material = isPossible ? shineMaterial : Material{};
}

void UI_CharacterLevelUpBar::FreshCurrencyInfo(const std::vector<CurrencyUsageData>& costs) {
  // Early levels ask for fewer kinds, and must not show what another character's level asked for.
  for (const CostLabel& label : kCostLabels) linker->Require(label.link).Parent()->SetActive(false);
  for (const CurrencyUsageData& cost : costs) {
    const auto label = std::ranges::find(kCostLabels, cost.type, &CostLabel::kind);
    // Stops here rather than use the end of the table as a label.
    if (label == std::end(kCostLabels)) Throw("A character level cannot cost {}", cost.type);
    linker->Require(label->link).Parent()->SetActive(true);
    linker->Require<Text>(label->link).SetText(CostText(cost));
  }
}

bool UI_CharacterLevelUpBar::CanLevelUp() {
  const auto character = CurrentCharacter();
  return !IsAtCap(*character) && CurrencyManager::Instance().VerifyCurrencyEnough(CostsOf(*character));
}

void UI_CharacterLevelUpBar::OnLevelUp() {
  const auto character = CurrentCharacter();
  // If the record refuses the level-up, nothing below runs: no effect, no achievement, no tutorial
  // flag.
  if (!GameDataManager::CharacterLevelUp(character->id)) return;
  FreshUI(true);
  CharacterPageParts("CharacterPic").Require<ParticleSystem>("Effect").Play();
  // The achievement follows the highest level reached by any character. After one hero gets to 12,
  // another reaching 3 leaves it at 12.
  AchievementSystem::Instance().UpdateAchievement(AchievementType::CharacterLevelUp, LevelOf(*character),
                                                  AchievementProgressUpdateType::OverrideIfGreater);
  TutorialManager::Instance().SetTutorialFlag(TutorialFlag::FirstCharacterLevelUp);
  // Comes after the record has changed, since the list marks talents by comparing them with the
  // new level.
  ScrollGroup().Require<UI_TalentItemList>("TalentItemList").OnLevelUp();
}

void UI_CharacterLevelUpBar::UnlockAction(const CharacterData& data) {
  // Characters unlocked in other ways cannot be had from this button, so the press does nothing.
  if (data.unlockMethod != CharacterData::UnlockMethod::Buyable) return;
  const auto item = StoreSystem::Instance().GetBuyable(data.unlockBuyableId);
  if (!item) return;
  // Added before DoBuy, so a result reported during that call is not missed. It redraws whether or
  // not the purchase went through, because the redraw reads the unlock state afresh.
  item->OnBuyResult.Add(this,
                        [](bool) { ScrollGroup().Require<UI_CharacterChooseBox>("CharacterChooseBox").RefreshView(); });
  item->DoBuy();
}

}  // namespace lf
