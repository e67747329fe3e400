// The character page's big picture, and a card that leads to that page.
#pragma once

#include "engine/core/Math.h"
#include "engine/tween/Tween.h"
#include "view/elements/ViewElementLifeCycle.h"

namespace lf {

class Animator;
class Image;
class Localize;
class ParticleSystem;
class RectTransform;

class UI_CharacterPic : public Component {
 public:
  static void Describe(Type<UI_CharacterPic>& t);

  void PlayShowPicAnimation();
  // Takes the page's scroll position: the picture is highest and largest at the top, where y is 1.
  void ParallaxScrolling(Vec2 value);

 protected:
  void OnStarted() override;

 private:
  Ref<Image> pic;
  Ref<RectTransform> root;
  Ref<ParticleSystem> particleAwake;
  float parallaxConst = 0.5f;
  float scaleConst = 0.3f;
  float finalYPos = -50.f;
  Vec2 restPosition{0.f};
  Sequence bigPicInSequencen;
};

class UI_CharacterCard : public ViewElementLifeCycle {
 public:
  static void Describe(Type<UI_CharacterCard>& t);

  void SetCharaterViewById(const std::string& id);
  // Hides the card, and lets a copy of it fly off and open until the next page is up.
  void CardExpand();
  void OnCharacterCardClick();

  void OnBeforeShow() override;
  void OnBeforeLeave() override;

 protected:
  void OnStarted() override;

 private:
  Ref<Animator> animator;
  Ref<Localize> textNameLocalize;
  std::string characterId;
  std::string path = "Loc_CharacterDummyCard";  // where the copy flies to
  Ref<SceneObject> dummyCard;
};

}  // namespace lf
