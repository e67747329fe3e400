/*
 * Turns a pointer position into a value along a track and shows the value through the anchors of
 * the handle and fill. TrackControl finds the fraction of the track and hands it to MoveTo, where
 * Slider maps it to its range and Scrollbar allows for the length of its handle. Both then place
 * their parts with Span.
 */
#include "engine/ui/controls/Slider.h"

#include "engine/reflect/Type.h"
#include "engine/ui/Graphic.h"

namespace lf {
namespace {

const RegisterTypes<Slider, Scrollbar> registered;

}  // namespace

void TrackControl::Describe(Type<TrackControl>& t) {
  t.Base<Selectable>()
      .Field("handle", &TrackControl::handle)
      .Field("vertical", &TrackControl::vertical)
      .Field("onValueChanged", &TrackControl::onValueChanged);
}

void TrackControl::OnPointerDown(const PointerEvent& event) {
  Selectable::OnPointerDown(event);
  FollowPointer(event);
}

void TrackControl::FollowPointer(const PointerEvent& event) {
  if (!TakesPointer()) return;
  const RectTransform& track = handle->Object().Parent()->GetRect();
  const float length = track.Size()[Direction()];
  // On a track 200 long, a pointer 50 from its start gives 0.25. A track without length is
  // skipped, as it would divide by zero.
  if (length > 0.f) MoveTo((ScreenToLocal(track, event.position) - track.LocalRect().min)[Direction()] / length);
}

void TrackControl::Span(RectTransform& part, float from, float to) const {
  Vec2 min = part.AnchorMin();
  Vec2 max = part.AnchorMax();
  min[Direction()] = from;
  max[Direction()] = to;
  part.SetAnchors(min, max);
}

void Slider::Describe(Type<Slider>& t) {
  t.Base<TrackControl>()
      .Field("value", &Slider::value, &Slider::ApplyValue)
      .Field("minValue", &Slider::minValue, &Slider::ApplyValue)
      .Field("maxValue", &Slider::maxValue, &Slider::ApplyValue)
      .Field("wholeNumbers", &Slider::wholeNumbers)
      .Field("fill", &Slider::fill)
      .Method("SetValue", &Slider::SetValue);
}

void Slider::SetValue(float newValue) {
  const float before = value;
  SetValueWithoutNotify(newValue);
  // Compares after rounding and clamping, so dragging on beyond an end raises no further events.
  if (value != before) onValueChanged.Invoke(value);
}

void Slider::SetValueWithoutNotify(float newValue) {
  value = newValue;
  ApplyValue();
}

void Slider::SetRange(float min, float max) {
  minValue = min;
  maxValue = max;
  // Fits the old value into the new range: an 8 becomes 5 in a range of 0 to 5, and listeners hear
  // of it.
  SetValue(value);
}

void Slider::OnEnabled() {
  TrackControl::OnEnabled();
  ApplyValue();
}

void Slider::ApplyValue() {
  // Clamping comes after rounding so that the range always holds: with a maximum of 2.5, 2.7
  // rounds to 3 and ends at 2.5. NaN has no order to clamp by and becomes the minimum.
  value = std::isnan(value) ? minValue : Clamp(wholeNumbers ? std::nearbyint(value) : value, minValue, maxValue);
  if (fill) Span(*fill, 0.f, NormalizedValue());
  if (handle) Span(*handle, NormalizedValue(), NormalizedValue());
}

void Scrollbar::Describe(Type<Scrollbar>& t) {
  t.Base<TrackControl>().Field("numberOfSteps", &Scrollbar::numberOfSteps);
}

void Scrollbar::SetValue(float newValue) {
  if (numberOfSteps > 1) {
    const float gaps = static_cast<float>(numberOfSteps - 1);
    // Five steps have four gaps: 0.6 becomes 2.4, rounds to 2 and gives 0.5.
    newValue = std::nearbyint(newValue * gaps) / gaps;
  }
  if (newValue == value) return;
  Mirror(newValue, size);
  onValueChanged.Invoke(value);
}

void Scrollbar::Mirror(float position, float visibleShare) {
  value = position;
  size = Clamp01(visibleShare);
  // The handle can travel only the part it does not cover: value 0.5 and size 0.4 span 0.3 to 0.7.
  // Only the drawing is clamped; value keeps what it was given.
  const float start = Clamp01(value) * (1.f - size);
  if (handle) Span(*handle, start, start + size);
}

void Scrollbar::MoveTo(float fraction) {
  // Puts the middle of the handle under the pointer. At size 0.4 the middle runs from 0.2 to 0.8,
  // so fraction 0.35 gives 0.25. A handle that fills the track has nowhere to go.
  if (size < 1.f) SetValue(InverseLerp(size * 0.5f, 1.f - size * 0.5f, fraction));
}

}  // namespace lf
