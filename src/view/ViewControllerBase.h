// The bookkeeping half of the page controller: which pages there are, which are up, which requests it accepts, and the
// events that it raises. ViewController adds the elements.
#pragma once

#include <deque>

#include "view/MicroRoutine.h"
#include "view/PageChanger.h"
#include "view/ViewPages.h"
#include "view/ViewSystemUtilitys.h"

namespace lf {

class ViewControllerBase : public Component {
  // Declared first, since the public pointers start out at them.
  ViewPage blankPage;
  ViewState blankState;

 public:
  struct ViewPageEventArgs {
    const ViewPage* currentViewPage;
    const ViewPage* lastViewPage;  // null for an overlay
  };
  struct ViewStateEventArgs {
    const ViewState* currentViewState;
    const ViewState* lastViewState;
  };
  struct ViewPageTrisitionEventArgs {
    const ViewPage* viewPageWillLeave;
    const ViewPage* viewPageWillShow;
  };

  // In the order of one full-page change.
  Event<const ViewPageTrisitionEventArgs&> OnViewPageChangeStart;
  Event<const ViewPageEventArgs&> OnViewPageChange;
  Event<const ViewStateEventArgs&> OnViewStateChange;
  Event<const ViewPageEventArgs&> OnViewPageChangeEnd;
  // Both at the start of the transition.
  Event<const ViewPageEventArgs&> OnOverlayPageShow;
  Event<const ViewPageEventArgs&> OnOverlayPageLeave;

  // Never null: before the first change they are blank, with an empty name.
  ViewPage* currentViewPage = &blankPage;
  ViewState* currentViewState = &blankState;
  ViewPage* lastViewPage = &blankPage;
  ViewState* lastViewState = &blankState;
  // What a change is bringing in; null once it has ended.
  ViewPage* nextViewPage = &blankPage;
  ViewState* nextViewState = &blankState;

  // A blank request, valid until the frame's end. These fail when there is no controller.
  static lf::FullPageChanger& FullPageChanger();
  static lf::OverlayPageChanger& OverlayPageChanger();
  void RecoveryChanger(const std::shared_ptr<PageChanger>& pageChanger);

  // What the requests call. A refusal is logged, calls nothing and gives no handle.
  RoutineHandle ChangePage(std::string_view targetViewPageName, Callback<> OnStart = {}, Callback<> OnChanged = {},
                           Callback<> OnComplete = {}, bool AutoWaitPreviousPageFinish = false,
                           bool ignoreTimeScale = false);
  RoutineHandle ShowOverlayViewPage(std::string_view viewPageName, bool RePlayOnShowWhileSamePage = false,
                                    Callback<> OnStart = {}, Callback<> OnChanged = {}, Callback<> OnComplete = {},
                                    bool ignoreTimeScale = false);
  // Leaves whichever page holds the named page's key.
  RoutineHandle LeaveOverlayViewPage(std::string_view viewPageName,
                                     float tweenTimeIfNeed = lf::OverlayPageChanger::kDefaultTweenTime,
                                     Callback<> OnComplete = {}, bool ignoreTransition = false,
                                     bool ignoreTimeScale = false, bool waitForShowFinish = false);
  // Without transitions, and whatever each is doing.
  void TryLeaveAllOverlayPage();

  bool IsPageTransition() const { return isChangingPage; }
  // Logs a warning when it is true.
  bool IsOverlayTransition() const;
  // That overlay, or another of its state, is coming or going, so that a request for it would be refused.
  bool IsOverlayTransition(std::string_view viewPageName) const;
  // No page or overlay is coming or going.
  bool IsStill() const;
  bool IsViewPageExsit(std::string_view viewPageName) const;

  // Asked by overlay key ("vp_" and a page's name, or the name of its state), not by page name: whether an overlay
  // holds that key, leaving or not. ViewController's forms by page name hide this one.
  bool IsOverPageLive(std::string_view viewPageName) const;
  bool IsOverPageStateLive(std::string_view viewStateName, bool includeLeavingPage = false) const;
  bool IsOverPageStateLive(std::string_view viewStateName, std::string& viewPageName,
                           bool includeLeavingPage = false) const;
  // These three include the overlays that are leaving.
  bool HasOverlayPageLive() const { return !overlayPageStatusDict.empty(); }
  std::vector<const ViewPage*> OverlayPages() const;
  // Keys, not page names.
  std::vector<std::string> GetCurrentOverpageNames() const;
  // The page's view state, else "vp_" and its name. Overlays with one key replace each other.
  static std::string GetOverlayStateKey(const ViewPage& vp);

  MicroRoutine::Handle StartMicroRoutine(Routine routine, Owner owner);
  void StopMicroRoutine(MicroRoutine::Handle handle) { microRoutine.RemoveRoutine(std::move(handle)); }

 protected:
  using OverlayPageStatus = ViewSystemUtilitys::OverlayPageStatus;
  using OverlayEntry = std::shared_ptr<OverlayPageStatus>;
  using Transition = OverlayPageStatus::Transition;

  struct LeaveOptions {
    float tweenTime = lf::OverlayPageChanger::kDefaultTweenTime;
    bool ignoreTransition = false;
    bool ignoreTimeScale = false;
    bool waitForShowFinish = false;
  };

  // Null when there is none.
  static ViewControllerBase* Live();
  void OnCreated() override;

  // Must call EndPageChange.
  virtual Routine ChangePageBase(ViewPage* vp, PageCallbacks callbacks, bool ignoreTimeScale) = 0;
  virtual Routine ShowOverlayViewPageBase(ViewPage* vp, bool replay, PageCallbacks callbacks, bool ignoreTimeScale) = 0;
  virtual Routine LeaveOverlayViewPageBase(OverlayEntry entry, LeaveOptions options, Callback<> onComplete) = 0;
  void EndPageChange();

  // Each gives null for none.
  ViewPage* FindPage(std::string_view name) const;
  ViewState* FindState(std::string_view name) const;
  OverlayEntry FindOverlay(std::string_view key) const;
  OverlayEntry MakeOverlayEntry(ViewPage& page) const;

  // The controller's own copies of the design, filled once.
  std::vector<std::unique_ptr<ViewPage>> viewPages;
  std::vector<std::unique_ptr<ViewState>> viewStates;
  // Oldest first, and one for each key.
  std::vector<OverlayEntry> overlayPageStatusDict;
  // A show is in no entry during its first frame, nor while it swaps the page of a state.
  int runningOverlayShows = 0;

 private:
  template <class Changer>
  Changer& TakeChanger(std::deque<std::shared_ptr<Changer>>& pool);
  RoutineHandle StartPageChange(std::string_view viewPageName, PageCallbacks callbacks, bool ignoreTimeScale);
  Routine WaitPrevious(std::string viewPageName, PageCallbacks callbacks, bool ignoreTimeScale);
  void OnLateFrame() override;

  bool isChangingPage = false;
  MicroRoutine microRoutine{[this](const std::exception& error) { Log::Exception(error, this); }};
  std::deque<std::shared_ptr<lf::FullPageChanger>> fullPageChangerPool;
  std::deque<std::shared_ptr<lf::OverlayPageChanger>> overlayPageChangerPool;
  std::vector<std::shared_ptr<PageChanger>> changersBeingFilled;
};

}  // namespace lf
