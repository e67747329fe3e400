// One piece of a page. It moves under the parent that a page names, shows and leaves with its own transition, tells its
// listeners about each step, and goes back to the pool. Its delays and fades run on scaled time.
#pragma once

#include <optional>

#include "engine/core/Enum.h"
#include "engine/tasks/TaskExecutor.h"
#include "foundation/easing/EaseStyle.h"
#include "view/elements/ViewElementLifeCycle.h"

namespace lf {

class Animator;
class ContentNode;
class Graphic;
class Selectable;
class ViewElementGroup;
class ViewRuntimeOverride;
struct ViewEventList;
struct ViewNavigationList;
struct ViewOverrideList;

// For the Custom transition. A leave handler gets the element's finish operation, a show handler an empty callback.
using ViewElementEvent = Event<Callback<>>;

class ViewElement : public Component {
 public:
  LF_NESTED_ENUM(TransitionType, Animator, CanvasGroupAlpha, ActiveSwitch, Custom);
  LF_NESTED_ENUM(AnimatorTransitionType, Direct, Trigger);

  // The animator's bool that is on while the element is shown.
  static constexpr char ButtonAnimationBoolKey[] = "IsLoop";

  // One instance serves every page that lists the template.
  bool IsUnique = false;
  // Content that names none gets Animator if the object has one, else ActiveSwitch.
  TransitionType transition = TransitionType::Animator;
  AnimatorTransitionType animatorTransitionType = AnimatorTransitionType::Direct;
  std::string AnimationStateName_In = "In";
  std::string AnimationStateName_Out = "Out";
  bool isSkipOutAnimation = false;
  float canvasInTime = 0.25f;
  float canvasOutTime = 0.25f;
  EaseStyle canvasInEase = EaseStyle::QuadEaseOut;
  EaseStyle canvasOutEase = EaseStyle::QuadEaseOut;
  ViewElementEvent OnShowHandle;
  ViewElementEvent OnLeaveHandle;

  // The instance id of the template that the pool made it from.
  int PoolKey = 0;
  // Called once, when the element next goes back to the pool.
  Callback<> OnBeforeRecoveryToPool;
  bool DestroyIfNoPool = true;

  // Shows the element at the origin of `parent`, or leaves it and gives it back to the pool. One that is shown already
  // glides to a new parent in `TweenTime` seconds.
  void ChangePage(bool show, Ref<SceneObject> parent, float TweenTime = 0.f, float delayIn = 0.f, float delayOut = 0.f,
                  bool ignoreTransition = false, bool reshowIfSamePage = false);
  // Shows it where it is. The element of an only-manual group needs `manual`.
  void OnShow(bool manual = false);
  // Without `NeedPool` it is only switched off at the end, and stays where it is.
  void OnLeave(bool NeedPool = true, bool ignoreTransition = false);
  void Reshow() { OnShow(false); }
  void OnChangedPage();

  // From the start of a show to the end of a leave.
  bool IsShowed() const { return isShowed; }
  // From the start of a leave until a leave finishes; a show that cancels the leave does not clear it.
  bool OnLeaveWorking() const { return isLeaveWorking; }
  // How often it has gone back to the pool.
  int ReturnCount() const { return returnCount; }
  // In seconds. These work on a template too.
  float GetInDuration() const;
  float GetOutDuration() const;

  void RegisterLifeCycleObject(IViewElementLifeCycle* listener);
  void UnRegisterLifeCycleObject(IViewElementLifeCycle* listener);

  // First drops the listeners of the events that were bound, and undoes the earlier overrides.
  void ApplyOverrides(const ViewOverrideList& overrideDatas);
  void ApplyEvent(const ViewEventList& eventDatas);
  void ApplyNavigation(const ViewNavigationList& navigationDatas);
  ViewRuntimeOverride& RuntimeOverride();

  // The active ones.
  std::vector<Selectable*> GetSelectables() const;
  // The object's own, else the first below it. May be null.
  Animator* GetAnimator() const;
  // May be null.
  ViewElementGroup* SelfViewElementGroup() const;

  static void Describe(Type<ViewElement>& t);
  void OnRead(const ContentNode& node);

 protected:
  void OnCreated() override { Setup(); }

 private:
  friend class ViewElementRuntimePool;

  void Setup();
  void Raise(const std::function<void(IViewElementLifeCycle&)>& hook);
  ResumableTask Run(Routine routine);
  static void Stop(ResumableTask& routine);

  Routine EnterPage(Ref<SceneObject> parent, float tweenTime, float delayIn, bool ignoreTransition, bool reshow);
  Routine LeavePage(float delayOut, bool ignoreTransition);
  void PlaceUnder(SceneObject& parent);
  void GlideTo(SceneObject& parent, float seconds);
  void StartShowTransition();
  Routine Leave(bool ignoreTransition);
  void StartLeaveTransition();
  void Fade(float to, float seconds, EaseStyle ease);
  Callback<> FinishOperation();
  void OnLeaveAnimationFinish();
  // Nothing for a transition that takes no time of its own.
  std::optional<float> TransitionLength(float fadeTime, const std::string& state) const;

  std::vector<Ref<IViewElementLifeCycle>> lifeCyclesObjects;
  std::vector<Ref<Graphic>> allGraphics;
  mutable Ref<Animator> animator;
  ResumableTask changePageRoutine;
  ResumableTask leaveRoutine;
  ResumableTask canvasGroupRoutine;
  bool isTransitionChosen = false;
  bool isShowed = false;
  bool isLeaveWorking = false;
  bool needPool = true;
  int returnCount = 0;
  // Rises whenever the element is put to use, which makes the finish of an earlier leave void.
  int useCount = 0;
};

// Makes its element show and leave the elements below it, and wait for the slowest of them.
class ViewElementGroup : public Component {
 public:
  // The element stays hidden until a screen calls OnShow(true).
  bool OnlyManualMode = false;

  // Collects the elements on active objects below that no nested group claims. Runs when the group is created.
  void SetupChild();
  const std::vector<Ref<ViewElement>>& GetChildElement() const { return childViewElements; }
  void OnShowChild();
  void OnLeaveChild(bool ignoreTransition = false);
  float GetInDuration() const { return Longest(&ViewElement::GetInDuration); }
  float GetOutDuration() const { return Longest(&ViewElement::GetOutDuration); }

  static void Describe(Type<ViewElementGroup>& t);
  void OnRead(const ContentNode&) { SetupChild(); }

 protected:
  void OnCreated() override { SetupChild(); }

 private:
  std::vector<Ref<ViewElement>> LiveChildren();
  float Longest(float (ViewElement::*duration)() const) const;

  std::vector<Ref<ViewElement>> childViewElements;
};

// Marks an element that is part of another.
class NestedViewElement : public Component {};

}  // namespace lf
