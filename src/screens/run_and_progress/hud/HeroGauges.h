// The bars that show the hero's HP and energy. A change leaves a bright stretch at the end of the fill, which shrinks
// away. The images that flash are drawn additively, so black hides them.
#pragma once

#include <optional>

#include "engine/tween/Ease.h"
#include "foundation/SceneSingleton.h"

namespace lf {

class CanvasGroup;
class Image;
class Slider;
class Text;

// The part of a gain or a loss that is still shown.
struct GaugeFlash {
  float amount = 0.f;
  float speed = 0.f;  // whole gauges a second

  // `full` is the amount that fills the gauge.
  void Shrink(float acceleration, float maxSpeed, float full);
};

class UI_PlayerHpSliderBinder : public Component {
 public:
  Ref<Slider> targetSlider;
  Ref<Image> barFlashDamage;
  Ref<Image> barFlashHeal;
  Ref<Image> warnHPFlashBar;
  Ref<Text> valueText;
  Ref<Transform> hearIconTransform;
  float healBarMaxFollowSpeed = 0.1f;
  float healBarAddSpeed = 0.1f;
  Ease heartIconEase = Ease::OutQuad;
  float heartIconDuration = 0.5f;
  float heartIconMagnetude = 1.4f;
  Ref<CanvasGroup> barCanvasGroup;

  static void Describe(Type<UI_PlayerHpSliderBinder>& t);

  // The top of the bar and its number on the screen, in pixels from the foot, as the last frame showed it; nothing
  // while no run shows it. The bars over monsters keep clear of it.
  static std::optional<float> TopOnScreen();

  void ClearHurtFlashValue();
  void FadeSwitch(bool isHideBar);

 private:
  void OnEnabled() override;
  void OnDisabled() override;
  void OnFrame() override {
    Refresh();
    GiveWayToBlessingCards();
    MeasureTop();
  }

  void Refresh();
  void MeasureTop();
  void AwaitHealth();
  void NoticeChange(float current, float max);
  void DrawFlashes();
  void FlashWarning(float hpRatio);
  void BeatHeart(bool isNearDeath);
  // The power-up station's cards rise through the bottom of the screen: the bar fades while they pass, so that it
  // hides none of their words.
  void GiveWayToBlessingCards();

  bool isAsideForCards = false;
};

class UI_PlayerEnergySliderBinder : public Component {
 public:
  Ref<Slider> targetSlider;
  Ref<Image> barFlashDecrease;
  Ref<Image> barFlashIncrease;
  Ref<Image> hintEnergyFlashBar;
  Vec2 barSize{570.f, 22.f};
  float energyBarMaxFollowSpeed = 0.1f;
  float energyBarChangeSpeed = 0.1f;
  float flashFadeTime = 1.f;
  float flashFrequency = 1.f;
  float fromAlpha = 15.f;  // far above 1, so that a full gauge is white for most of each pulse
  float toAlpha = 0.25f;

  static void Describe(Type<UI_PlayerEnergySliderBinder>& t);

  void Init();

 private:
  void OnFrame() override;

  void NoticeChange(float energy);
  void PulseWhenFull();
  void StepFlashes();

  float energyCache = -1.f;
  GaugeFlash decreaseFlash;
  GaugeFlash increaseFlash;
  float flashFadeProccess = 0.f;  // 1 when the gauge has just filled
};

// The developer panel tells this one when it has changed the hero. The HUD reads the hero itself, so nothing is owed.
class UI_HeroStatus : public SceneSingleton<UI_HeroStatus> {
 public:
  void RefreshUI() {}
  void UpdateText() {}
  void UpdateLevelBar() {}
  void OnLevelUp() {}
};

// Markers without behaviour that a page may carry.
class UI_SimpleHeroDataViewer : public SceneSingleton<UI_SimpleHeroDataViewer> {};
class UI_PlayerExpSliderBinder : public Component {};

}  // namespace lf
