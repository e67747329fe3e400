/*
 * Animates a switch with two labels and a marker, where on stands for the left label. A change
 * grows one label and shrinks the other, while the marker closes to zero width, changes its look
 * there and opens again. The toggle's event and the first setup share OnValueChange.
 */
#include "screens/run_and_progress/home/UI_ToggleChapter.h"

#include "engine/reflect/Type.h"
#include "engine/text/Text.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/MeshEffects.h"

namespace lf {
namespace {

const RegisterTypes<UI_ToggleChapter> registered;

constexpr Vec2 kSelectedLabelSize{400.f, 80.f};
constexpr Vec2 kOtherLabelSize{300.f, 80.f};

}  // namespace

void UI_ToggleChapter::Describe(Type<UI_ToggleChapter>& t) {
  using Self = UI_ToggleChapter;
  t.Field("toggle", &Self::toggle)
      .Field("activeFontSize", &Self::activeFontSize)
      .Field("disactiveFontSize", &Self::disactiveFontSize)
      .Field("duration", &Self::duration)
      .Field("leftColor", &Self::leftColor)
      .Field("rightColor", &Self::rightColor)
      .Field("switchTarget", &Self::switchTarget)
      .Field("leftText", &Self::leftText)
      .Field("rightText", &Self::rightText);
}

void UI_ToggleChapter::OnCreated() {
  toggle->onValueChanged.Add(this, [this](bool isOn) { OnValueChange(isOn); });
  // Set silently because the next line applies the look itself; a notification would start the
  // animation twice.
  toggle->SetIsOnWithoutNotify(true);
  OnValueChange(true);
}

void UI_ToggleChapter::OnValueChange(bool isOn) {
  // A sequence cut short by a new press must not reach its callback, or it would turn the marker
  // to the old side.
  switchTargetSeq.Kill();
  TweenLabel(*leftText, isOn);
  TweenLabel(*rightText, !isOn);

  // Scaling holds the pivot still. Switched on, the marker closes on its right edge, and
  // TurnMarker then moves the pivot to the left edge, from which it opens.
  switchTarget->SetPivot({isOn ? 1.f : 0.f, 0.5f});
  const auto squeezeTo = [this](float width) {
    // Each half takes half the time: with a duration of 0.4, 0.2 to close and 0.2 to open, ending
    // with the labels.
    return TweenScale(switchTarget, Vec3(width, 1.f, 1.f), duration / 2.f);
  };
  switchTargetSeq = Sequence(this)
                        .Append(squeezeTo(0.f).SetEase(Ease::InSine))
                        .AppendCallback({this, [this, isOn] { TurnMarker(isOn); }})
                        .Append(squeezeTo(1.f).SetEase(Ease::OutSine));
}

void UI_ToggleChapter::TweenLabel(Text& label, bool isSelected) const {
  TweenValue(&label, label.FontSize(), isSelected ? activeFontSize : disactiveFontSize, duration,
             [&label](float size) { label.SetFontSize(size); });
  TweenSize(label.GetRect(), isSelected ? kSelectedLabelSize : kOtherLabelSize, duration);
}

// Runs between the two halves, at zero width, so the jump in color, flip and pivot is not seen.
void UI_ToggleChapter::TurnMarker(bool isOn) {
  switchTarget->Object().RequireComponent<Image>().SetColor(isOn ? leftColor : rightColor);
  switchTarget->Object().RequireComponent<UiFlip>().SetHorizontal(isOn);
  switchTarget->SetPivot({isOn ? 0.f : 1.f, 0.5f});
}

}  // namespace lf
