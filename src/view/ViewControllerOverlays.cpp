// Showing, replaying, swapping and leaving overlays.
#include "view/ViewController.h"
#include "view/ViewSystemLog.h"
#include "view/elements/ViewElementPools.h"

namespace lf {

using namespace ViewSystemUtilitys;

// Uses an entry in one of three ways: a new one, the same page shown again, or another page taking
// over the entry of a shared state. The count goes up before the first wait, as no entry speaks
// for the show yet.
Routine ViewController::ShowOverlayViewPageBase(ViewPage* vp, bool replay, PageCallbacks callbacks,
                                                bool ignoreTimeScale) {
  MakeRemainingUniqueParts();
  ++runningOverlayShows;
  co_await runtimePool->RecoveryQueuedViewElement();

  OverlayEntry entry = EntryToReuse(*vp);
  const ViewPage* previous = entry ? std::exchange(entry->viewPage, vp) : nullptr;
  if (!entry) entry = AddOverlayEntry(*vp);
  const bool isSamePage = previous == vp;
  const bool isSameStatelessPage = isSamePage && vp->viewState.empty();
  if (isSameStatelessPage) entry->transition = Transition::Show;

  const Items pageItems = ItemsOf(vp);
  // A reused entry has brought in its state's elements already, so only a new one does it here.
  const Items stateItems = ItemsOf(previous ? nullptr : entry->viewState);
  for (ViewPageItem* item : pageItems) {
    if (!isSamePage || !item->HoldsInstance()) PrepareRuntimeReference({item});
  }
  PrepareRuntimeReference(stateItems);
  callbacks.onStart();

  // The sum covers the worst case: delays of 0.3 and 0 with in durations of 0.2 and 0.5 give 0.5 +
  // 0.3 = 0.8. Only the duration part is capped, at the default of 1.
  const float showTime =
      CalculateTimesNeedsForOnShow(InstancesOf(pageItems)) + CalculateWaitingTimeForCurrentOnShow(pageItems);
  // Comes after the preparation, so that the new page's items hold the elements they share with
  // the old page and those are not dismissed.
  if (previous && !isSamePage) LeaveReplacedOverlay(*previous, *vp);
  for (ViewPageItem* item : pageItems) {
    if (replay && isSameStatelessPage && item->runtimeViewElement && item->runtimeViewElement->IsShowed()) {
      item->runtimeViewElement->OnShow();
    } else {
      Place(*item, lastOverlayPageItemDelayOutTimes, replay);
    }
  }
  for (ViewPageItem* item : stateItems) Place(*item, lastOverlayPageItemDelayOutTimes, replay);
  SetNavigationTarget(*vp);
  callbacks.onChanged();
  OnOverlayPageShow.Invoke({vp, nullptr});

  co_await Pause(showTime, ignoreTimeScale);
  // A leave that began during the pause has set Leave, which must stand until that leave ends.
  if (entry->transition == Transition::Show) entry->transition = Transition::None;
  --runningOverlayShows;
  callbacks.onComplete();
}

// A leave may have been asked for in the frame between a show's request and its start. The show then wins.
ViewController::OverlayEntry ViewController::EntryToReuse(const ViewPage& vp) {
  const OverlayEntry entry = FindOverlay(GetOverlayStateKey(vp));
  if (!entry) return nullptr;
  // Also ends a leave that is still waiting for the show to finish. The transition is not Leave
  // yet in that case, and the entry is reused.
  if (vp.viewState.empty()) entry->pageChangeRoutine.Stop();
  if (entry->transition != Transition::Leave) return entry;
  // A state's leave routine is not stopped above; it holds its own reference to this entry, and
  // its erase later finds nothing to remove.
  std::erase(overlayPageStatusDict, entry);
  return nullptr;
}

ViewController::OverlayEntry ViewController::AddOverlayEntry(ViewPage& vp) {
  const OverlayEntry entry = overlayPageStatusDict.emplace_back(MakeOverlayEntry(vp));
  entry->transition = Transition::Show;
  if (entry->viewState) nextViewState = entry->viewState;
  return entry;
}

void ViewController::LeaveReplacedOverlay(const ViewPage& replaced, const ViewPage& vp) {
  for (const ViewPageItem& item : replaced.viewPageItems) {
    if (!item.HoldsInstance() || vp.FindItemHolding(*item.runtimeViewElement)) continue;
    Log::Warning("{} not exsit in next page", item.runtimeViewElement->Object().name);
    Dismiss(*item.runtimeViewElement, lastOverlayPageItemDelayOutTimes);
  }
}

Routine ViewController::LeaveOverlayViewPageBase(OverlayEntry entry, LeaveOptions options, Callback<> onComplete) {
  if (options.waitForShowFinish && entry->transition == Transition::Show) {
    ViewSystemLog::Log("Leave Overlay Page wait for pervious page");
    co_await While([&entry] { return entry->IsTransition(); });
  }

  // Read after the wait, during which another page of the same state may have taken over the
  // entry.
  const Items pageItems = ItemsOf(entry->viewPage);
  const float leaveTime = CalculateTimesNeedsForOnLeave(InstancesOf(pageItems));
  // Set ahead of the event, so a listener that asks IsOverPageLive without leaving pages gets
  // false.
  entry->transition = Transition::Leave;
  for (const ViewPageItem* item : pageItems) LeaveOverlayItem(*item, options);
  for (const ViewPageItem* item : ItemsOf(entry->viewState)) LeaveOverlayItem(*item, options);
  SetNavigationTarget(*currentViewPage);
  OnOverlayPageLeave.Invoke({entry->viewPage, nullptr});

  co_await Pause(leaveTime, options.ignoreTimeScale);
  entry->transition = Transition::None;
  // Not by its key, which may be a newer overlay's by now.
  std::erase(overlayPageStatusDict, entry);
  onComplete();
}

void ViewController::LeaveOverlayItem(const ViewPageItem& item, const LeaveOptions& options) {
  ViewElement* element = item.runtimeViewElement.Get();
  if (!element) return ViewSystemLog::LogWarning(Format("ViewElement : {} is null in runtime.", item.DisplayName()));
  if (!item.HoldsInstance()) return;

  const ViewPageItem* lender = nullptr;
  // A unique element that the full page or its state also holds goes back to its parent there
  // instead of leaving. During a page change that holder may be on its way out, so the element is
  // dismissed.
  if (element->IsUnique && !IsPageTransition()) {
    lender = currentViewPage->FindItemHolding(*element);
    if (!lender) lender = currentViewState->FindItemHolding(*element);
  }
  if (!lender) return Dismiss(*element, lastOverlayPageItemDelayOutTimes, options.ignoreTransition);

  element->ChangePage(true, lender->runtimeParent, options.tweenTime);
  ViewSystemLog::LogWarning(Format("ViewElement : {}Try to back to origin Transfrom parent : {}",
                                   element->Object().name, lender->runtimeParent ? lender->runtimeParent->name : ""));
}

bool ViewController::IsOverPageLive(std::string_view viewPageName, bool includeLeavingPage) const {
  const ViewPage* page = FindPage(viewPageName);
  if (!page) {
    ViewSystemLog::LogError(Format("No view page match {} Found", viewPageName));
    return false;
  }
  return IsOverPageLive(*page, includeLeavingPage);
}

bool ViewController::IsOverPageLive(const ViewPage& viewPage, bool includeLeavingPage) const {
  const OverlayEntry entry = FindOverlay(GetOverlayStateKey(viewPage));
  // Pages of one state share a key, so the name decides: with B up under state S, asking for A
  // finds the entry but gives false.
  return entry && entry->viewPage->name == viewPage.name &&
         (includeLeavingPage || entry->transition != Transition::Leave);
}

}  // namespace lf
