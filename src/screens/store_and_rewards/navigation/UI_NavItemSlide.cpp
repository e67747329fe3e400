/*
 * Follows the pointer each frame and locks a drag to one axis once it is long enough. A sideways
 * drag pulls the current page, the highlight and the side hint along in proportion to Ratio(). On
 * release it either asks the navigation bar for the neighbouring tab or lets everything spring
 * back. The bar answers a successful request through MoveItem, which slides the two pages. Input
 * to the buttons is off for as long as the lock is X, and EndDrag turns it on again.
 */
#include "screens/store_and_rewards/navigation/UI_NavItemSlide.h"

#include <algorithm>

#include "engine/app/Input.h"
#include "engine/app/Screen.h"
#include "engine/reflect/Type.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/input/UiInput.h"
#include "screens/store_and_rewards/navigation/UI_NavigationBar.h"
#include "screens/store_and_rewards/navigation/UI_PageSlideHint.h"
#include "view/ViewController.h"

namespace lf {
namespace {

const RegisterTypes<UI_NavItemSlide, UI_NavSlideDetecter> registered;

// A drag that is steeper than this is no swipe.
constexpr float lockAngle = 20.f * kDegToRad;
constexpr float kHighlightPreview = 20.f;

float GapInPixels(float gap) { return gap * 9.f / 16.f * static_cast<float>(Screen::Height()); }

float Swing(Ease ease, float reach, float ratio) { return Sign(ratio) * reach * Eased(ease, std::abs(ratio)); }

void SetX(RectTransform& rect, float x) { rect.SetAnchoredPosition({x, rect.AnchoredPosition().y}); }

}  // namespace

bool UI_NavSlideDetecter::IsInside() const { return ContainsScreenPoint(GetRect(), Input::PointerPosition()); }

void UI_NavSlideDetecter::OnEnabled() {
  if (UI_NavItemSlide* slide = UI_NavItemSlide::Existing()) slide->RegisterDetecter(*this);
}

void UI_NavSlideDetecter::OnDisabled() {
  if (UI_NavItemSlide* slide = UI_NavItemSlide::Existing()) slide->UnRegisterDetecter(*this);
}

void UI_NavItemSlide::Describe(Type<UI_NavItemSlide>& t) {
  using Self = UI_NavItemSlide;
  t.Field("slideItems", &Self::slideItems)
      .Field("duration", &Self::duration)
      .Field("navItemSlideOffset", &Self::navItemSlideOffset)
      .Field("startTransitionGap", &Self::startTransitionGap)
      .Field("transitionGap", &Self::transitionGap);
}

void UI_NavItemSlide::RegisterDetecter(UI_NavSlideDetecter& detecter) { detecters.emplace_back(&detecter); }

void UI_NavItemSlide::UnRegisterDetecter(UI_NavSlideDetecter& detecter) { std::erase(detecters, &detecter); }

bool UI_NavItemSlide::IsPointerInDetecter() const {
  // Elements that wait in the pool are active, but on no canvas.
  return std::ranges::any_of(detecters, [this](const Ref<UI_NavSlideDetecter>& detecter) {
    // Areas that lie outside this object's parent in the scene tree do not block a swipe here.
    return detecter && detecter->Object().IsBelow(*Object().Parent()) && detecter->IsInside();
  });
}

bool UI_NavItemSlide::CanSwipe() const {
  // navigationBar is null until the bar has been created, so it is tested before it is used.
  return isNavItemSlideActive && allowDrag && navigationBar && navigationBar->Object().IsActive() &&
         UI_NavigationBar::IsOnBareTabPage() && !ViewController::Instance().IsOverPageLive(ViewPages::Loading);
}

void UI_NavItemSlide::OnFrame() {
  if (!isDraging && !Input::WasPointerPressed()) return;
  if (!CanSwipe()) return CancelDrag();
  // A press that begins in such an area never sets isDraging, so moving out of it later starts no
  // swipe. A drag that wanders in from outside is held at its last delta, and is cancelled if the
  // pointer is let go there.
  if (IsPointerInDetecter()) {
    if (!Input::IsPointerHeld()) CancelDrag();
    return;
  }
  if (Input::WasPointerPressed()) {
    isDraging = true;
    startPos = Input::PointerPosition();
  }
  FollowPointer();
  if (!Input::IsPointerHeld()) Release();
}

void UI_NavItemSlide::FollowPointer() {
  delta = Input::PointerPosition() - startPos;
  // The axis is chosen once per drag. On a screen 1920 high the gap is 0.05 * 1080 = 54 pixels: a
  // drag of (60, 10) gives 60 / 60.8 = 0.99, above cos 20° = 0.94, and locks X; (60, 30) gives
  // 0.89 and locks Y. The length test also keeps the division away from zero.
  if (lockType == LockType::None && Length(delta) > GapInPixels(startTransitionGap)) {
    lockType = std::cos(lockAngle) > std::abs(delta.x) / Length(delta) ? LockType::Y : LockType::X;
    // The buttons under the finger must not take a swipe for a tap.
    if (lockType == LockType::X) UiInput::SetEnabled(false);
  }
  // The sign is turned because dragging to the right leads to the tab on the left.
  navigationBar->previewAmount = -Swing(Ease::OutCirc, kHighlightPreview, Ratio());
}

void UI_NavItemSlide::Release() {
  // Read before EndDrag, which clears the lock and delta and would make this 0.
  const float distance = ClampedDelta();
  if (std::abs(distance) <= GapInPixels(transitionGap)) return CancelDrag();
  EndDrag();
  if (distance > 0.f)
    navigationBar->MoveToPerious();
  else
    navigationBar->MoveToNext();
}

void UI_NavItemSlide::CancelDrag() {
  // Must come before EndDrag, which resets the lock tested here. Without an X lock nothing has
  // been moved, so there is nothing to return.
  if (lockType == LockType::X && navigationBar) TweenBack();
  EndDrag();
}

void UI_NavItemSlide::EndDrag() {
  if (lockType == LockType::X) UiInput::SetEnabled(true);
  lockType = LockType::None;
  isDraging = false;
  startPos = delta = Vec2(0.f);
  if (navigationBar) navigationBar->previewAmount = 0.f;
}

float UI_NavItemSlide::Ratio() const {
  const float distance = ClampedDelta();
  // With gaps of 54 and 216 pixels, a drag of -135 gives -(135 - 54) / (216 - 54) = -0.5.
  return Sign(distance) * InverseLerp(GapInPixels(startTransitionGap), GapInPixels(transitionGap), std::abs(distance));
}

void UI_NavItemSlide::OnLateFrame() {
  if (lockType != LockType::X) return;
  const float ratio = Ratio();
  SetX(*slideItems.at(lastIndex), Swing(Ease::OutCubic, navItemSlideOffset, ratio));
  const bool leadsNowhere = navigationBar->AvailableNeighbour(ratio > 0.f ? -1 : 1) == navigationBar->CurrentIndex();
  UI_PageSlideHint& hint = *navigationBar->ui_PageSlideHint;
  // Set before ShowRatio, which picks its colours and arrows by this state.
  hint.slideState = leadsNowhere ? UI_PageSlideHint::SlideState::NotAvaliable : UI_PageSlideHint::SlideState::Normal;
  hint.ShowRatio(ratio);
}

void UI_NavItemSlide::MoveItem(int target) {
  if (target == lastIndex) return;
  sequence.Kill();
  // The killed sequence never reaches its OnComplete, so pages it left half-way are put back here.
  CenterItems();
  // Going from tab 2 to 3 at a width of 1080, page 3 starts at 1080 while page 2 leaves for -1080.
  const float ahead = GetRect().Size().x * (target > lastIndex ? 1.f : -1.f);
  SetX(*slideItems.at(target), ahead);
  sequence = Sequence(this)
                 .Append(TweenAnchoredX(slideItems.at(lastIndex), -ahead, duration))
                 .Join(TweenAnchoredX(slideItems.at(target), 0.f, duration));
  // The page that slid out has left by then, and its layer must be in place for a request that passes the bar by.
  sequence.OnComplete({this, [this] { CenterItems(); }});
  // Changed last, since the tweens above still need the index of the page that leaves.
  lastIndex = target;
}

void UI_NavItemSlide::CenterItems() {
  for (const Ref<RectTransform>& item : slideItems) SetX(*item, 0.f);
}

void UI_NavItemSlide::TweenBack() {
  UI_PageSlideHint& hint = *navigationBar->ui_PageSlideHint;
  hint.TweenBack();
  // Takes the hint's duration so that page and hint come to rest together.
  TweenAnchoredX(slideItems.at(lastIndex), 0.f, hint.tweenBackDuration).SetEase(Ease::OutBack);
}

}  // namespace lf
