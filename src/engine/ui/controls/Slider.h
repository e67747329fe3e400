// Controls whose value lies along a track: sliders, progress bars and scrollbars.
#pragma once

#include "engine/ui/controls/Selectable.h"
#include "engine/ui/layout/ILayoutElement.h"

namespace lf {

// The handle moves inside its parent, by its anchors.
class TrackControl : public Selectable, public IDragHandler {
 public:
  Event<float> onValueChanged;

  void OnPointerDown(const PointerEvent& event) override;
  bool WantsDrag(Vec2) const override { return TakesPointer(); }
  void OnDrag(const PointerEvent& event) override { FollowPointer(event); }
  static void Describe(Type<TrackControl>& t);

 protected:
  TrackControl() { transition = ControlTransition::None; }

  // `fraction` runs from 0 to 1 along the track, and beyond.
  virtual void MoveTo(float fraction) = 0;
  // Stretches `part` over that stretch of its parent.
  void Span(RectTransform& part, float from, float to) const;

  Ref<RectTransform> handle;
  bool vertical = false;  // the value grows upwards, and else to the right

 private:
  LayoutAxis Direction() const { return vertical ? kAxisY : kAxisX; }
  bool TakesPointer() const { return handle && IsUsable(); }
  void FollowPointer(const PointerEvent& event);
};

// Without a handle it is a progress bar, which the player cannot move.
class Slider : public TrackControl {
 public:
  float Value() const { return value; }
  // Kept inside the range.
  void SetValue(float newValue);
  void SetValueWithoutNotify(float newValue);
  float NormalizedValue() const { return InverseLerp(minValue, maxValue, value); }
  float MinValue() const { return minValue; }
  float MaxValue() const { return maxValue; }
  void SetRange(float min, float max);

  static void Describe(Type<Slider>& t);

 protected:
  void OnEnabled() override;

 private:
  void MoveTo(float fraction) override { SetValue(Lerp(minValue, maxValue, fraction)); }
  void ApplyValue();

  float value = 0.f;
  float minValue = 0.f;
  float maxValue = 1.f;
  bool wholeNumbers = false;
  Ref<RectTransform> fill;  // covers its parent as far as the value
};

class Scrollbar : public TrackControl {
 public:
  // How many places a set or dragged value may take; below 2 there is no limit.
  int numberOfSteps = 0;

  // From 0 to 1, and a little outside while its view is pulled past an end.
  float Value() const { return value; }
  void SetValue(float newValue);
  // How its scroll view reports, which raises no event. `visibleShare` is the length of the handle.
  void Mirror(float position, float visibleShare);

  static void Describe(Type<Scrollbar>& t);

 private:
  void MoveTo(float fraction) override;

  float value = 0.f;
  float size = 0.2f;
};

}  // namespace lf
