#include "view/kit/scrolling/UI_ScrollSnap.h"

#include "engine/core/Time.h"
#include "engine/reflect/Type.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/layout/LayoutGroup.h"

namespace lf {
namespace {

const RegisterTypes<UI_ScrollSnap> registered;

constexpr int kFastSwipeFrames = 10;
constexpr float kGlideRate = 7.5f;
constexpr float kArrivedDistance = 0.001f;
constexpr float kReportDistance = 10.f;

}  // namespace

void UI_ScrollSnap::Describe(Type<UI_ScrollSnap>& t) {
  using Self = UI_ScrollSnap;
  t.Field("direction", &Self::direction)
      .Field("NextButton", &Self::NextButton)
      .Field("PrevButton", &Self::PrevButton)
      .Field("LinkScrolbarSteps", &Self::LinkScrolbarSteps)
      .Field("LinkScrolrectScrollSensitivity", &Self::LinkScrolrectScrollSensitivity)
      .Field("UseFastSwipe", &Self::UseFastSwipe)
      .Field("FastSwipeThreshold", &Self::FastSwipeThreshold)
      .Field("onPageChange", &Self::onPageChange)
      .Method("NextScreen", &Self::NextScreen)
      .Method("PreviousScreen", &Self::PreviousScreen)
      .Method("ChangePage", &Self::ChangePage);
}

void UI_ScrollSnap::OnStarted() {
  scrollView = &Object().RequireComponent<ScrollView>();
  UpdateLayout();
  if (NextButton) NextButton->onClick.Add(this, [this] { NextScreen(); });
  if (PrevButton) PrevButton->onClick.Add(this, [this] { PreviousScreen(); });
}

void UI_ScrollSnap::OnLateFrame() {
  UpdateLayout();
  if (lerp && PageCount() > 0) Glide();
  if (isDragging) ++fastSwipeCounter;
}

void UI_ScrollSnap::UpdateLayout() {
  if (!scrollView) return;
  if (UpdateListItemsSize()) {
    if (Content().Size() != cachedContentSize) UpdateListItemPositions();
  } else {
    pageAnchorPositions.clear();
    cachedContentSize = Vec2(-1.f);
  }
}

bool UI_ScrollSnap::UpdateListItemsSize() {
  SceneObject& list = Content().Object();
  if (list.ChildCount() == 0) return false;
  const float itemSize = list.Child(0)->GetRect().Size()[Axis()];
  const float viewportSize = scrollView->Viewport().Size()[Axis()];
  ItemsVisibleAtOnce = itemSize > 0.f ? TruncateToInt(viewportSize / itemSize) : 0;
  if (ItemsVisibleAtOnce < 1) return false;

  const auto count = static_cast<float>(ItemsVisibleAtOnce);
  const float spacing = (viewportSize - count * itemSize) / std::max(count - 1.f, 1.f);
  pageSize = count * itemSize + count * spacing;
  if (LinkScrolrectScrollSensitivity) scrollView->scrollSensitivity = itemSize;
  if (Axis() == kAxisX) {
    list.GetOrAddComponent<HorizontalLayout>()->spacing = spacing;
  } else {
    list.GetOrAddComponent<VerticalLayout>()->spacing = spacing;
  }
  return true;
}

void UI_ScrollSnap::UpdateListItemPositions() {
  for (const Ref<SceneObject>& placeholder : dummy) placeholder->SetActive(false);
  const std::vector<SceneObject*> children = Content().Object().Children();
  const auto itemCount = static_cast<int>(std::ranges::count_if(children, &SceneObject::IsActive));
  PadLastPage(itemCount);
  Layout::RebuildNow(Content().Object());
  cachedContentSize = Content().Size();

  pageAnchorPositions.clear();
  if (itemCount == 0) return;
  const int pages = (itemCount + ItemsVisibleAtOnce - 1) / ItemsVisibleAtOnce;
  MeasurePages(pages);
  UpdateScrollbar(LinkScrolbarSteps);
  startingPage = std::min(startingPage, pages - 1);
  ScrollTo(InverseLerp(0.f, static_cast<float>(pages - 1), static_cast<float>(startingPage)));
  lerpTarget = pageAnchorPositions[startingPage];
  PageChanged(CurrentPage());
}

// There are always a page's worth of placeholders once one was needed; those that the last page lacks are switched on.
void UI_ScrollSnap::PadLastPage(int itemCount) {
  const int onLastPage = itemCount % ItemsVisibleAtOnce;
  if (onLastPage == 0) return;
  SceneObject& list = Content().Object();
  const Vec2 itemSize = list.Child(0)->GetRect().Size();
  while (std::ssize(dummy) < ItemsVisibleAtOnce) {
    SceneObject& placeholder = *dummy.emplace_back(SceneObject::CreateWithRect("dummy", &list));
    placeholder.SetActive(false);
    placeholder.GetRect().SetSize(itemSize);
  }
  for (int i = 0; i < ItemsVisibleAtOnce - onLastPage; ++i) {
    dummy[i]->GetRect().SetSize(itemSize);
    dummy[i]->SetActive(true);
    dummy[i]->SetAsLastSibling();
  }
}

void UI_ScrollSnap::MeasurePages(int pages) {
  ScrollTo(1.f);
  const float end = Content().LocalPosition()[Axis()];
  ScrollTo(0.f);
  Vec3 anchor = Content().LocalPosition();
  const float start = anchor[Axis()];
  scrollRange = (end - start) * Forward();
  for (int page = 0; page < pages; ++page) {
    anchor[Axis()] = start + Forward() * pageSize * static_cast<float>(page);
    pageAnchorPositions.push_back(anchor);
  }
}

void UI_ScrollSnap::ScrollTo(float share) {
  if (Axis() == kAxisX) {
    scrollView->SetHorizontalPosition(share);
  } else {
    scrollView->SetVerticalPosition(1.f - share);
  }
}

int UI_ScrollSnap::CurrentPage() const {
  if (PageCount() == 0) return 0;
  const float travelled = (Content().LocalPosition() - pageAnchorPositions.front())[Axis()] * Forward();
  return Clamp(RoundToInt(Clamp(travelled, 0.f, scrollRange) / pageSize), 0, PageCount() - 1);
}

void UI_ScrollSnap::Glide() {
  // The view's own momentum would pull against the glide.
  scrollView->StopMovement();
  const Vec3 from = Content().LocalPosition();
  const Vec3 next = Lerp(from, lerpTarget, Time::Delta() * kGlideRate);
  const float left = Distance(next, lerpTarget);
  // Far along the list a float cannot take the last small steps.
  const bool isStuck = next == from && Time::Delta() > 0.f;
  lerp = left >= kArrivedDistance && !isStuck;
  Content().SetLocalPosition(lerp ? next : lerpTarget);
  UpdateScrollbar(!lerp && LinkScrolbarSteps);
  if (left < kReportDistance) PageChanged(CurrentPage());
}

void UI_ScrollSnap::ChangePage(int page) {
  if (page < 0 || page >= PageCount()) return;
  lerp = true;
  lerpTarget = pageAnchorPositions[page];
  PageChanged(page);
}

void UI_ScrollSnap::NextScreen() {
  UpdateLayout();
  ChangePage(CurrentPage() + 1);
}

void UI_ScrollSnap::PreviousScreen() {
  UpdateLayout();
  ChangePage(CurrentPage() - 1);
}

void UI_ScrollSnap::JumpFromDragStart(int pages) {
  const int page = Clamp(pageOnDragStart + pages, 0, PageCount() - 1);
  if (page != pageOnDragStart) ChangePage(page);
}

void UI_ScrollSnap::OnBeginDrag(const PointerEvent& event) {
  UpdateScrollbar(false);
  fastSwipeCounter = 0;
  isDragging = true;
  positionOnDragStart = event.position;
  pageOnDragStart = CurrentPage();
}

void UI_ScrollSnap::OnDrag(const PointerEvent&) { lerp = false; }

void UI_ScrollSnap::OnEndDrag(const PointerEvent& event) {
  isDragging = false;
  if (PageCount() == 0) return;
  const float forward = (event.position - positionOnDragStart)[Axis()] * Forward();
  const int pages = TruncateToInt(forward / static_cast<float>(std::max(FastSwipeThreshold, 1)));
  if (UseFastSwipe && pages != 0 && fastSwipeCounter <= kFastSwipeFrames) return JumpFromDragStart(pages);
  lerp = true;
  lerpTarget = pageAnchorPositions[CurrentPage()];
}

void UI_ScrollSnap::PageChanged(int page) {
  startingPage = page;
  if (NextButton) NextButton->SetInteractable(page < PageCount() - 1);
  if (PrevButton) PrevButton->SetInteractable(page > 0);
  onPageChange.Invoke(page);
}

void UI_ScrollSnap::UpdateScrollbar(bool linkSteps) {
  const Ref<Scrollbar>& bar = Axis() == kAxisX ? scrollView->horizontalScrollbar : scrollView->verticalScrollbar;
  if (bar) bar->numberOfSteps = linkSteps ? PageCount() : 0;
}

}  // namespace lf
