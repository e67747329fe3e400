/*
 * Shows one tutorial step. The step controller times it: Begin activates the object and schedules
 * the opening and the moment its button accepts presses, and Close cancels whatever is pending.
 * The spotlight asks findTarget for the control every late frame, and while a tap would really
 * land on it, places the hole, hand and bubble around it and fades in. Otherwise it fades out, and
 * once its patience ends on a still screen it lets touches through to the page beneath.
 */
#include "app/tutorial/UI_TutorialStepController.h"

#include <algorithm>
#include <optional>

#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "engine/reflect/Type.h"
#include "engine/render/ParticleSystem.h"
#include "engine/text/Localization.h"
#include "engine/text/Text.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/input/UiInput.h"
#include "engine/ui/layout/LayoutElement.h"
#include "view/ViewController.h"

namespace lf {
namespace {

const RegisterTypes<UI_TutorialStepController, UI_TutorialSpotlight> registered;

// Longer than a list takes to scroll the control into view.
constexpr float kPatienceSeconds = 1.f;
constexpr float kSpotlightFadeSeconds = 0.15f;
// So that a double tap does not answer two steps.
constexpr float kLeastSecondsBeforePress = 0.5f;
constexpr float kFadeInSeconds = 1.3f;

// In the spotlight's units. The dark ring drawn around the control, and the room that the pointing hand takes beside
// it, bob included; it sits a little over the control's edge.
constexpr float kHoleMargin = 28.f;
constexpr float kHandHalfWidth = 125.f;
constexpr float kHandReach = 190.f;
constexpr float kHandOverlap = 60.f;
constexpr float kHandAngleAbove = 160.f;
constexpr float kHandAngleBelow = 20.f;
// The goddess's face stands out of the bubble's top and bottom.
constexpr float kFaceHeight = 200.f;
constexpr float kBubbleGap = 16.f;
constexpr float kBubbleStep = 20.f;

float OverlapArea(const Rect& a, const Rect& b) {
  const Rect common = a.Intersection(b);
  return common.IsEmpty() ? 0.f : common.size.x * common.size.y;
}

// An area shared by several of the others counts once for each, so the sum serves to compare
// places rather than as a true area.
float OverlapArea(const Rect& rect, const std::vector<Rect>& others) {
  float area = 0.f;
  for (const Rect& other : others) area += OverlapArea(rect, other);
  return area;
}

// Touching edges still count as inside.
bool IsInside(const Rect& inner, const Rect& outer) {
  return inner.min.x >= outer.min.x && inner.min.y >= outer.min.y && inner.Max().x <= outer.Max().x &&
         inner.Max().y <= outer.Max().y;
}

// For a hole from y 100 to 200, the hand takes 140 to 390 above or -90 to 160 below, always 250
// wide and centred on the hole.
Rect HandRect(const Rect& hole, bool isAbove) {
  const float x = hole.Center().x;
  return isAbove ? Rect::FromMinMax({x - kHandHalfWidth, hole.Max().y - kHandOverlap},
                                    {x + kHandHalfWidth, hole.Max().y + kHandReach})
                 : Rect::FromMinMax({x - kHandHalfWidth, hole.min.y - kHandReach},
                                    {x + kHandHalfWidth, hole.min.y + kHandOverlap});
}

// Below the nearest parent of `from` that holds the path.
SceneObject* FindBeside(const SceneObject& from, std::string_view path) {
  for (SceneObject* above = from.Parent(); above; above = above->Parent()) {
    if (SceneObject* found = above->Find(path)) return found;
  }
  return nullptr;
}

}  // namespace

void UI_TutorialSpotlight::Describe(Type<UI_TutorialSpotlight>& t) {
  using Self = UI_TutorialSpotlight;
  t.Field("group", &Self::group)
      .Field("spot", &Self::spot)
      .Field("speaker", &Self::speaker)
      .Field("bubble", &Self::bubble)
      .Field("keepClear", &Self::keepClear);
}

// Starts unseen but already blocking, so that no tap slips through to the page before the control
// is found.
void UI_TutorialSpotlight::OnEnabled() {
  secondsOutOfReach = 0.f;
  group->alpha = 0.f;
  group->blocksRaycasts = true;
  group->SetInteractable(false);
}

void UI_TutorialSpotlight::OnLateFrame() {
  const bool isInReach = Follow();
  if (isInReach) {
    secondsOutOfReach = 0.f;
  } else if (ViewController::Instance().IsStill()) {
    // Only still views use up the patience, so a long page transition costs none. Unscaled time
    // keeps it counting however the game's time is scaled.
    secondsOutOfReach += Time::UnscaledDelta();
  }
  group->SetInteractable(isInReach);
  // With a control to wait for, touches stay blocked for up to a second out of reach. A step
  // without one lets them through from the first still frame that counts.
  group->blocksRaycasts = findTarget ? secondsOutOfReach < kPatienceSeconds : secondsOutOfReach == 0.f;
  // At 0.03 seconds a frame, alpha moves by 0.2, so a full fade takes five frames.
  group->alpha = Clamp01(group->alpha + (isInReach ? 1.f : -1.f) * Time::UnscaledDelta() / kSpotlightFadeSeconds);
}

bool UI_TutorialSpotlight::Follow() {
  const ViewController& pages = ViewController::Instance();
  // Without a control, only an overlay page puts the step out of reach.
  if (!findTarget) return pages.OverlayPages().empty();
  const Button* target = findTarget();
  // A control that is missing, moving with its page or covered by something else counts as out of
  // reach, and the spotlight keeps its last place.
  if (!target || pages.IsPageTransition() || !CanBeTapped(*target)) return false;
  MoveTo(*target);
  return true;
}

bool UI_TutorialSpotlight::CanBeTapped(const Button& target) const {
  // The spotlight lies over the control and would be hit itself, so it stops blocking for this one
  // test and then gets its former state back.
  const bool blocked = std::exchange(group->blocksRaycasts, false);
  const SceneObject* hit = UiInput::ClickTargetAt(target.GetRect().WorldBounds().Center());
  group->blocksRaycasts = blocked;
  return hit == &target.Object();
}

Rect UI_TutorialSpotlight::ToLocal(const Rect& screenBounds) const {
  return Rect::FromMinMax(ScreenToLocal(GetRect(), screenBounds.min), ScreenToLocal(GetRect(), screenBounds.Max()));
}

std::vector<Rect> UI_TutorialSpotlight::ExplainedBounds() const {
  const Button* target = findTarget ? findTarget() : nullptr;
  return target ? ExplainedBounds(*target) : std::vector<Rect>{};
}

// The paths in keepClear are looked up around the control. One that is absent, inactive or without
// a rectangle is skipped, so a single list can serve several layouts.
std::vector<Rect> UI_TutorialSpotlight::ExplainedBounds(const Button& target) const {
  std::vector<Rect> bounds;
  for (const std::string& path : keepClear) {
    const SceneObject* explained = FindBeside(target.Object(), path);
    if (explained && explained->IsActive() && explained->FindRect())
      bounds.push_back(explained->GetRect().WorldBounds());
  }
  return bounds;
}

// The hand goes to the side of the control where it hides nothing that the step explains, above if both will do.
// The bubble goes to the nearest height at which it covers neither the control, nor the hand, nor what is explained.
void UI_TutorialSpotlight::MoveTo(const Button& target) {
  const Rect local = ToLocal(target.GetRect().WorldBounds());
  spot->SetAnchoredPosition(local.Center());
  spot->SetSize(local.size);

  std::vector<Rect> explained;
  for (const Rect& bounds : ExplainedBounds(target)) explained.push_back(ToLocal(bounds));
  const Rect screen = GetRect().LocalRect();
  // Grows by 28 on every side: a control 100 wide gets a hole 156 wide.
  const Rect hole = {local.min - kHoleMargin, local.size + 2.f * kHoleMargin};
  const auto handCost = [&](bool isAbove) {
    const Rect hand = HandRect(hole, isAbove);
    // A hand that leaves the screen, even in part, is charged its whole area, 250 by 250 or 62500,
    // on top of what it hides.
    return OverlapArea(hand, explained) + (IsInside(hand, screen) ? 0.f : hand.size.x * hand.size.y);
  };
  // Equal costs put the hand above.
  const bool isHandAbove = handCost(true) <= handCost(false);
  if (SceneObject* arm = spot->Object().Find("Hole/Arm")) {
    const Vec2 anchor = {0.5f, isHandAbove ? 1.f : 0.f};
    arm->GetRect().SetAnchors(anchor, anchor);
    // The hand leans away from the nearer side of the screen.
    const float lean = local.Center().x > 0.f ? -1.f : 1.f;
    arm->GetRect().SetLocalAngle(lean * (isHandAbove ? kHandAngleAbove : kHandAngleBelow));
  }

  std::vector<Rect> avoid = explained;
  avoid.push_back(hole);
  avoid.push_back(HandRect(hole, isHandAbove));
  // A short text still reserves the height of the face.
  const Vec2 bubbleSize = {speaker->Size().x, std::max(bubble->Size().y, kFaceHeight)};
  // A control in the lower half tries the bubble above it first, one in the upper half below it.
  const float towardsMiddle = local.Center().y < 0.f ? 1.f : -1.f;
  std::optional<float> nearest;
  // Where nothing is free, what covers least; with no room on the screen at all, beside the control.
  std::optional<std::pair<float, float>> leastCovering;
  float fallback = 0.f;
  for (const float direction : {towardsMiddle, -towardsMiddle}) {
    const bool isHandThisSide = (direction > 0.f) == isHandAbove;
    const float edge = direction > 0.f ? hole.Max().y : hole.min.y;
    // The centre of the first place tried. Upwards from a hole ending at 200, with a bubble 200
    // high, that is 200 + 16 + 100 = 316, or 506 when the hand is on that side too.
    const float start = edge + direction * ((isHandThisSide ? kHandReach : 0.f) + kBubbleGap + 0.5f * bubbleSize.y);
    if (direction == towardsMiddle) fallback = start;
    // Moves away from the control in steps of 20 until a place is free or leaves the screen; the
    // continue below still takes the step.
    for (float y = start;; y += direction * kBubbleStep) {
      const Rect place = Rect::FromCenter({0.f, y}, bubbleSize);
      if (!IsInside(place, screen)) break;
      const float covered = OverlapArea(place, avoid);
      if (covered > 0.f) {
        if (!leastCovering || covered < leastCovering->second) leastCovering = {y, covered};
        continue;
      }
      // The first free place is the nearest in its direction. The strict comparison leaves a tie
      // to the side towards the middle, which was tried first.
      if (!nearest || std::abs(y - local.Center().y) < std::abs(*nearest - local.Center().y)) nearest = y;
      break;
    }
  }
  speaker->SetAnchoredPosition({0.f, nearest.value_or(leastCovering ? leastCovering->first : fallback)});
}

void UI_TutorialStepController::Describe(Type<UI_TutorialStepController>& t) {
  using Self = UI_TutorialStepController;
  t.Field("nextStepId", &Self::nextStepId)
      .Field("completeFlag", &Self::completeFlag)
      .Field("btnNext", &Self::btnNext)
      .Field("spotlight", &Self::spotlight)
      .Field("canvasgroup", &Self::canvasgroup)
      .Field("speakerAnimator", &Self::speakerAnimator)
      .Field("speakerText", &Self::speakerText)
      .Field("sizeFitter", &Self::sizeFitter)
      .Field("openParticle", &Self::openParticle)
      .Field("openParticleDelayTime", &Self::openParticleDelayTime)
      .Field("openDelayTime", &Self::openDelayTime)
      .Method("AlignLeft", &Self::AlignLeft)
      .Method("AlignCenter", &Self::AlignCenter)
      .Method("AlignRight", &Self::AlignRight);
}

std::string UI_TutorialStepController::speakerTextContent() const {
  // Step T101S02 reads the entry Tutorial/T101S02; when it yields no text, the step shows no
  // speaker.
  return Localization::Translate("Tutorial/" + id());
}

void UI_TutorialStepController::Begin() {
  btnNext->SetInteractable(false);
  Object().SetActive(true);
  // Decided once here, so that Open and Close agree on whether there is a speaker to animate.
  showSpeaker = !speakerTextContent().empty();
  KillTweens(canvasgroup);
  canvasgroup->alpha = 0.f;

  // A sequence left from an earlier Begin would open the step or enable its button too early.
  opening.Kill();
  opening = Sequence(this);
  opening.InsertCallback(openDelayTime, {this, [this] { Open(); }});
  // An opening delay of 0.2 enables the button at 0.5 seconds, a delay of 0.8 at 0.8, so never
  // before the step opens.
  opening.InsertCallback(std::max(openDelayTime, kLeastSecondsBeforePress),
                         {this, [this] { btnNext->SetInteractable(true); }});
  if (openParticle) opening.InsertCallback(openParticleDelayTime, {this, [this] { openParticle->Play(); }});
}

void UI_TutorialStepController::Open() {
  isShowing = true;
  KillTweens(canvasgroup);
  // Always from zero, because the controller also calls Open on a step that is already showing, to
  // invite another press.
  TweenAlpha(canvasgroup, 1.f, kFadeInSeconds).From(0.f);
  speakerAnimator->Object().SetActive(showSpeaker);
  if (!showSpeaker) return;
  // The fitter is off while the text changes and the entry animation starts; FitBubbleSoon turns
  // it on a thirtieth of a second later.
  sizeFitter->SetEnabled(false);
  speakerText->SetText(speakerTextContent());
  speakerAnimator->Play("In");
  StartRoutine(FitBubbleSoon());
}

Routine UI_TutorialStepController::FitBubbleSoon() {
  co_await Seconds(1.f / 30.f);
  sizeFitter->SetEnabled(true);
}

void UI_TutorialStepController::Close() {
  // Otherwise a pending callback could reopen a step closed during its delay.
  opening.Kill();
  isShowing = false;
  btnNext->SetInteractable(false);
  // Comes before the object is deactivated below.
  if (showSpeaker) speakerAnimator->SetTrigger("Out");
  Object().SetActive(false);
}

// With x at 0 the bubble's left edge is tied to its parent's left edge, at 0.5 the middles, at 1
// the right edges. The pivot sits at the bottom, so longer text makes the bubble grow upwards.
void UI_TutorialStepController::Align(float x) {
  RectTransform& bubble = speakerText->Object().Parent()->GetRect();
  bubble.SetAnchors({x, 0.f}, {x, 0.f});
  bubble.SetPivot({x, 0.f});
}

}  // namespace lf
