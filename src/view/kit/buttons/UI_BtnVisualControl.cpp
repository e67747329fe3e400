/*
 * Turns animator states into colours and clicks into particle effects. The state behaviour listens
 * to the animator and looks up each state's name in kPaintByState to pick a ChangeTo method of the
 * control. Those methods check CanPaint, work out three colours from the palette and hand them to
 * ChangeColor. Click effects take a separate path, from the button's or toggle's own event to
 * UI_EffectManager.
 */
#include "view/kit/buttons/UI_BtnVisualControl.h"

#include "engine/animation/Animator.h"
#include "engine/reflect/Type.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/MeshEffects.h"

namespace lf {
namespace {

const RegisterTypes<UI_BtnVisualControlPalette, UI_BtnVisualControl, UI_BtnVisualControl_StateBehaviour> registered;

// Keys are the animator's state names and must match them exactly. A state that is not listed
// leaves the colours as they are.
constexpr std::pair<std::string_view, void (UI_BtnVisualControl::*)()> kPaintByState[] = {
    {"Loop", &UI_BtnVisualControl::ChangeToNormalColor},
    {"Highlighted", &UI_BtnVisualControl::ChangeToHighlightedColor},
    {"Pressed", &UI_BtnVisualControl::ChangeToPressedColor},
    {"Selected", &UI_BtnVisualControl::ChangeToSelectedColor},
    {"Disabled", &UI_BtnVisualControl::ChangeToDisabledColor},
};

}  // namespace

void UI_BtnVisualControlPalette::Describe(Type<UI_BtnVisualControlPalette>& t) {
  using Self = UI_BtnVisualControlPalette;
  t.Field("addHighlightedColor", &Self::addHighlightedColor)
      .Field("addPressedColor", &Self::addPressedColor)
      .Field("normalColorV1", &Self::normalColorV1)
      .Field("normalColorV2", &Self::normalColorV2)
      .Field("disabledColorV1", &Self::disabledColorV1)
      .Field("disabledColorV2", &Self::disabledColorV2)
      .Field("shadowNormalColor", &Self::shadowNormalColor)
      .Field("shadowDisabledColor", &Self::shadowDisabledColor);
}

void UI_BtnVisualControl::Describe(Type<UI_BtnVisualControl>& t) {
  using Self = UI_BtnVisualControl;
  t.Field("effectType", &Self::effectType)
      .Field("effectXYOffsetZScale", &Self::effectXYOffsetZScale)
      .Field("usePalette", &Self::usePalette)
      .Field("palette", &Self::palette)
      .Field("mainGradientComponent", &Self::mainGradientComponent)
      .Field("shadowImage", &Self::shadowImage)
      .Field("shadowComponent", &Self::shadowComponent);
}

void UI_BtnVisualControl::OnStarted() {
  if (Button* button = GetComponent<Button>()) button->onClick.Add(this, [this] { PlayClickEffect(); });
  if (Toggle* toggle = GetComponent<Toggle>()) {
    toggle->onValueChanged.Add(this, [this](bool isOn) { PlayClickEffectToggleOn(isOn); });
  }
}

void UI_BtnVisualControl::SetPalette(std::shared_ptr<UI_BtnVisualControlPalette> newPalette) {
  palette = std::move(newPalette);
  // Paints the normal colours without looking at the control's present state, so a disabled one
  // looks enabled until its next state change.
  ChangeToNormalColor();
}

// Guards the palette for the ChangeTo methods, which read it without a check of their own. A
// wanted but missing palette logs a warning on each attempt, while usePalette being off declines
// silently.
bool UI_BtnVisualControl::CanPaint() const {
  if (CheckIsSetupVaild()) Log::Warning("這個按鈕好像有用調色盤，但並沒有設定調色盤參數喔！ ({})", Object().Path());
  return usePalette && palette;
}

void UI_BtnVisualControl::PaintLightened(Color added) {
  // The same amount goes on the shadow and both gradient ends: with the default pressed colour, a
  // channel of 0.5 becomes 0.6. The default additions have an alpha of 0, so opacity stays as it
  // was.
  ChangeColor(palette->shadowNormalColor + added, palette->normalColorV1 + added, palette->normalColorV2 + added);
}

void UI_BtnVisualControl::ChangeToNormalColor() {
  if (CanPaint()) PaintLightened(Color::Clear());
}

void UI_BtnVisualControl::ChangeToHighlightedColor() {
  if (CanPaint()) PaintLightened(palette->addHighlightedColor);
}

void UI_BtnVisualControl::ChangeToPressedColor() {
  if (CanPaint()) PaintLightened(palette->addPressedColor);
}

void UI_BtnVisualControl::ChangeToDisabledColor() {
  // Disabled has colours of its own and is not derived from the normal ones.
  if (CanPaint()) ChangeColor(palette->shadowDisabledColor, palette->disabledColorV1, palette->disabledColorV2);
}

// Needs no palette, so it can also be called directly with other colours. Parts that are not set
// are skipped.
void UI_BtnVisualControl::ChangeColor(Color shadowC, Color mainGradientC1, Color mainGradientC2) {
  if (shadowImage) shadowImage->SetColor(shadowC);
  if (shadowComponent) shadowComponent->SetColor(shadowC);
  if (mainGradientComponent) mainGradientComponent->SetColors(mainGradientC1, mainGradientC2);
}

void UI_BtnVisualControl::PlayClickEffect() {
  // A button of the splash scene must not make a manager that would stand in the way of the game scene's.
  UI_EffectManager* effects = UI_EffectManager::Existing();
  if (!effects) return;
  // Only x and y move the effect, and z is its scale: (0, 10, 2) plays it 10 higher at scale 2.
  const Vec3 offset(Vec2(effectXYOffsetZScale), 0.f);
  effects->PlayEffect(effectType, GetTransform().Position() + offset, effectXYOffsetZScale.z);
}

void UI_BtnVisualControl::PlayClickEffectToggleOn(bool isOn) {
  // Switching off plays nothing.
  if (isOn) PlayClickEffect();
}

void UI_BtnVisualControl_StateBehaviour::OnCreated() {
  // May find no control, in which case OnStateEnter does nothing. The animator on the next line is
  // required.
  ui_BtnVisualControl = GetComponent<UI_BtnVisualControl>();
  Object().RequireComponent<Animator>().stateEntered.Add(this,
                                                         [this](const std::string& state) { OnStateEnter(state); });
}

// The animator names its first state only in its next step, and a frame may be drawn before that.
void UI_BtnVisualControl_StateBehaviour::OnEnabled() {
  const Selectable* control = GetComponent<Selectable>();
  // An object without a Selectable counts as usable and gets the normal colours.
  OnStateEnter(control && !control->IsInteractable() ? "Disabled" : "Loop");
}

void UI_BtnVisualControl_StateBehaviour::OnStateEnter(std::string_view state) {
  if (!ui_BtnVisualControl) return;
  for (const auto& [name, paint] : kPaintByState) {
    if (name == state) (*ui_BtnVisualControl.*paint)();
  }
}

}  // namespace lf
