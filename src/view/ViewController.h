// The page controller: every screen is shown through it. One full page is current at a time, and any number of overlays
// may lie over it. It lives as long as the game scene. docs/pages.md is the introduction.
#pragma once

#include <typeindex>
#include <unordered_map>

#include "view/ViewControllerBase.h"
#include "view/elements/ViewElement.h"

namespace lf {

class Canvas;
class ViewElementPool;
class ViewElementRuntimePool;
class ViewSystemSaveData;

class ViewController final : public ViewControllerBase {
 public:
  std::shared_ptr<ViewSystemSaveData> viewSystemSaveData;
  // Set when the controller is created.
  Ref<Canvas> rootCanvas;
  Ref<ViewElementPool> viewElementPool;
  Ref<ViewElementRuntimePool> runtimePool;

  // Fails when no scene has one.
  static ViewController& Instance();
  // Null then.
  static ViewController* Existing() { return static_cast<ViewController*>(Live()); }

  Canvas* GetCanvas() const { return rootCanvas.Get(); }

  // Whether the named overlay page is up: its key is live and holds that very page. An overlay is live from a frame
  // after its request; one that is leaving counts only with `includeLeavingPage`. These hide the base's form by key.
  bool IsOverPageLive(std::string_view viewPageName, bool includeLeavingPage = false) const;
  bool IsOverPageLive(const ViewPage& viewPage, bool includeLeavingPage = false) const;

  // The next this many full-page changes take no frame for a wait that comes to nothing, as a change otherwise does.
  // The way home at start-up hurries its two pages, where each frame keeps a returning player from home; elsewhere
  // the game's timing, a run's among it, is built around those frames.
  int hurriedChanges = 0;

  // The screen of exactly that class, from the controller's start hook on, whether its page was ever shown or not. Logs
  // an error and gives null when there is none.
  template <class T>
  T* GetInjectionInstance() const {
    static_assert(std::is_base_of_v<IViewElementInjectable, T>);
    return dynamic_cast<T*>(FindInjected(typeid(T)));
  }

  // The pages' unique parts are made a few a frame from the start hook on: all in one frame took 20 to 30 ms. The
  // managers start once all are made, as they ask for them; a screen or a page asked for before then makes the rest
  // at once.
  bool AreUniquePartsMade() const { return nextViewToPrewarm == viewsToPrewarm.size(); }

  // The instance that an item last had. Null for an unknown name, and until the page has first been asked for.
  ViewElement* GetViewPageElementByName(const View& view, std::string_view itemName) const;
  ViewElement* GetViewPageElementByName(std::string_view viewPageName, std::string_view itemName) const;
  ViewElement* GetViewStateElementByName(std::string_view viewStateName, std::string_view itemName) const;
  ViewElement* GetCurrentViewPageElementByName(std::string_view itemName) const;
  ViewElement* GetCurrentViewStateElementByName(std::string_view itemName) const;

  template <class T, class Page>
  T* GetViewPageElementComponentByName(const Page& page, std::string_view itemName) const {
    return ComponentOf<T>(GetViewPageElementByName(page, itemName));
  }
  template <class T>
  T* GetViewStateElementComponentByName(std::string_view viewStateName, std::string_view itemName) const {
    return ComponentOf<T>(GetViewStateElementByName(viewStateName, itemName));
  }
  template <class T>
  T* GetCurrentViewPageElementComponentByName(std::string_view itemName) const {
    return ComponentOf<T>(GetCurrentViewPageElementByName(itemName));
  }
  template <class T>
  T* GetCurrentViewStateElementComponentByName(std::string_view itemName) const {
    return ComponentOf<T>(GetCurrentViewStateElementByName(itemName));
  }

  // Those of the full page, then those of its state.
  std::vector<Ref<ViewElement>> CurrentLiveElements() const;

  // Selects the page's first control, if the page asks for that.
  void SetNavigationTarget(const ViewPage& vp);
  // Takes navigation from all that is up, and gives the page's own to its elements and to those of its state.
  void SetUpNavigationOnViewPage(const ViewPage& vp);
  void DisableCurrentPageNavigation();
  void DisableAllOverlayPageNavigation();

  static void Describe(Type<ViewController>& t);

 protected:
  void OnCreated() override;
  void OnStarted() override;

 private:
  using Items = ViewSystemUtilitys::Items;
  using Elements = ViewSystemUtilitys::Elements;
  // Seconds, by the name of the element's object.
  using DelayOutTimes = std::unordered_map<std::string, float>;

  template <class T>
  static T* ComponentOf(const ViewElement* element) {
    return element ? element->GetComponent<T>() : nullptr;
  }

  // Answers how many of the view's unique parts it made; the others were made for an earlier view.
  int PrewarmInjection(const View& view) const;
  Routine MakeUniqueParts();
  // Const, as asking for a screen may make it: the parts are made ahead of need, not changed by it.
  void MakeRemainingUniqueParts() const;
  IViewElementInjectable* FindInjected(std::type_index type) const;

  // Without the items that the platform excludes. `view` may be null.
  static Items ItemsOf(View* view);
  void PrepareRuntimeReference(const Items& items);
  static void Place(ViewPageItem& item, DelayOutTimes& delays, bool reshow = false);
  static void Dismiss(ViewElement& element, const DelayOutTimes& delays, bool ignoreTransition = false);
  static Routine Pause(float seconds, bool ignoreTimeScale, bool isHurried = false);

  // ViewControllerFullPages.cpp
  Routine ChangePageBase(ViewPage* vp, PageCallbacks callbacks, bool ignoreTimeScale) override;
  void LeaveUnusedElements(const Items& pageItems, const Items& stateItems, bool isNewState);
  float TransitionWait(const ViewPage& vp, const Items& pageItems) const;
  void UpdateCurrentViewStateAndNotifyEvent(ViewPage& vp);

  // ViewControllerOverlays.cpp
  Routine ShowOverlayViewPageBase(ViewPage* vp, bool replay, PageCallbacks callbacks, bool ignoreTimeScale) override;
  Routine LeaveOverlayViewPageBase(OverlayEntry entry, LeaveOptions options, Callback<> onComplete) override;
  OverlayEntry EntryToReuse(const ViewPage& vp);
  OverlayEntry AddOverlayEntry(ViewPage& vp);
  void LeaveReplacedOverlay(const ViewPage& replaced, const ViewPage& vp);
  void LeaveOverlayItem(const ViewPageItem& item, const LeaveOptions& options);

  float maxClampTime = 1.f;
  float minimumTimeInterval = 0.2f;  // from the design; nothing depends on it
  mutable std::unordered_map<std::type_index, Ref<IViewElementInjectable>> InjectionDictionary;
  // The states, then the pages, in their order; those before the index have had their unique parts made.
  std::vector<const View*> viewsToPrewarm;
  mutable size_t nextViewToPrewarm = 0;
  // The longest delayOut of the current page, which the next change waits for.
  float nextViewPageWaitTime = 0.f;
  DelayOutTimes lastPageItemDelayOutTimes;
  DelayOutTimes lastOverlayPageItemDelayOutTimes;
  Elements currentLiveElementsInViewPage;
  Elements currentLiveElementsInViewState;
};

}  // namespace lf
