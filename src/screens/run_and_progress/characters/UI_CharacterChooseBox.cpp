/*
 * Builds one card per character on the first show and redraws them whenever the box is shown or
 * the choice changes. The current character lives in CharacterManager: a card press switches it
 * there, and RefreshView then reads it back to redraw everything. On the character page the redraw
 * goes on, through CharacterPageParts, to the name, trial button, picture, level-up bar, radar
 * chart and talent list. With isStripOnly set it stops after the cards.
 */
#include "screens/run_and_progress/characters/UI_CharacterChooseBox.h"

#include "app/ApplicationController.h"
#include "engine/animation/Animator.h"
#include "engine/reflect/Type.h"
#include "engine/scene/Scenes.h"
#include "engine/text/Localize.h"
#include "engine/text/Text.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "foundation/ReferenceLinker.h"
#include "progression/chapters/ChapterDataBase.h"
#include "progression/chapters/ChapterManager.h"
#include "progression/characters/CharacterManager.h"
#include "screens/run_and_progress/characters/CharacterPictures.h"
#include "screens/run_and_progress/characters/TalentScreens.h"
#include "screens/run_and_progress/characters/UI_CharacterLevelUpBar.h"
#include "view/PageShortcuts.h"
#include "view/kit/LocalizeExtensions.h"
#include "view/kit/decorations/RadarChart.h"

