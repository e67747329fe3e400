/*
 * Drives one screen element through showing, moving to another page, leaving and returning to the
 * pool. ChangePage is the way in for a page change: it stops the element's earlier page and leave
 * routines and starts EnterPage or LeavePage, which wait out their delays and then call OnShow or
 * OnLeave. A leave ends in OnLeaveAnimationFinish, which hides, pools or destroys the element.
 * Since old routines and callbacks may still fire after the element is used again, useCount marks
 * each use, and late work compares it before acting.
 */
#include "view/elements/ViewElement.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "engine/reflect/Type.h"
#include "engine/ui/Graphic.h"
#include "foundation/easing/EaseUtility.h"
#include "view/ViewController.h"
#include "view/ViewSystemLog.h"
#include "view/elements/ViewElementPools.h"
#include "view/elements/ViewLayoutFixers.h"
#include "view/elements/ViewRuntimeOverride.h"

namespace lf {
namespace {

const RegisterTypes<ViewElement, NestedViewElement> registered;

// In seconds. It caps the wait in Leave, however long the clip or the group's children take.
constexpr float kLongestLeave = 2.f;
// An animated leave ends this much early, before the animator can move on to another state.
constexpr float kOutClipTrim = 0.05f;
// Played on leave when the animator lacks the configured out state.
constexpr char kDisableState[] = "Disable";

Routine Delay(float seconds) {
  // Zero or negative seconds finish without a suspension, so an undelayed step runs on at once.
  // With frames of 0.02 s, a delay of 0.05 s waits three frames.
  for (float elapsed = 0.f; elapsed < seconds;) {
    elapsed += Time::Delta();
    co_await NextFrame();
  }
}

// Null without a page controller or without a pool, so callers must test the result.
ViewElementRuntimePool* RuntimePool() {
  const ViewController* controller = ViewController::Existing();
  return controller ? controller->runtimePool.Get() : nullptr;
}

}  // namespace

void ViewElement::Describe(Type<ViewElement>& t) {
  // Remembers that content chose the transition itself, which keeps OnRead from replacing the
  // choice.
  const auto choose = [](ViewElement& element, TransitionType kind) {
    element.transition = kind;
    element.isTransitionChosen = true;
  };
  t.Field("IsUnique", &ViewElement::IsUnique)
      .Property("transition", &ViewElement::transition, choose)
      .Shorthand("transition")
      .Field("animatorTransitionType", &ViewElement::animatorTransitionType)
      .Field("AnimationStateName_In", &ViewElement::AnimationStateName_In)
      .Field("AnimationStateName_Out", &ViewElement::AnimationStateName_Out)
      .Field("isSkipOutAnimation", &ViewElement::isSkipOutAnimation)
      .Field("canvasInTime", &ViewElement::canvasInTime)
      .Field("canvasOutTime", &ViewElement::canvasOutTime)
      .Field("canvasInEase", &ViewElement::canvasInEase)
      .Field("canvasOutEase", &ViewElement::canvasOutEase)
      .Field("OnShowHandle", &ViewElement::OnShowHandle)
      .Field("OnLeaveHandle", &ViewElement::OnLeaveHandle)
      .Method("Reshow", &ViewElement::Reshow)
      .Method("OnShow", &ViewElement::OnShow);
}

void ViewElement::OnRead(const ContentNode&) {
  // Only an Animator on the element's own object counts here, whereas GetAnimator also looks
  // through the children. An element animated by a child must therefore write its transition out.
  if (!isTransitionChosen && !GetComponent<Animator>()) transition = TransitionType::ActiveSwitch;
}

void ViewElement::Setup() {
  const std::vector<IViewElementLifeCycle*> listeners = Object().GetComponents<IViewElementLifeCycle>();
  lifeCyclesObjects.assign(listeners.begin(), listeners.end());

  // The graphics of a group's child are looked after by the group's element.
  if (GetComponentInParent<ViewElementGroup>() != SelfViewElementGroup()) return;
  // An element with no group above it gets here too, since both lookups give null. For a group's
  // child the list stays empty, and the end of its leave touches no graphics.
  const std::vector<Graphic*> graphics = Object().GetComponentsInChildren<Graphic>();
  allGraphics.assign(graphics.begin(), graphics.end());
}

std::vector<Selectable*> ViewElement::GetSelectables() const { return Object().GetComponentsInChildren<Selectable>(); }

Animator* ViewElement::GetAnimator() const {
  // The search is repeated until it finds one. Callers test GetAnimator() first and then use the
  // animator field, which relies on this call having filled it.
  if (!animator) animator = GetComponentInChildren<Animator>();
  return animator.Get();
}

ViewElementGroup* ViewElement::SelfViewElementGroup() const { return GetComponent<ViewElementGroup>(); }

ViewRuntimeOverride& ViewElement::RuntimeOverride() { return *Object().GetOrAddComponent<ViewRuntimeOverride>(); }

void ViewElement::RegisterLifeCycleObject(IViewElementLifeCycle* listener) {
  // Registering twice has no effect, so a listener is not called twice for one event.
  if (std::ranges::count(lifeCyclesObjects, listener, &Ref<IViewElementLifeCycle>::Get) == 0) {
    lifeCyclesObjects.emplace_back(listener);
  }
}

void ViewElement::UnRegisterLifeCycleObject(IViewElementLifeCycle* listener) {
  std::erase(lifeCyclesObjects, listener);
}

void ViewElement::Raise(const std::function<void(IViewElementLifeCycle&)>& hook) {
  // The loop runs over a copy because a hook may register or unregister listeners, which would
  // invalidate iterators into the member. A listener added by a hook first hears the next event.
  for (const Ref<IViewElementLifeCycle>& listener : std::vector(lifeCyclesObjects)) {
    try {
      // The reference may have become null since registration. A hook that throws is logged, and
      // the remaining listeners are still called.
      if (listener) hook(*listener);
    } catch (const std::exception& error) {
      ViewSystemLog::LogError(error.what(), this);
    }
  }
}

void ViewElement::OnChangedPage() { Raise(&IViewElementLifeCycle::OnChangedPage); }

void ViewElement::ApplyOverrides(const ViewOverrideList& overrideDatas) {
  // The instance may still carry the changes of its last page, so they are taken back before the
  // new ones go on. ApplyEvent and ApplyNavigation belong after this call, because it clears
  // events and navigation.
  ViewRuntimeOverride& overrides = RuntimeOverride();
  overrides.ClearAllEvent();
  overrides.ResetToDefaultValues();
  overrides.RevertToLastNavigation();
  overrides.ApplyOverride(overrideDatas);
}

void ViewElement::ApplyEvent(const ViewEventList& eventDatas) { RuntimeOverride().SetEvent(eventDatas); }

void ViewElement::ApplyNavigation(const ViewNavigationList& navigationDatas) {
  RuntimeOverride().ApplyNavigation(navigationDatas);
}

ResumableTask ViewElement::Run(Routine routine) {
  if (ViewController* controller = ViewController::Existing()) {
    return controller->StartMicroRoutine(std::move(routine), this);
  }
  // Nothing steps an element once the page controller is gone, but what takes no time is still done.
  ResumableTask(std::move(routine), this).Resume(0.f);
  // The empty task makes a later Stop do nothing. A routine that had to wait has got no further
  // than its first suspension.
  return {};
}

void ViewElement::Stop(ResumableTask& routine) {
  ViewController* controller = ViewController::Existing();
  // The field is emptied as the task is handed over, so the same task is not stopped twice.
  if (routine && controller) controller->StopMicroRoutine(std::exchange(routine, {}));
}

void ViewElement::ChangePage(bool show, Ref<SceneObject> parent, float TweenTime, float delayIn, float delayOut,
                             bool ignoreTransition, bool reshowIfSamePage) {
  // The latest order wins: a pending delay or leave from an earlier page change must not hide the
  // element after this one has begun.
  Stop(changePageRoutine);
  Stop(leaveRoutine);
  Raise([show](IViewElementLifeCycle& listener) { listener.OnChangePage(show); });
  changePageRoutine = Run(show ? EnterPage(parent, TweenTime, delayIn, ignoreTransition, reshowIfSamePage)
                               : LeavePage(delayOut, ignoreTransition));
}

Routine ViewElement::LeavePage(float delayOut, bool ignoreTransition) {
  co_await Delay(delayOut);
  OnLeave(true, ignoreTransition);
}

Routine ViewElement::EnterPage(Ref<SceneObject> parent, float tweenTime, float delayIn, bool ignoreTransition,
                               bool reshow) {
  if (!parent) {
    ViewSystemLog::LogError(Object().name + " does not set the parent for next viewpage.");
    co_return;
  }
  // Only an element that is fully on screen can stay or glide. One whose leave is under way is
  // treated like a hidden one: it is placed anew and shown.
  if (isShowed && !isLeaveWorking) {
    // Already in the right place, so neither the delay nor the tween applies.
    if (parent == Object().Parent()) {
      if (reshow) OnShow();
      co_return;
    }
    // A tween time of 0.4 glides to the new parent without a new show; a negative one, such as -1,
    // goes on to leave and come back.
    if (tweenTime >= 0.f) co_return GlideTo(*parent, tweenTime);

    co_await Delay(delayIn);
    OnLeave(true, ignoreTransition);
    // OnLeaveAnimationFinish clears the flag. By then the element may be queued for the pool, and
    // PlaceUnder withdraws it again.
    co_await While([this] { return isLeaveWorking; });
    ViewSystemLog::LogWarning("Try to ReShow ", this);
  }
  PlaceUnder(*parent);
  co_await Delay(delayIn);
  OnShow();
}

void ViewElement::PlaceUnder(SceneObject& parent) {
  // Outdates what is left of the previous use: a leave that noted 4 now finds 5 and ends without
  // hiding the element.
  ++useCount;
  if (ViewElementRuntimePool* pool = RuntimePool()) pool->Withdraw(*this);
  // A copy that the pool has not switched off yet must not be seen during its delay.
  if (!isShowed) Object().SetActive(false);
  Object().SetParent(&parent, Keep::LocalPlacement);
  Object().SetAsLastSibling();
  // Whatever offset and scale the last use left are dropped, so the element sits at its parent's
  // anchor at full size.
  GetRect().SetAnchoredPosition3D(Vec3(0.f));
  GetRect().SetLocalScale(1.f);
}

void ViewElement::GlideTo(SceneObject& parent, float seconds) {
  // The parent changes first, because both eases below start from the position and scale that the
  // element has under the new parent.
  Object().SetParent(&parent);
  RectTransform& rect = GetRect();
  const auto fixMargins = [this] {
    if (ViewMarginFixer* fixer = GetComponent<ViewMarginFixer>()) fixer->ApplyModifyValue();
  };
  Run(EaseUtility::To(rect.AnchoredPosition3D(), Vec3(0.f), seconds, EaseStyle::QuadEaseOut,
                      {this, [&rect](Vec3 position) { rect.SetAnchoredPosition3D(position); }}, {this, fixMargins}));
  Run(EaseUtility::To(rect.LocalScale(), Vec3(1.f), seconds, EaseStyle::QuadEaseOut,
                      {this, [&rect](Vec3 scale) { rect.SetLocalScale(scale); }}));
}

void ViewElement::OnShow(bool manual) {
  Stop(leaveRoutine);
  // Raised here as well as in PlaceUnder, since a reshow under the same parent does not pass
  // through there.
  ++useCount;
  isShowed = true;
  Raise(&IViewElementLifeCycle::OnBeforeShow);
  Object().SetActive(true);

  ViewElementGroup* group = SelfViewElementGroup();
  // A group in manual mode is switched off again when a page shows it, and its children and
  // transition wait for a manual show. isShowed stays true and OnStartShow is still raised, so to
  // the page the element counts as shown.
  if (group && group->OnlyManualMode && !manual) {
    Object().SetActive(false);
  } else {
    if (group) group->OnShowChild();
    StartShowTransition();
  }
  Raise(&IViewElementLifeCycle::OnStartShow);
}

void ViewElement::StartShowTransition() {
  // An ActiveSwitch element needs no branch, as OnShow has already made it active.
  if (transition == TransitionType::Custom) {
    OnShowHandle.Invoke({});
  } else if (transition == TransitionType::CanvasGroupAlpha) {
    // The fade starts from the current alpha, so it is set to 0 first. The group is added here if
    // it is missing, because Fade only logs an error without one.
    Object().GetOrAddComponent<CanvasGroup>()->alpha = 0.f;
    Fade(1.f, canvasInTime, canvasInEase);
  } else if (transition == TransitionType::Animator && GetAnimator()) {
    animator->Play(AnimationStateName_In);
    animator->SetBool(ButtonAnimationBoolKey, true);
  }
}

void ViewElement::OnLeave(bool NeedPool, bool ignoreTransition) {
  Stop(leaveRoutine);
  // Kept in a member because OnLeaveAnimationFinish takes no arguments and can be reached from the
  // routine or from a custom transition's callback.
  needPool = NeedPool;
  leaveRoutine = Run(Leave(ignoreTransition));
}

Routine ViewElement::Leave(bool ignoreTransition) {
  // Noted before the wait, to be compared with the count after it.
  const int use = useCount;
  if (transition == TransitionType::Animator && GetAnimator()) animator->SetBool(ButtonAnimationBoolKey, false);
  isLeaveWorking = true;
  Raise(&IViewElementLifeCycle::OnBeforeLeave);
  // The children start to leave together with this element, and GetOutDuration below covers the
  // longer of the two.
  if (ViewElementGroup* group = SelfViewElementGroup()) group->OnLeaveChild(ignoreTransition);

  if (!ignoreTransition && Object().IsActiveSelf()) StartLeaveTransition();
  // Both ignoreTransition and isSkipOutAnimation drop the wait, but only the first also keeps the
  // transition from starting.
  if (!ignoreTransition && !isSkipOutAnimation) co_await Delay(GetOutDuration());

  // A routine that is stopped during the runner's pass takes one more step.
  if (use != useCount) co_return;
  Raise(&IViewElementLifeCycle::OnStartLeave);
  OnLeaveAnimationFinish();
}

void ViewElement::StartLeaveTransition() {
  if (transition == TransitionType::Custom) {
    OnLeaveHandle.Invoke(FinishOperation());
  } else if (transition == TransitionType::CanvasGroupAlpha) {
    Fade(0.f, canvasOutTime, canvasOutEase);
  } else if (transition == TransitionType::Animator && GetAnimator()) {
    // In trigger mode the out name is a trigger's name and is not looked up as a state. Otherwise
    // the named state is played, then the fallback; if neither exists, nothing plays.
    if (animatorTransitionType == AnimatorTransitionType::Trigger) {
      animator->SetTrigger(AnimationStateName_Out);
    } else if (animator->HasState(AnimationStateName_Out)) {
      animator->Play(AnimationStateName_Out);
    } else if (animator->HasState(kDisableState)) {
      animator->Play(kDisableState);
    }
  }
}

void ViewElement::Fade(float to, float seconds, EaseStyle ease) {
  CanvasGroup* group = GetComponent<CanvasGroup>();
  if (!group) return ViewSystemLog::LogError("No Canvas Group Found on this Object", this);
  // Two fades at once would both write the alpha. The new one starts where the old one stopped: a
  // leave that interrupts a show at 0.6 fades from 0.6 to 0 over the full out time.
  Stop(canvasGroupRoutine);
  canvasGroupRoutine =
      Run(EaseUtility::To(group->alpha, to, seconds, ease, {group, [group](float alpha) { group->alpha = alpha; }}));
}

Callback<> ViewElement::FinishOperation() {
  // The callback is good for the current use only. If the element has been placed or shown again
  // before it is called, the counts differ and it does nothing.
  return {this, [this, use = useCount] {
            if (use == useCount) OnLeaveAnimationFinish();
          }};
}

void ViewElement::OnLeaveAnimationFinish() {
  isShowed = false;
  isLeaveWorking = false;
  for (const Ref<Graphic>& graphic : allGraphics) {
    if (graphic) graphic->RemoveFromHitTests();
  }

  // An element that is not meant for the pool is just switched off and keeps its overrides.
  if (!needPool) {
    Object().SetActive(false);
  } else if (ViewElementRuntimePool* pool = RuntimePool()) {
    // From here on, ViewPageItem::HoldsInstance is false for the page that took this copy, unless
    // the element is unique.
    ++returnCount;
    pool->QueueViewElementToRecovery(*this);
    // The member is emptied before the call, so the callback runs for this return only and may set
    // a new one for the next.
    std::exchange(OnBeforeRecoveryToPool, {})();
    RuntimeOverride().ResetToDefaultValues();
  } else if (DestroyIfNoPool) {
    Destroy(&Object());
  }
}

// An empty result means that no length is known, which differs from a length of 0: GetOutDuration
// trims only a length that was found.
std::optional<float> ViewElement::TransitionLength(float fadeTime, const std::string& state) const {
  if (transition == TransitionType::CanvasGroupAlpha) return fadeTime;
  if (transition != TransitionType::Animator || !GetAnimator()) return std::nullopt;
  // An animated element lasts as long as its clip whose name holds "_In" (or "_Out"): "Box_In" serves a show that
  // plays "In". The clip of the state that is played wins over any other such clip.
  if (animator->HasState(state)) return animator->StateLength(state);
  // For the state "Out" this looks for "_Out" anywhere in the clip's name, and the first match in
  // the animator's order is taken.
  const std::string suffix = "_" + state;
  for (const Animator::ClipInfo& clip : animator->Clips()) {
    if (clip.name.find(suffix) != std::string::npos) return clip.length;
  }
  return std::nullopt;
}

float ViewElement::GetInDuration() const {
  const ViewElementGroup* group = SelfViewElementGroup();
  // Neither trimmed nor capped, unlike the out duration.
  return std::max(group ? group->GetInDuration() : 0.f,
                  TransitionLength(canvasInTime, AnimationStateName_In).value_or(0.f));
}

float ViewElement::GetOutDuration() const {
  const ViewElementGroup* group = SelfViewElementGroup();
  const float trim = transition == TransitionType::Animator ? kOutClipTrim : 0.f;
  const std::optional<float> clip = TransitionLength(canvasOutTime, AnimationStateName_Out);
  // A clip of 0.3 s gives 0.25. One shorter than the trim comes out negative, and the maximum with
  // the group's time, or with 0 when there is no group, absorbs that.
  const float own = clip ? *clip - trim : 0.f;
  // Own 0.25 and a group's 0.8 give 0.8, while a clip of 3 s is trimmed to 2.95 and then cut to 2.
  return std::min(std::max(group ? group->GetOutDuration() : 0.f, own), kLongestLeave);
}

}  // namespace lf
