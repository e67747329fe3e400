// The generator as the player sees it: a bar on the home page, and the dialog in which it is collected.
#pragma once

#include "view/kit/UI_RewardBox.h"

namespace lf {

class Button;
class Figure;
class ParticleSystem;
class Slider;
class Text;
class UI_BtnVisualControlPalette;
class UI_ProgressBar;

class UI_CollectDialog : public UI_ViewPageNeedRewardBox {
 public:
  static void Describe(Type<UI_CollectDialog>& t);

  void RefreshView();
  void ClosePage() override;
  void OnStartShow() override;
  void OnBeforeLeave() override;

 protected:
  void OnCreated() override;

 private:
  void OnFrame() override;
  void RefreshProgress();
  void ShowInfo();
  void Collect();
  void UpgradeIfAffordable();
  void PlayUpgradeParticles();

  Ref<Text> titleText;
  Ref<SceneObject> notReadyPanel;
  std::shared_ptr<UI_BtnVisualControlPalette> normalVisual;
  std::shared_ptr<UI_BtnVisualControlPalette> fullVisual;
  Ref<Button> normalCollectBtn;
  Ref<Button> backBtn;
  Ref<Button> infoBtn;
  Ref<SceneObject> root;  // of the prizes
  Ref<Text> progressText;
  std::vector<Ref<ParticleSystem>> upgradeParticles;
  Ref<UI_ProgressBar> levelUpProgressBar;
  Ref<Slider> progoressSlider;
  float refreshFrequency = 5.f;  // seconds

  float secondsSinceRefresh = 0.f;
  bool isOpen = false;
};

class UI_CollectorBar : public ViewElementLifeCycle {
 public:
  static void Describe(Type<UI_CollectorBar>& t);

  void OnStartShow() override;
  void OnStartLeave() override { isRunning = false; }

 protected:
  void OnCreated() override;

 private:
  void OnFrame() override;

  Ref<Slider> progress;
  Ref<Button> button;
  Ref<Text> barText;
  Ref<SceneObject> viewBar;
  bool isRunning = false;  // shown, and unlocked
};

// The bird that comes to perch on the bar.
class UI_CollectorBarTip : public ViewElementLifeCycle {
 public:
  static void Describe(Type<UI_CollectorBarTip>& t);

  void PlayBirdAnime();
  void OnStartShow() override { PlayBirdAnime(); }

 private:
  Ref<Figure> birdView;
};

}  // namespace lf
