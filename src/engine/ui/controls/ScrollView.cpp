/*
 * Scrolls by moving the content's anchored position, which drags, wheel, scrollbars and the late
 * frame change through MoveContent. RangeOn turns sizes, pivot and anchors into the positions of
 * the two ends, and the limits and normalised positions build on it. While a drag lasts,
 * OnLateFrame measures the velocity; afterwards it lets Coast spend it. ReportChanges runs last in
 * the frame, because lastPosition is both the start of the next velocity measurement and the test
 * for whether the scrollbars and listeners need news.
 */
#include "engine/ui/controls/ScrollView.h"

#include "engine/core/Time.h"
#include "engine/reflect/Type.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/layout/Layout.h"

namespace lf {
namespace {

const RegisterTypes<ScrollView> registered;

constexpr LayoutAxis kAxes[] = {kAxisX, kAxisY};
constexpr float kRestingSpeed = 5.f;      // units a second
constexpr float kRestingDistance = 0.2f;  // units
constexpr float kSpeedTracking = 20.f;    // how fast the velocity follows the finger, a second

// How far the content follows a pull past its end: less and less, and never by the whole view.
float RubberBand(float pull, float viewSize) {
  constexpr float kGive = 0.55f;
  // The result approaches viewSize but never reaches it. In a view of 400, a pull of 100 gives 55
  // * 400 / 455, about 48. The absolute value in the divisor keeps the sign of the pull.
  return viewSize > 0.f ? pull * kGive * viewSize / (std::abs(pull) * kGive + viewSize) : 0.f;
}

// One step of a critically damped spring; gives the new distance from its rest.
float Spring(float distance, float& speed, float smoothTime, float seconds) {
  // This is the exact solution for a constant rest, not a stepwise estimate, so a long frame
  // cannot make it overshoot wildly. A smoothTime of 0.1 gives a stiffness of 20; the lower bound
  // avoids dividing by zero.
  const float stiffness = 2.f / std::max(smoothTime, 0.001f);
  const float decay = std::exp(-stiffness * seconds);
  const float drift = (speed + stiffness * distance) * seconds;
  // Both results need the old distance and speed, so drift is taken before speed is overwritten.
  speed = (speed - stiffness * drift) * decay;
  return (distance + drift) * decay;
}

}  // namespace

void ScrollView::Describe(Type<ScrollView>& t) {
  t.Field("content", &ScrollView::content)
      .Field("horizontalScrollbar", &ScrollView::horizontalScrollbar)
      .Field("verticalScrollbar", &ScrollView::verticalScrollbar)
      .Field("horizontal", &ScrollView::horizontal)
      .Field("vertical", &ScrollView::vertical)
      .Field("movement", &ScrollView::movement)
      .Field("elasticity", &ScrollView::elasticity)
      .Field("inertia", &ScrollView::inertia)
      .Field("decelerationRate", &ScrollView::decelerationRate)
      .Field("scrollSensitivity", &ScrollView::scrollSensitivity)
      .Field("onValueChanged", &ScrollView::onValueChanged)
      .Method("SetVerticalPosition", &ScrollView::SetVerticalPosition)
      .Method("SetHorizontalPosition", &ScrollView::SetHorizontalPosition);
}

void ScrollView::OnRead(const ContentNode& node) {
  for (const char* path : {"Content", "Viewport/Content"}) {
    // A content that is already bound wins, and the direct child is tried before the one under
    // "Viewport".
    if (const SceneObject* found = content ? nullptr : Object().Find(path)) content = found->FindRect();
  }
  if (!content) node.Fail("a scroll view needs \"content\", or a child \"Content\" or \"Viewport/Content\"");
  HitArea::MakeHittable(Object());
}

void ScrollView::OnCreated() {
  // The bars move the view here, and ReportChanges answers with Mirror, which raises no event, so
  // the two do not call each other in a circle.
  if (horizontalScrollbar) {
    horizontalScrollbar->onValueChanged.Add(this, [this](float value) { SetHorizontalPosition(value); });
  }
  if (verticalScrollbar)
    verticalScrollbar->onValueChanged.Add(this, [this](float value) { SetVerticalPosition(value); });
}

void ScrollView::OnEnabled() { needsLayout = true; }

void ScrollView::OnDisabled() {
  // Without this, a drag cut off by disabling would still count, and an old fling would go on,
  // once the view is enabled again.
  isDragging = false;
  StopMovement();
}

ScrollView::Range ScrollView::RangeOn(LayoutAxis axis) const {
  const Rect& view = Viewport().LocalRect();
  // Content shorter than the view counts as being as long as the view, so low never exceeds high
  // and both ends coincide.
  const float length = std::max(content->Size()[axis] * content->LocalScale()[axis], view.size[axis]);
  const float pivot = content->Pivot()[axis];
  const float anchor = LerpUnclamped(content->AnchorMin()[axis], content->AnchorMax()[axis], pivot);
  // At high, the content's lower or left edge meets that of the view; at low, the opposite edges
  // meet. With content 1000 tall, a view of 400, and pivot and anchors at 1, high is 600 and low
  // is 0, which shows the top.
  const float high = length * pivot - view.size[axis] * anchor;
  return {high - (length - view.size[axis]), high};
}

float ScrollView::Limited(LayoutAxis axis, float position) const {
  const Range range = RangeOn(axis);
  return movement == ScrollMovement::Unrestricted ? position : Clamp(position, range.low, range.high);
}

Vec2 ScrollView::NormalizedPosition() const {
  Vec2 position(0.f, 1.f);
  for (const LayoutAxis axis : kAxes) {
    const Range range = RangeOn(axis);
    // An axis with nothing to scroll keeps its default, which also avoids a division by zero. The
    // result is not clamped: a pull past an end gives values below 0 or above 1.
    if (range.Length() > kRestingDistance)
      position[axis] = (range.high - content->AnchoredPosition()[axis]) / range.Length();
  }
  return position;
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
  for (const LayoutAxis axis : kAxes) SetPositionOn(axis, position[axis]);
}

void ScrollView::SetPositionOn(LayoutAxis axis, float normalized) {
  if (!std::isfinite(normalized)) return;
  // The content may have been filled in this very frame.
  Layout::Flush();
  const Range range = RangeOn(axis);
  MoveContent(axis, range.high - normalized * range.Length());
  velocity[axis] = 0.f;
}

void ScrollView::MoveContent(LayoutAxis axis, float position) {
  Vec2 anchored = content->AnchoredPosition();
  if (std::exchange(anchored[axis], position) != position) content->SetAnchoredPosition(anchored);
}

bool ScrollView::WantsDrag(Vec2 direction) const {
  // The larger part of the movement decides the axis, and a tie counts as vertical.
  return Scrolls(std::abs(direction.x) > std::abs(direction.y) ? kAxisX : kAxisY);
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
  isDragging = true;
  // Starts from the press, not from where the drag was recognised, so the content also makes up
  // the distance covered in between.
  pointerAtDragStart = ScreenToLocal(Viewport(), event.pressPosition);
  contentAtDragStart = content->AnchoredPosition();
}

void ScrollView::OnDrag(const PointerEvent& event) {
  if (!isDragging) return;
  // Measured from the start of the drag, not from the last event, so the rubber band is applied
  // once to the whole pull and does not build up.
  const Vec2 wanted = contentAtDragStart + ScreenToLocal(Viewport(), event.position) - pointerAtDragStart;
  for (const LayoutAxis axis : kAxes) {
    if (!Scrolls(axis)) continue;
    const float inside = Limited(axis, wanted[axis]);
    const bool gives = movement == ScrollMovement::Elastic;
    // With a range of 0 to 600 and a view of 400, a wanted -100 becomes 0 plus about -48.
    MoveContent(axis, inside + (gives ? RubberBand(wanted[axis] - inside, Viewport().Size()[axis]) : 0.f));
  }
}

void ScrollView::OnScroll(const PointerEvent& event) {
  // A view that does not scroll vertically offers the wheel to the nearest enclosing scroll view,
  // which may pass it on in turn. It uses the wheel for its own horizontal axis when there is no
  // enabled one.
  ScrollView* outer = !vertical && Object().Parent() ? Object().Parent()->GetComponentInParent<ScrollView>() : nullptr;
  if (outer && outer->IsEnabled()) return outer->OnScroll(event);
  if (!vertical && !horizontal) return;
  const LayoutAxis axis = vertical ? kAxisY : kAxisX;
  // A positive scroll lowers the vertical position, towards the top of the content, and raises the
  // horizontal one, towards its left.
  const float step = event.scroll * scrollSensitivity * (vertical ? -1.f : 1.f);
  MoveContent(axis, Limited(axis, content->AnchoredPosition()[axis] + step));
  StopMovement();
}

void ScrollView::OnLateFrame() {
  if (!content) return;
  if (std::exchange(needsLayout, false)) Layout::Flush();
  const float seconds = Time::UnscaledDelta();
  if (seconds > 0.f && isDragging) {
    // Blending smooths out uneven pointer events: a frame of 1/60 s takes in a third of the newest
    // speed. A finger that rests before it lifts lets the velocity fade, so no fling follows.
    velocity = Lerp(velocity, (content->AnchoredPosition() - lastPosition) / seconds, seconds * kSpeedTracking);
  } else if (seconds > 0.f) {
    for (const LayoutAxis axis : kAxes) {
      if (Scrolls(axis)) Coast(axis, seconds);
    }
  }
  ReportChanges();
}

void ScrollView::Coast(LayoutAxis axis, float seconds) {
  float position = content->AnchoredPosition()[axis];
  float& speed = velocity[axis];
  const float inside = Limited(axis, position);
  // A fling may carry elastic content past its end; from the next frame the spring takes over with
  // the speed that is left. Within kRestingDistance it snaps to the end, as the spring alone would
  // only creep nearer.
  if (movement == ScrollMovement::Elastic && std::abs(position - inside) > kRestingDistance) {
    const float distance = Spring(position - inside, speed, elasticity, seconds);
    const bool hasSettled = std::abs(distance) <= kRestingDistance;
    if (hasSettled) speed = 0.f;
    return MoveContent(axis, hasSettled ? inside : inside + distance);
  }

  // The power makes the slowing independent of the frame rate: at 0.135, a speed of 1000 is about
  // 967 after 1/60 s and 135 after a second.
  speed = inertia && std::abs(speed) > kRestingSpeed ? speed * std::pow(decelerationRate, seconds) : 0.f;
  position += speed * seconds;
  // This also pulls the content back at zero speed, for instance after it has shrunk.
  if (movement == ScrollMovement::Clamped && Limited(axis, position) != position) {
    position = Limited(axis, position);
    speed = 0.f;
  }
  MoveContent(axis, position);
}

void ScrollView::ReportChanges() {
  const Vec2 viewSize = Viewport().Size();
  if (lastPosition == content->AnchoredPosition() && lastContentSize == content->Size() && lastViewSize == viewSize)
    return;
  // Stored before the listeners run, so a move that one of them makes is noticed in the next
  // frame.
  lastPosition = content->AnchoredPosition();
  lastContentSize = content->Size();
  lastViewSize = viewSize;

  const Vec2 position = NormalizedPosition();
  // A view of 400 over content of 1000 gives 0.4. The lower bound of 1 keeps empty content from
  // dividing by zero, and Mirror cuts shares above 1.
  const Vec2 visibleShare = viewSize / glm::max(lastContentSize, Vec2(1.f));
  if (horizontalScrollbar) horizontalScrollbar->Mirror(position.x, visibleShare.x);
  if (verticalScrollbar) verticalScrollbar->Mirror(position.y, visibleShare.y);
  onValueChanged.Invoke(position);
}

}  // namespace lf
