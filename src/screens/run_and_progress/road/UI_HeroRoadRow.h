// One chapter on the hero road, with its prize: taken, ready to take, or not yet reached.
#pragma once

#include "engine/tween/Tween.h"
#include "view/elements/ViewElementLifeCycle.h"

namespace lf {

class Button;
class Image;
class IMainChapterData;
class Localize;
class ParticleSystem;
class Slider;
class Text;
class UI_BtnVisualControl;
class UI_BtnVisualControlPalette;

class UI_HeroRoadRow : public ViewElementLifeCycle {
 public:
  static void Describe(Type<UI_HeroRoadRow>& t);

  // `newIndex` counts the rows of the chapter's area from the top.
  void SetRow(std::shared_ptr<IMainChapterData> newChapter, int newIndex);
  void RefreshVeiw();
  void OnStartShow() override { RefreshVeiw(); }

 protected:
  void OnCreated() override;

 private:
  enum class Look { Normal, Reward, Rewarded };

  void Reward();
  void SetLook(Look look);

  Ref<Button> button;  // it pulses, so it must have no animator
  Ref<Image> prizeIcon;
  Ref<Localize> title;
  Ref<Text> prizeText;
  Ref<UI_BtnVisualControl> btnVisualControl;
  std::shared_ptr<UI_BtnVisualControlPalette> bluePalette;
  std::shared_ptr<UI_BtnVisualControlPalette> greenPalette;
  std::shared_ptr<UI_BtnVisualControlPalette> orangePalette;
  Ref<SceneObject> checkMark;
  Ref<SceneObject> darkCover;
  Ref<Slider> progress;
  Ref<Image> markPlayer;
  Ref<SceneObject> glowObject;
  Ref<ParticleSystem> clickParticle;
  Ref<SceneObject> growBG;
  Ref<SceneObject> blueBG;

  std::shared_ptr<IMainChapterData> chapter;
  int index = 0;
  Tween RewardBoxPunchAnim;
};

}  // namespace lf
