/*
 * Decides which page requests may run and keeps the record of what is up. A request object is
 * taken from a pool, filled and sent; the change, show or leave it asks for is checked against the
 * running change and the list of live overlays, then either refused with a log line and an empty
 * handle or started as a routine that the derived controller supplies. Overlays are told apart by
 * a key rather than by page, so pages with the same state share one entry. A full-page change
 * holds isChangingPage from its start until EndPageChange.
 */
#include "view/ViewControllerBase.h"

#include <algorithm>

#include "engine/core/PerGame.h"
#include "view/ViewController.h"
#include "view/ViewSystemLog.h"

namespace lf {
namespace {

struct LiveController {
  Ref<ViewControllerBase> controller;
};

// The first view with exactly this name wins, so a later one of the same name cannot be reached.
// Null when there is none.
template <class T>
T* FindNamed(const std::vector<std::unique_ptr<T>>& views, std::string_view name) {
  const auto found = std::ranges::find_if(views, [&](const auto& view) { return view->name == name; });
  return found != views.end() ? found->get() : nullptr;
}

void LogNoSuchPage(std::string_view name) { ViewSystemLog::LogError(Format("No view page match {} Found", name)); }

// The empty handle is how a caller learns that nothing was started.
RoutineHandle Refuse(std::string_view reason) {
  ViewSystemLog::LogError(reason);
  return {};
}

}  // namespace

ViewControllerBase* ViewControllerBase::Live() { return PerGame<LiveController>().controller.Get(); }

void ViewControllerBase::OnCreated() { PerGame<LiveController>().controller = this; }

void ViewControllerBase::OnLateFrame() {
  microRoutine.Tick();
  // Ends the time for filling requests. One that was not sent is dropped here, and one sent
  // without its own completion lives on through the callback that will return it.
  changersBeingFilled.clear();
}

MicroRoutine::Handle ViewControllerBase::StartMicroRoutine(Routine routine, Owner owner) {
  return microRoutine.AddRoutine(std::move(routine), std::move(owner));
}

template <class Changer>
Changer& ViewControllerBase::TakeChanger(std::deque<std::shared_ptr<Changer>>& pool) {
  if (pool.empty()) pool.push_back(std::make_shared<Changer>(*this));
  Changer& changer = *pool.front();
  // The list takes a share before the pool gives up its own, so the reference handed out stays
  // valid until the late hook. Two requests taken in one frame are different objects, as the first
  // has left the pool.
  changersBeingFilled.push_back(pool.front());
  pool.pop_front();
  // Reset on taking, not on return, so a request in the pool may still hold its old callbacks.
  changer.Reset();
  return changer;
}

FullPageChanger& ViewControllerBase::FullPageChanger() {
  ViewControllerBase& controller = ViewController::Instance();
  return controller.TakeChanger(controller.fullPageChangerPool);
}

OverlayPageChanger& ViewControllerBase::OverlayPageChanger() {
  ViewControllerBase& controller = ViewController::Instance();
  return controller.TakeChanger(controller.overlayPageChangerPool);
}

void ViewControllerBase::RecoveryChanger(const std::shared_ptr<PageChanger>& pageChanger) {
  // The class is written with its namespace because the controller has a method of the same name.
  if (auto full = std::dynamic_pointer_cast<lf::FullPageChanger>(pageChanger)) {
    fullPageChangerPool.push_back(std::move(full));
  } else if (auto overlay = std::dynamic_pointer_cast<lf::OverlayPageChanger>(pageChanger)) {
    overlayPageChangerPool.push_back(std::move(overlay));
  }
}

RoutineHandle ViewControllerBase::ChangePage(std::string_view targetViewPageName, Callback<> OnStart,
                                             Callback<> OnChanged, Callback<> OnComplete,
                                             bool AutoWaitPreviousPageFinish, bool ignoreTimeScale) {
  // This holds whether or not a change is running and comes before any waiting, so the callbacks
  // of such a request are not called.
  if (currentViewPage->name == targetViewPageName) {
    ViewSystemLog::LogWarning("The ViewPage request to change is same as current ViewPage, nothing will happen!");
    return {};
  }
  PageCallbacks callbacks{std::move(OnStart), std::move(OnChanged), std::move(OnComplete)};
  if (!isChangingPage) return StartPageChange(targetViewPageName, std::move(callbacks), ignoreTimeScale);

  if (!AutoWaitPreviousPageFinish) {
    ViewSystemLog::LogWarning(
        "Page is in Transition. You can set AutoWaitPreviousPageFinish to 'True' then page will auto transition to "
        "next page while previous page transition finished.");
    return {};
  }
  ViewSystemLog::LogWarning(Format(
      "Page is in Transition but AutoWaitPreviousPageFinish Leaving page is [{}] Entering page is [{}] next page is "
      "[{}]",
      currentViewPage->name, nextViewPage ? nextViewPage->name : "", targetViewPageName));
  // The name is copied into a string, as the caller's view of it may be gone by the time the wait
  // ends.
  return StartRoutine(WaitPrevious(std::string(targetViewPageName), std::move(callbacks), ignoreTimeScale));
}

Routine ViewControllerBase::WaitPrevious(std::string viewPageName, PageCallbacks callbacks, bool ignoreTimeScale) {
  co_await While([this] { return isChangingPage; });
  // All checks run again after the wait. If the page has become the current one meanwhile, nothing
  // starts; if another change is running, the true makes this request wait once more instead of
  // being refused.
  co_await ChangePage(viewPageName, callbacks.onStart, callbacks.onChanged, callbacks.onComplete, true,
                      ignoreTimeScale);
}

RoutineHandle ViewControllerBase::StartPageChange(std::string_view viewPageName, PageCallbacks callbacks,
                                                  bool ignoreTimeScale) {
  ViewPage* page = FindPage(viewPageName);
  if (!page) {
    LogNoSuchPage(viewPageName);
    return {};
  }
  if (page->IsOverlay()) {
    ViewSystemLog::LogWarning(
        "To shown Page is an Overlay ViewPage use ShowOverlayViewPage() instead method \n current version will "
        "redirect to this method automatically, but this behaviour may be changed in future release.");
    // The show runs with replay on and its handle is not passed back, so a caller that awaits the
    // result does not wait for the overlay.
    StartRoutine(ShowOverlayViewPageBase(page, true, std::move(callbacks), ignoreTimeScale));
    return {};
  }
  // Set before the routine starts, so that a request made from its first steps already finds a
  // change running. An unknown page or an overlay has returned above and leaves the flag alone.
  isChangingPage = true;
  return StartRoutine(ChangePageBase(page, std::move(callbacks), ignoreTimeScale));
}

void ViewControllerBase::EndPageChange() {
  // Cleared before the event, so that a listener can start the next change directly. In that case
  // the next page and state belong to the new change and must not be cleared below.
  isChangingPage = false;
  ViewSystemLog::Log(Format("{} is up", currentViewPage->name));
  OnViewPageChangeEnd.Invoke({currentViewPage, lastViewPage});
  // A listener may have begun the next change.
  if (isChangingPage) return;
  nextViewPage = nullptr;
  nextViewState = nullptr;
}

RoutineHandle ViewControllerBase::ShowOverlayViewPage(std::string_view viewPageName, bool RePlayOnShowWhileSamePage,
                                                      Callback<> OnStart, Callback<> OnChanged, Callback<> OnComplete,
                                                      bool ignoreTimeScale) {
  ViewPage* page = FindPage(viewPageName);
  if (!page) return Refuse(Format("No overlay viewPage match the name: {}  found", viewPageName));
  if (!page->IsOverlay()) return Refuse(Format("ViewPage {} is not an Overlay page", viewPageName));

  // Looked up by key: with pages A and B both on state S, a show of B is refused while A is
  // moving. Once A is still, B goes ahead even without replay, as the entry holds a different
  // page.
  const OverlayEntry entry = FindOverlay(GetOverlayStateKey(*page));
  if (entry && entry->IsTransition()) {
    return Refuse(Format("The Overlay page with same state {} is in Transition, ignore the ShowOverlayViewPage call.",
                         viewPageName));
  }
  if (entry && entry->viewPage == page && !RePlayOnShowWhileSamePage) {
    return Refuse(
        Format("The Overlay page {} is in already exsit, ignore the ShowOverlayViewPage call.", viewPageName));
  }
  return StartRoutine(ShowOverlayViewPageBase(page, RePlayOnShowWhileSamePage,
                                              {std::move(OnStart), std::move(OnChanged), std::move(OnComplete)},
                                              ignoreTimeScale));
}

RoutineHandle ViewControllerBase::LeaveOverlayViewPage(std::string_view viewPageName, float tweenTimeIfNeed,
                                                       Callback<> OnComplete, bool ignoreTransition,
                                                       bool ignoreTimeScale, bool waitForShowFinish) {
  ViewPage* page = FindPage(viewPageName);
  if (!page) return Refuse(Format("No overlay viewPage match the name: {}  found", viewPageName));

  OverlayEntry entry = FindOverlay(GetOverlayStateKey(*page));
  if (!entry) {
    ViewSystemLog::LogError(Format("No live overlay viewPage of name: {} found, try to fix.", viewPageName));
    entry = MakeOverlayEntry(*page);
  } else if (entry->transition == Transition::Show && !waitForShowFinish) {
    return Refuse(Format("The Overlay page {} is in Transition, ignore the LeaveOverlayViewPage call.", viewPageName));
  } else if (entry->transition == Transition::Leave) {
    // Waiting for the show does not help here: a second leave is refused with or without that
    // option.
    return Refuse(Format("The Overlay page {} is in Leaving, ignore the LeaveOverlayViewPage call.", viewPageName));
  }
  const LeaveOptions options{tweenTimeIfNeed, ignoreTransition, ignoreTimeScale, waitForShowFinish};
  // The routine holds its own share of the entry, so the entry lasts as long as the routine even
  // if it drops out of the list. The handle is kept in the entry as well as returned.
  return entry->pageChangeRoutine = StartRoutine(LeaveOverlayViewPageBase(entry, options, std::move(OnComplete)));
}

void ViewControllerBase::TryLeaveAllOverlayPage() {
  // Walks a copy, since a leave may take its entry out of the list while the loop is still
  // running.
  for (const OverlayEntry& entry : std::vector(overlayPageStatusDict)) {
    StartRoutine(LeaveOverlayViewPageBase(entry, {.ignoreTransition = true}, {}));
  }
}

ViewPage* ViewControllerBase::FindPage(std::string_view name) const { return FindNamed(viewPages, name); }

ViewState* ViewControllerBase::FindState(std::string_view name) const { return FindNamed(viewStates, name); }

bool ViewControllerBase::IsViewPageExsit(std::string_view viewPageName) const { return FindPage(viewPageName); }

// A page Mail without a state has the key vp_Mail, and a page Shop with the state Bar has the key
// Bar. The prefix keeps a page's name from being taken for a state of the same name.
std::string ViewControllerBase::GetOverlayStateKey(const ViewPage& vp) {
  return vp.viewState.empty() ? "vp_" + vp.name : vp.viewState;
}

ViewControllerBase::OverlayEntry ViewControllerBase::FindOverlay(std::string_view key) const {
  for (const OverlayEntry& entry : overlayPageStatusDict) {
    if (GetOverlayStateKey(*entry->viewPage) == key) return entry;
  }
  return nullptr;
}

// Only builds the entry; listing it is up to the caller. The state is null when the page's state
// is not found.
ViewControllerBase::OverlayEntry ViewControllerBase::MakeOverlayEntry(ViewPage& page) const {
  const auto entry = std::make_shared<OverlayPageStatus>();
  entry->viewPage = &page;
  entry->viewState = FindState(page.viewState);
  return entry;
}

// Logs a warning for the first overlay found moving, so asking every frame fills the log. The form
// by page name and IsStill do not log.
bool ViewControllerBase::IsOverlayTransition() const {
  const auto moving = std::ranges::find_if(overlayPageStatusDict, &OverlayPageStatus::IsTransition);
  if (moving == overlayPageStatusDict.end()) return false;
  ViewSystemLog::LogWarning(
      Format("Overlay is Transition Due to {}is Transition", GetOverlayStateKey(*(*moving)->viewPage)));
  return true;
}

// Goes by the page's key, so another page of the same state in transition also counts. An unknown
// name gives false.
bool ViewControllerBase::IsOverlayTransition(std::string_view viewPageName) const {
  const ViewPage* page = FindPage(viewPageName);
  const OverlayEntry entry = page ? FindOverlay(GetOverlayStateKey(*page)) : nullptr;
  return entry && entry->IsTransition();
}

// The overlay list alone would miss a show in its first frame, before its entry is there, so the
// count of running shows is asked too.
bool ViewControllerBase::IsStill() const {
  return !isChangingPage && runningOverlayShows == 0 &&
         std::ranges::none_of(overlayPageStatusDict, &OverlayPageStatus::IsTransition);
}

// Compares keys, whatever the parameter is called: a page Mail without a state is found as
// vp_Mail, not as Mail. An overlay that is leaving still counts.
bool ViewControllerBase::IsOverPageLive(std::string_view viewPageName) const {
  return FindOverlay(viewPageName) != nullptr;
}

bool ViewControllerBase::IsOverPageStateLive(std::string_view viewStateName, bool includeLeavingPage) const {
  std::string viewPageName;
  return IsOverPageStateLive(viewStateName, viewPageName, includeLeavingPage);
}

bool ViewControllerBase::IsOverPageStateLive(std::string_view viewStateName, std::string& viewPageName,
                                             bool includeLeavingPage) const {
  const OverlayEntry entry = FindOverlay(viewStateName);
  // Filled in even when the answer is false because the overlay is leaving; it is empty only when
  // no entry has the key.
  viewPageName = entry ? entry->viewPage->name : "";
  return entry && (includeLeavingPage || entry->transition != Transition::Leave);
}

// Pages in the order of the list, with those that are leaving included.
std::vector<const ViewPage*> ViewControllerBase::OverlayPages() const {
  std::vector<const ViewPage*> pages;
  for (const OverlayEntry& entry : overlayPageStatusDict) pages.push_back(entry->viewPage);
  return pages;
}

// Gives keys, not page names, so they suit the base's IsOverPageLive but not FindPage.
std::vector<std::string> ViewControllerBase::GetCurrentOverpageNames() const {
  std::vector<std::string> keys;
  for (const ViewPage* page : OverlayPages()) keys.push_back(GetOverlayStateKey(*page));
  return keys;
}

}  // namespace lf
