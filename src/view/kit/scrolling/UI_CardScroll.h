// Makes a carousel of a scroll view over one line of equal cards: a fling slows down evenly and ends on a card.
#pragma once

#include "engine/ui/controls/ScrollView.h"

namespace lf {

class GridLayout;

class UI_CardScroll : public Component, public IDragHandler, public IPressHandler, public IDropHandler {
 public:
  // Flags; with both, Horizontal counts.
  LF_NESTED_ENUM(Direction, Horizontal = 1, Vertical = 2);

  Ref<RectTransform> targetCell;  // as large as the step from one card to the next
  Ref<GridLayout> layoutGroup;
  Ref<ScrollView> scroll;
  Ref<RectTransform> content;
  float declineVelocity = 1700.f;  // units a second, lost each second
  // The limits of the time to settle. A fling that would stop within the shorter one does not carry on.
  float timeMin = 0.3f;
  float timeMax = 2.f;
  Direction direction{};

  void StopTween();
  // Lays the content out as one line of cards.
  void FreshCellRect();

  bool WantsDrag(Vec2 movement) const override { return scroll->WantsDrag(movement); }
  void OnDrag(const PointerEvent&) override { StopTween(); }
  // A drag that began on a card's button brings no release here, and may end outside the view.
  void OnEndDrag(const PointerEvent&) override { Settle(); }
  void OnPointerDown(const PointerEvent&) override { StopTween(); }
  void OnPointerUp(const PointerEvent&) override { Settle(); }
  void OnDrop(const PointerEvent&) override { Settle(); }

  static void Describe(Type<UI_CardScroll>& t);

 private:
  bool Has(Direction flag) const { return (static_cast<int>(direction) & static_cast<int>(flag)) != 0; }
  void Settle();
  Routine DirectionTween();

  RoutineHandle declineRoutine;
};

}  // namespace lf