namespace lf {
namespace {

const RegisterTypes<UI_CharacterChooseBox> registered;

void StartTrial(const CharacterData& character) {
  // A press during a page change is dropped, so the chapter is not replaced and no game starts
  // halfway through it.
  if (ViewController::Instance().IsPageTransition()) return;
  ChapterManager& chapters = ChapterManager::Instance();
  // The trial chapter is told which hero to play before StartGame runs. SetChapter hands back the
  // chapter that takes the parameter.
  chapters.SetChapter(chapters.GetEventChapter("CharacterDemo"))->ChangePlayerParameter(character.playerParameterId);
  ApplicationController::Instance().StartGame();
}

// An unreleased character gets the shared placeholder in plain white, a released but locked one
// its own picture tinted with unlockColor, and an unlocked one its picture in white. The colour is
// set each time because one image serves all characters, and a tint would otherwise carry over.
void ShowPicture(const CharacterData& character) {
  const CharacterDataGroup& roster = CharacterManager::Characters();
  ReferenceLinker& parts = CharacterPageParts("CharacterPic");
  Image& picture = parts.Require<Image>("Pic");
  picture.SetSprite(character.isAvaliable ? character.unlockBigPic : roster.unAvailableBigPic);
  picture.SetColor(character.isAvaliable && !character.IsUnlock() ? roster.unlockColor : Color::White());
  parts.Object().RequireComponent<UI_CharacterPic>().PlayShowPicAnimation();
}

}  // namespace

ReferenceLinker& CharacterPageParts(std::string_view elementName) {
  const ViewElement* element =
      ViewController::Instance().GetViewPageElementByName(ViewPages::CharacterInfoPower, elementName);
  // Names the element in the error, as callers use the returned reference without a check.
  if (!element) Throw("The character page has no element \"{}\"", elementName);
  return element->Object().RequireComponent<ReferenceLinker>();
}

void UI_CharacterChooseBox::Describe(Type<UI_CharacterChooseBox>& t) {
  using T = UI_CharacterChooseBox;
  t.Base<ViewElementLifeCycle>()
      .Field("characterItemContainer", &T::characterItemContainer)
      .Field("characterItemTemplate", &T::characterItemTemplate)
      .Field("isStripOnly", &T::isStripOnly);
}

void UI_CharacterChooseBox::OnBeforeShow() {
  // The cards outlive a single show, so they are built once. Later shows only redraw them.
  if (characterViewInfos.empty()) Init();
}

void UI_CharacterChooseBox::OnStartShow() {
  ViewElementLifeCycle::OnStartShow();
  RefreshView();
}

void UI_CharacterChooseBox::Init() {
  for (const auto& character : CharacterManager::Characters().item) {
    ReferenceLinker* card = Instantiate(*characterItemTemplate, &*characterItemContainer);
    card->Object().name = character->id;
    // The id is copied into the listener, which runs long after the loop variable is gone.
    card->Require<Button>("Button").onClick.Add(this, [this, id = character->id] { ChangeCurrentCharacter(id); });
    characterViewInfos.push_back({character, card});
  }
  lastViewInUseCharacterID = CharacterManager::Instance().currentCharacterID;
}

void UI_CharacterChooseBox::RefreshView() {
  FreshCardState();
  if (isStripOnly) return;
  FreshUI();
  FreshTalent();
}

void UI_CharacterChooseBox::ChangeCurrentCharacter(const std::string& characterId) {
  // Choosing the current character again changes nothing, which also keeps its picture animation
  // from replaying.
  if (CharacterManager::Instance().IsCurrentCharacter(characterId)) return;
  CharacterManager::Instance().SwitchCharacterDataFromID(characterId);
  RefreshView();
}

void UI_CharacterChooseBox::FreshCardState() {
  const CharacterManager& characters = CharacterManager::Instance();
  // Must come before the loop, because FreshCard compares each card with this id. If A is in use
  // and locked B is picked, B gets the "Choose" mark while A keeps the in-use tip. Picking
  // unlocked C then moves the tip to C.
  if (characters.IsCurrentCharacterUnlock()) lastViewInUseCharacterID = characters.currentCharacterID;
  for (const CharacterViewInfo& info : characterViewInfos) FreshCard(info);
}

void UI_CharacterChooseBox::FreshCard(const CharacterViewInfo& info) const {
  const CharacterData& character = *info.characterData;
  ReferenceLinker& card = *info.card;
  const bool isCurrent = CharacterManager::Instance().IsCurrentCharacter(character.id);
  card.Require<Image>("Icon").SetSprite(character.isAvaliable ? character.ViewCardIcon()
                                                              : CharacterManager::Characters().unAvailableIcon);
  // On the character page a locked character can still be picked and looked at. In the strip its
  // button is off.
  card.Require<Button>("Button").SetInteractable(!isStripOnly || character.IsUnlock());
  card.Require("Choose").SetActive(isCurrent);

  Localize& tip = card.Require<Localize>("TipText");
  // Not being released outranks being in use, and the last case writes as well, so a tip from an
  // earlier redraw does not linger.
  if (!character.isAvaliable) {
    tip.SetTerm("Character/NotReleased");
  } else if (character.id == lastViewInUseCharacterID) {
    tip.SetTerm("Character/CharacterInUse");
  } else {
    LocalizeExtensions::SetText(tip, "");
  }

  Animator& animator = card.Require<Animator>("Animator");
  animator.SetBool("IsLoop", true);
  animator.SetTrigger(isCurrent ? "Selected" : "Normal");
}

void UI_CharacterChooseBox::FreshUI() {
  const auto character = CharacterManager::Instance().GetCurrentCharacterData();
  CharacterPageParts("CharacterNameBox")
      .Require<Text>("CharacterNameText")
      .SetText(character->IsUnlock() ? character->LocalizeName() : "???");
  FreshTryButton(character);
  ShowPicture(*character);

  ReferenceLinker& group = CharacterPageParts("CharacterScrollGroup");
  // False because showing another character is no level-up, so the stats change without the punch.
  group.Require<UI_CharacterLevelUpBar>("CharaterUpGrade").FreshUI(false);
  group.Require<RadarChart>("Radar").SetParameters(
      {character->radarChartValue.begin(), character->radarChartValue.end()});
}

void UI_CharacterChooseBox::FreshTryButton(const std::shared_ptr<CharacterData>& character) {
  SceneObject& button = CharacterPageParts("CharacterScrollGroup").Require("Btn_Try");
  Event<>& onClick = button.RequireComponent<Button>().onClick;
  // One button serves all characters. Listeners are cleared before the early return too, or a
  // press could start the trial of a character seen earlier.
  onClick.RemoveAllListeners();
  // A trial is offered just for characters that are released but still locked.
  if (!character->isAvaliable || character->IsUnlock()) return button.RequireComponent<ViewElement>().OnLeave(false);
  button.RequireComponent<ViewElement>().OnShow(true);
  // Holding the shared pointer ties the trial to the character drawn here and keeps its data alive
  // as long as the listener.
  onClick.Add(this, [character] { StartTrial(*character); });
}

void UI_CharacterChooseBox::FreshTalent() {
  CharacterPageParts("CharacterScrollGroup").Require<UI_TalentItemList>("TalentItemList").FreshView();
}

}  // namespace lf
