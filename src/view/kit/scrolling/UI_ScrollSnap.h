// Makes a pager of the scroll view on its object. A page holds as many of the equal items as fit the viewport; a drag
// settles on the nearest page and a quick swipe jumps.
#pragma once

#include <vector>

#include "engine/ui/controls/ScrollView.h"

namespace lf {

class Button;

class UI_ScrollSnap : public Component, public IDragHandler {
 public:
  LF_NESTED_ENUM(ScrollDirection, Horizontal, Vertical);
  using PageSnapChange = Event<int>;

  ScrollDirection direction = ScrollDirection::Horizontal;
  Ref<Button> NextButton;
  Ref<Button> PrevButton;
  int ItemsVisibleAtOnce = 1;  // worked out in every frame
  bool LinkScrolbarSteps = false;
  bool LinkScrolrectScrollSensitivity = false;
  bool UseFastSwipe = true;
  int FastSwipeThreshold = 100;  // screen pixels for each page jumped
  // Also raised in every frame near the end of a glide.
  PageSnapChange onPageChange;

  int CurrentPage() const;
  int PageCount() const { return static_cast<int>(pageAnchorPositions.size()); }
  // A page that does not exist is ignored.
  void ChangePage(int page);
  void NextScreen();
  void PreviousScreen();
  // These two count from the page on which the last drag began.
  void NextScreenCommand(int amount) { JumpFromDragStart(amount); }
  void PrevScreenCommand(int amount) { JumpFromDragStart(-amount); }
  void SetLerp(bool value) { lerp = value; }

  // The scroll view beside it decides which drags are theirs.
  bool WantsDrag(Vec2 movement) const override { return scrollView && scrollView->WantsDrag(movement); }
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;

  static void Describe(Type<UI_ScrollSnap>& t);

 protected:
  void OnStarted() override;

 private:
  void OnLateFrame() override;

  LayoutAxis Axis() const { return direction == ScrollDirection::Horizontal ? kAxisX : kAxisY; }
  // The way that the content moves towards later pages.
  float Forward() const { return direction == ScrollDirection::Horizontal ? -1.f : 1.f; }
  RectTransform& Content() const { return *scrollView->content; }
  // From 0 at the first page to 1 at the last.
  void ScrollTo(float share);

  void UpdateLayout();
  // False when not even one item fits.
  bool UpdateListItemsSize();
  void UpdateListItemPositions();
  void PadLastPage(int itemCount);
  void MeasurePages(int pages);
  void Glide();
  void JumpFromDragStart(int pages);
  void PageChanged(int page);
  void UpdateScrollbar(bool linkSteps);

  Ref<ScrollView> scrollView;
  std::vector<Vec3> pageAnchorPositions;  // the content's local position on each page
  std::vector<Ref<SceneObject>> dummy;    // invisible items that fill the last page
  Vec2 cachedContentSize{-1.f};
  float pageSize = 0.f;
  float scrollRange = 0.f;
  int startingPage = 0;  // the page last reported

  bool lerp = false;
  Vec3 lerpTarget{0.f};

  Vec2 positionOnDragStart{0.f};
  int pageOnDragStart = 0;
  int fastSwipeCounter = 0;  // frames since the drag began
  bool isDragging = false;
};

}  // namespace lf
