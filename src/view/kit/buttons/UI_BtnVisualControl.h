// Paints a button or toggle from a palette, and throws sparks when it is tapped.
#pragma once

#include <memory>

#include "view/kit/buttons/UI_BtnVisualControlPalette.h"
#include "view/kit/buttons/UI_EffectManager.h"

namespace lf {

class Image;
class UiGradient;
class UiShadow;

class UI_BtnVisualControl : public Component {
 public:
  UI_EffectManager::EffectType effectType = UI_EffectManager::EffectType::None;
  Vec3 effectXYOffsetZScale{0.f, 0.f, 1.f};
  bool usePalette = true;
  // Shows at the next change of state; SetPalette shows at once.
  std::shared_ptr<UI_BtnVisualControlPalette> palette;
  // Each may be missing.
  Ref<UiGradient> mainGradientComponent;
  Ref<Image> shadowImage;
  Ref<UiShadow> shadowComponent;

  void SetPalette(std::shared_ptr<UI_BtnVisualControlPalette> newPalette);
  void ChangeToNormalColor();
  void ChangeToHighlightedColor();
  void ChangeToPressedColor();
  void ChangeToSelectedColor() { ChangeToHighlightedColor(); }
  void ChangeToDisabledColor();
  void ChangeColor(Color shadowC, Color mainGradientC1, Color mainGradientC2);
  // True when the set-up is INCOMPLETE: a palette is wanted and there is none.
  bool CheckIsSetupVaild() const { return usePalette && !palette; }

  void PlayClickEffect();
  void PlayClickEffectToggleOn(bool isOn);

  static void Describe(Type<UI_BtnVisualControl>& t);

 protected:
  void OnStarted() override;

 private:
  bool CanPaint() const;
  void PaintLightened(Color added);
};

// Repaints the control on its object whenever the animator there enters one of a button's states.
class UI_BtnVisualControl_StateBehaviour : public Component {
 protected:
  void OnCreated() override;
  void OnEnabled() override;

 private:
  void OnStateEnter(std::string_view state);

  Ref<UI_BtnVisualControl> ui_BtnVisualControl;
};

}  // namespace lf
