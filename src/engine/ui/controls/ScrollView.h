// Lets the player drag, fling and wheel a content rectangle behind a viewport, which is the content's parent. It runs
// on real time. A drag across its direction goes to a scroll view further up.
#pragma once

#include "engine/core/Enum.h"
#include "engine/core/Event.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/input/PointerEvent.h"
#include "engine/ui/layout/ILayoutElement.h"

namespace lf {

class ContentNode;
class Scrollbar;

// What happens at the ends of the content.
LF_ENUM(ScrollMovement, Unrestricted, Elastic, Clamped);

class ScrollView : public Component, public IDragHandler, public IScrollHandler {
 public:
  // Unless content names another: "Content" or "Viewport/Content".
  Ref<RectTransform> content;
  Ref<Scrollbar> horizontalScrollbar;
  Ref<Scrollbar> verticalScrollbar;
  bool horizontal = false;
  bool vertical = true;
  ScrollMovement movement = ScrollMovement::Elastic;
  float elasticity = 0.1f;  // seconds; the larger, the slower it springs back
  bool inertia = true;
  float decelerationRate = 0.135f;  // the share of the speed that is left after a second
  float scrollSensitivity = 140.f;  // units a wheel notch
  Vec2 velocity{0.f};               // of the content, in units a second
  // With the normalised position, in each frame in which the content moved or a size changed.
  Event<Vec2> onValueChanged;

  RectTransform& Viewport() const { return content->Object().Parent()->GetRect(); }
  bool IsDragging() const { return isDragging; }
  void StopMovement() { velocity = Vec2(0.f); }

  // (0, 1) shows the upper left of the content and (1, 0) the lower right. Setting one stops the movement on its axis.
  Vec2 NormalizedPosition() const;
  void SetNormalizedPosition(Vec2 position);
  float HorizontalPosition() const { return NormalizedPosition().x; }
  float VerticalPosition() const { return NormalizedPosition().y; }
  void SetHorizontalPosition(float position) { SetPositionOn(kAxisX, position); }
  void SetVerticalPosition(float position) { SetPositionOn(kAxisY, position); }

  void OnDragPrepared(const PointerEvent&) override { StopMovement(); }
  bool WantsDrag(Vec2 direction) const override;
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent&) override { isDragging = false; }
  void OnScroll(const PointerEvent& event) override;

  static void Describe(Type<ScrollView>& t);
  void OnRead(const ContentNode& node);

 protected:
  void OnCreated() override;
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  // The content's anchored positions that show its two ends; the same when it all fits.
  struct Range {
    float low, high;
    float Length() const { return high - low; }
  };

  void OnLateFrame() override;
  bool Scrolls(LayoutAxis axis) const { return axis == kAxisX ? horizontal : vertical; }
  Range RangeOn(LayoutAxis axis) const;
  float Limited(LayoutAxis axis, float position) const;
  void SetPositionOn(LayoutAxis axis, float normalized);
  void MoveContent(LayoutAxis axis, float position);
  void Coast(LayoutAxis axis, float seconds);
  void ReportChanges();

  bool isDragging = false;
  bool needsLayout = true;
  Vec2 pointerAtDragStart{0.f};
  Vec2 contentAtDragStart{0.f};
  Vec2 lastPosition{0.f};
  Vec2 lastContentSize{0.f};
  Vec2 lastViewSize{0.f};
};

}  // namespace lf
