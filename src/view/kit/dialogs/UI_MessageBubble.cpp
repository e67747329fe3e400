/*
 * Shows one shared bubble at the upper or lower edge of a target and hides it after a time. Show
 * stores the request and replays the overlay page; the element's show handler places the bubble
 * and fades it in, and the callback given to the page starts the countdown to Hide. A page change
 * or another overlay's leaving hides it sooner.
 */
#include "view/kit/dialogs/UI_MessageBubble.h"

#include "engine/app/Screen.h"
#include "engine/reflect/Type.h"
#include "engine/text/Text.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/graphics/MeshEffects.h"
#include "engine/ui/layout/Layout.h"
#include "foundation/time/GlobalTimer.h"
#include "view/Overlays.h"
#include "view/ViewController.h"

namespace lf {
namespace {

const RegisterTypes<UI_MessageBubble> registered;

constexpr float kFadeOutSeconds = 0.2f;
constexpr float kPointerOverlap = 9.f;
constexpr float kBodyGap = 32.f;

}  // namespace

void UI_MessageBubble::Describe(Type<UI_MessageBubble>& t) {
  using Self = UI_MessageBubble;
  t.Field("bubbleObject", &Self::bubbleObject)
      .Field("triObject", &Self::triObject)
      .Field("flippable", &Self::flippable)
      .Field("textLabel", &Self::textLabel)
      .Field("canvasGroup", &Self::canvasGroup);
}

void UI_MessageBubble::OnCreated() {
  auto& element = Object().RequireComponent<ViewElement>();
  element.OnShowHandle.Add(this, [this](const Callback<>&) { OnShow(); });
  // `finish` is handed to the fade-out, so it runs when the fade completes.
  element.OnLeaveHandle.Add(this, [this](const Callback<>& finish) { OnLeave(finish); });
}

void UI_MessageBubble::Init() {
  // Show checks this flag, so the listeners below are added only once.
  isInit = true;
  ViewController& pages = ViewController::Instance();
  pages.OnViewPageChange.Add(this, [](const auto&) { Hide(); });
  pages.OnOverlayPageLeave.Add(this, [](const ViewController::ViewPageEventArgs& leaving) {
    // The bubble's own leaving is left out, since Hide is what asks for it.
    if (leaving.currentViewPage->name != ViewPages::MessageBubble) Hide();
  });
}

void UI_MessageBubble::Show(const std::string& msg, const RectTransform& target, TriPosition triPosition, float yOffset,
                            float showDuration, float /*hideDuration*/, float keepDuration) {
  const Ref<UI_MessageBubble> bubble = ViewController::Instance().GetInjectionInstance<UI_MessageBubble>();
  if (!bubble->isInit) bubble->Init();
  const Rect bounds = target.WorldBounds();
  bubble->showTriPosition = triPosition;
  // Down is the way the pointer points: for a target from y 100 to 140, the bubble then stands on
  // 140, and otherwise hangs from 100.
  bubble->showPosition = {bounds.Center().x, triPosition == TriPosition::Down ? bounds.Max().y : bounds.min.y, 0.f};
  bubble->extraOffect = yOffset;
  bubble->showDuration = showDuration;
  bubble->keepDuration = keepDuration;
  bubble->message = msg;
  // Otherwise the previous message's countdown could hide this one early.
  bubble->hideRunner.Stop();
  Overlays::Replay(ViewPages::MessageBubble, {bubble, [bubble] { bubble->AutoHide(); }});
}

void UI_MessageBubble::Hide() {
  if (!ViewController::Instance().IsOverPageLive(ViewPages::MessageBubble)) return Log::Info("uimessagebubble return ");
  Overlays::Leave(ViewPages::MessageBubble);
}

Vec2 UI_MessageBubble::RectTransformToScreenSpace(const RectTransform& rect) {
  const Vec2 point = Vec2(rect.Position()) + rect.AnchoredPosition();
  // Measures y from the opposite edge: on a screen 1080 high, 200 becomes 880.
  return {point.x, Screen::Size().y - point.y};
}

void UI_MessageBubble::OnShow() {
  hideRunner.Stop();
  textLabel->SetText(message);
  RectTransform& rect = GetRect();
  rect.SetPosition(showPosition);
  // Added after the world position is set, so the offset counts in anchored units.
  rect.SetAnchoredPosition(rect.AnchoredPosition() + Vec2(0.f, extraOffect));
  PlaceBody();
  Reset();
  TweenScale(rect, 1.f, showDuration).SetEase(Ease::OutBack);
  TweenAlpha(canvasGroup, 1.f, showDuration);
}

void UI_MessageBubble::OnLeave(Callback<> OnComplete) {
  KillTweens(canvasGroup);
  TweenAlpha(canvasGroup, 0.f, kFadeOutSeconds).OnComplete(std::move(OnComplete));
}

void UI_MessageBubble::Reset() {
  // Tweens left from the previous message would overwrite the values set below.
  KillTweens(&GetRect());
  KillTweens(canvasGroup);
  GetRect().SetLocalScale(0.f);
  canvasGroup->alpha = 0.f;
}

void UI_MessageBubble::PlaceBody() {
  const bool isAbove = showTriPosition == TriPosition::Down;
  const float side = isAbove ? 1.f : -1.f;
  flippable->SetVertical(isAbove);
  triObject->SetAnchoredPosition({0.f, -side * kPointerOverlap});

  // The text has just changed, and the width read next must be that of the new message.
  Layout::RebuildNow(bubbleObject->Object());
  const float half = bubbleObject->Size().x / 2.f;
  // By the parent's scale, since the bubble's own is about to grow from nothing.
  const float toCentre = (Screen::Size().x / 2.f - showPosition.x) / GetRect().Parent()->Scale().x;
  // Far from the screen's centre the body slides towards it. With a half width of 150 and the
  // centre 400 to the left, x is -(150 - padding), which leaves the pointer `padding` inside the
  // body's right end.
  const float x = std::abs(toCentre) > half ? Sign(toCentre) * (half - padding) : 0.f;
  // The pivot is on the edge facing the target, so a taller text extends away from it.
  bubbleObject->SetPivot({0.5f, isAbove ? 0.f : 1.f});
  bubbleObject->SetAnchoredPosition({x, side * kBodyGap});
}

void UI_MessageBubble::AutoHide() {
  hideRunner.Stop();
  hideRunner = StartRoutine(HideLater());
}

Routine UI_MessageBubble::HideLater() {
  // A duration of zero or less hides the bubble without waiting a frame.
  for (float remaining = keepDuration; remaining > 0.f; remaining -= GlobalTimer::DeltaTime()) co_await NextFrame();
  Hide();
}

}  // namespace lf
