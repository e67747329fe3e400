/*
 * Animates a large picture and a card. The picture has two independent movements: its entrance
 * moves the root, while scrolling moves and scales the image inside it, so neither overwrites the
 * other's position. The card can send a copy of itself to a place found by name, and keeps hold of
 * that copy until the page change has ended. A separate click handler asks for the new page.
 */
#include "screens/run_and_progress/characters/CharacterPictures.h"

#include "engine/animation/Animator.h"
#include "engine/reflect/Type.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Scenes.h"
#include "engine/text/Localization.h"
#include "engine/text/Localize.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/graphics/Image.h"
#include "foundation/ReferenceLinker.h"
#include "screens/run_and_progress/characters/UI_CharacterChooseBox.h"
#include "view/PageShortcuts.h"
#include "view/kit/LocalizeExtensions.h"
#include "view/kit/buttons/UI_BtnVisualControl.h"

namespace lf {
namespace {

const RegisterTypes<UI_CharacterPic, UI_CharacterCard> registered;

constexpr float kRiseSeconds = 1.f;
constexpr float kRiseFromY = -200.f;
constexpr float kCardFlightSeconds = 0.25f;

}  // namespace

void UI_CharacterPic::Describe(Type<UI_CharacterPic>& t) {
  using T = UI_CharacterPic;
  t.Field("pic", &T::pic)
      .Field("root", &T::root)
      .Field("particleAwake", &T::particleAwake)
      .Field("parallaxConst", &T::parallaxConst)
      .Field("scaleConst", &T::scaleConst)
      .Field("finalYPos", &T::finalYPos);
}

void UI_CharacterPic::OnStarted() {
  // Must be read before the first call of ParallaxScrolling, which overwrites this position.
  restPosition = pic->GetRect().AnchoredPosition();
  ScrollView& scroll = CharacterPageParts("CharacterScrollGroup").Require<ScrollView>("ScrollView");
  scroll.onValueChanged.Add(this, [this](Vec2 position) { ParallaxScrolling(position); });
  // Applies the present scroll position at once, without waiting for the first change.
  ParallaxScrolling(scroll.NormalizedPosition());
}

void UI_CharacterPic::PlayShowPicAnimation() {
  particleAwake->Play();
  // An entrance that is still running would go on driving the same alpha and height as the new
  // one.
  bigPicInSequencen.Kill();
  // Join lets the rise run alongside the fade, so both end after kRiseSeconds.
  bigPicInSequencen = Sequence(this)
                          .Append(TweenAlpha(pic, 1.f, kRiseSeconds).From(0.f).SetEase(Ease::OutExpo))
                          .Join(TweenAnchoredY(root, finalYPos, kRiseSeconds).From(kRiseFromY).SetEase(Ease::OutExpo));
}

void UI_CharacterPic::ParallaxScrolling(Vec2 value) {
  // Reckoned from the rest position each time, so that repeated calls do not add up.
  pic->GetRect().SetAnchoredPosition(restPosition + Vec2(0.f, value.y * parallaxConst));
  // With a scaleConst of 0.3, a y of 1 gives 1.3 and a y of 0 gives 1. The clamp keeps the scale
  // from 1 to 2 when y runs beyond its range, while the offset above has no such limit.
  pic->GetRect().SetLocalScale(1.f + std::clamp(value.y * scaleConst, 0.f, 1.f));
}

void UI_CharacterCard::Describe(Type<UI_CharacterCard>& t) {
  using T = UI_CharacterCard;
  t.Base<ViewElementLifeCycle>()
      .Field("animator", &T::animator)
      .Field("textNameLocalize", &T::textNameLocalize)
      .Field("characterId", &T::characterId)
      .Field("path", &T::path)
      .Method("CardExpand", &T::CardExpand)
      .Method("OnCharacterCardClick", &T::OnCharacterCardClick);
}

void UI_CharacterCard::OnStarted() {
  // The copy from CardExpand has to last through the page change, so it is removed only when that
  // ends.
  ViewController::Instance().OnViewPageChangeEnd.Add(this, [this](const auto&) { Destroy(dummyCard.Get()); });
}

void UI_CharacterCard::OnBeforeShow() {
  animator->Play("In");
  animator->SetBool("IsLoop", true);
  SetCharaterViewById(characterId);
}

void UI_CharacterCard::OnBeforeLeave() { animator->SetBool("IsLoop", false); }

void UI_CharacterCard::SetCharaterViewById(const std::string& id) {
  // The id completes the key of a term: an id of 7 would look up Character/Name_7.
  LocalizeExtensions::SetText(*textNameLocalize, Localization::Translate("Character/Name_" + id));
}

void UI_CharacterCard::CardExpand() {
  if (ViewController::Instance().IsPageTransition()) return;
  SceneObject* destination = Scenes::FindObject(path);
  // Checked before the card is altered, so a wrong path leaves it visible and looping.
  if (!destination) Throw("A character card has no \"{}\" to fly to", path);
  // Done before the copy is made, so that it is taken from a card in its normal colour.
  if (auto* look = GetComponent<UI_BtnVisualControl>()) look->ChangeToNormalColor();
  animator->SetBool("IsLoop", false);

  // The copy starts where the card is but belongs to the destination, so its local scale of 1 is
  // relative to that object.
  UI_CharacterCard& copy = *Instantiate(*this, GetTransform().Position(), GetTransform().Rotation(), destination);
  dummyCard = &copy.Object();
  copy.GetTransform().SetLocalScale(1.f);
  TweenMove(copy.GetTransform(), destination->GetTransform().Position(), kCardFlightSeconds);
  // The copy has a button of its own, which must not take clicks during the flight.
  copy.Object().RequireComponent<Button>().SetEnabled(false);
  copy.animator->Play("Expand");
  animator->Play("Empty");
}

void UI_CharacterCard::OnCharacterCardClick() {
  ViewController::FullPageChanger().SetPage(ViewPages::CharacterInfoPower).SetWaitPreviousPageFinish(true).Show();
}

}  // namespace lf
