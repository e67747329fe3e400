/*
 * Passes a filled request on to the controller as a page change, an overlay's show or its leave.
 * The completion that goes with it also settles what becomes of the request: unless the caller set
 * one, it puts the request back into its pool.
 */
#include "view/PageChanger.h"

#include <stdexcept>

#include "view/ViewControllerBase.h"

namespace lf {

Callback<> PageChanger::Completion() {
  if (settings.hasOwnCompletion) return settings.callbacks.onComplete;
  // The callback shares ownership, so the request outlives the controller's per-frame list until
  // the transition is over.
  return {&viewController, [self = shared_from_this()] { self->viewController.RecoveryChanger(self); }};
}

RoutineHandle FullPageChanger::Show() {
  return viewController.ChangePage(settings.targetPage, settings.callbacks.onStart, settings.callbacks.onChanged,
                                   Completion(), settings.waitPreviousPageFinish, settings.ignoreTimeScale);
}

RoutineHandle OverlayPageChanger::Show() {
  return viewController.ShowOverlayViewPage(settings.targetPage, overlay.replayWhileSamePage,
                                            settings.callbacks.onStart, settings.callbacks.onChanged, Completion(),
                                            settings.ignoreTimeScale);
}

RoutineHandle OverlayPageChanger::Leave() {
  return viewController.LeaveOverlayViewPage(settings.targetPage, overlay.tweenTime, Completion(),
                                             overlay.ignoreTransition, settings.ignoreTimeScale,
                                             settings.waitPreviousPageFinish);
}

OverlayPageChanger& OverlayPageChanger::_OnChanged(Callback<> /*action*/) {
  throw std::logic_error("Overpage doesn't have callback of OnChanged.");
}

void OverlayPageChanger::Reset() {
  // A pooled request still holds its last caller's values, so both groups must return to their
  // defaults.
  overlay = {};
  PageChanger::Reset();
}

}  // namespace lf
