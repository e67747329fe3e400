// The change from one full page to the next.
#include <algorithm>

#include "view/ViewController.h"
#include "view/elements/ViewElementPools.h"

namespace lf {

using namespace ViewSystemUtilitys;

// Runs one change in order: the old elements leave, the waits pass, the new ones are placed, then
// the current page and state switch. Until that switch currentViewPage is still the old page, so
// onStart and OnViewPageChangeStart find it there.
Routine ViewController::ChangePageBase(ViewPage* vp, PageCallbacks callbacks, bool ignoreTimeScale) {
  MakeRemainingUniqueParts();
  // A page that names no known state keeps the current one.
  ViewState* named = FindState(vp->viewState);
  nextViewPage = vp;
  nextViewState = named ? named : currentViewState;
  const bool isNewState = nextViewState != currentViewState;
  const Items pageItems = ItemsOf(vp);
  // Gathered even when the state stays, because the leaving and placing steps need them; only
  // their preparation is skipped.
  const Items stateItems = ItemsOf(nextViewState);
  PrepareRuntimeReference(pageItems);
  if (isNewState) PrepareRuntimeReference(stateItems);

  OnViewPageChangeStart.Invoke({currentViewPage, vp});
  callbacks.onStart();

  // Taken into a local so that the three pauses below agree even if the count changes meanwhile.
  const bool isHurried = hurriedChanges > 0;
  if (isHurried) --hurriedChanges;
  LeaveUnusedElements(pageItems, stateItems, isNewState);
  co_await Pause(nextViewPageWaitTime, ignoreTimeScale, isHurried);
  // A recovery with nothing to recover ends at once and gives no handle, and waiting on none takes a frame.
  if (const RoutineHandle recovery = runtimePool->RecoveryQueuedViewElement(); recovery || !isHurried) {
    co_await recovery;
  }
  // Kept for the next change, whose first pause reads it: delayOut values of 0.2 and 0.5 here make
  // that change wait 0.5 after this page's elements are told to leave.
  nextViewPageWaitTime = CalculateWaitingTimeForCurrentOnLeave(pageItems);
  co_await Pause(TransitionWait(*vp, pageItems), ignoreTimeScale, isHurried);

  for (ViewPageItem* item : pageItems) Place(*item, lastPageItemDelayOutTimes);
  for (ViewPageItem* item : stateItems) Place(*item, lastPageItemDelayOutTimes);
  // State elements don't count here, so a slower one may still be coming in when the change ends.
  const float showTime = CalculateTimesNeedsForOnShow(InstancesOf(pageItems), maxClampTime);
  UpdateCurrentViewStateAndNotifyEvent(*vp);
  for (const Ref<ViewElement>& element : CurrentLiveElements()) {
    if (element) element->OnChangedPage();
  }
  callbacks.onChanged();

  co_await Pause(showTime, ignoreTimeScale, isHurried);
  EndPageChange();
  callbacks.onComplete();
}

void ViewController::LeaveUnusedElements(const Items& pageItems, const Items& stateItems, bool isNewState) {
  // Must be read before the lists are overwritten. While the state stays, only the page's elements
  // can leave. With A and B before and B and C after, A is dismissed and B stays for Place to
  // move.
  const Elements before = isNewState ? CurrentLiveElements() : currentLiveElementsInViewPage;
  currentLiveElementsInViewPage = InstancesOf(pageItems);
  currentLiveElementsInViewState = InstancesOf(stateItems);

  const Elements after = CurrentLiveElements();
  for (const Ref<ViewElement>& element : before) {
    if (element && std::ranges::count(after, element) == 0) Dismiss(*element, lastPageItemDelayOutTimes);
  }
  lastPageItemDelayOutTimes.clear();
}

float ViewController::TransitionWait(const ViewPage& vp, const Items& pageItems) const {
  switch (vp.viewPageTransitionTimingType) {
    case ViewPage::ViewPageTransitionTimingType::自行設定: return vp.customPageTransitionWaitTime;
    case ViewPage::ViewPageTransitionTimingType::接續前動畫:
      // The incoming page's own out durations stand for those of the page that leaves.
      return CalculateTimesNeedsForOnLeave(TemplatesOf(pageItems), maxClampTime);
    default: return 0.f;
  }
}

void ViewController::UpdateCurrentViewStateAndNotifyEvent(ViewPage& vp) {
  lastViewPage = std::exchange(currentViewPage, &vp);
  SetNavigationTarget(vp);
  OnViewPageChange.Invoke({currentViewPage, lastViewPage});

  ViewState* state = FindState(vp.viewState);
  // An unknown or unchanged state raises no event and leaves lastViewState alone, so that may date
  // from several pages back.
  if (!state || state == currentViewState) return;
  lastViewState = std::exchange(currentViewState, state);
  OnViewStateChange.Invoke({currentViewState, lastViewState});
}

}  // namespace lf
