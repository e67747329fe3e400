// Requests for pages. Take one from the controller's pool, fill it and send it, all within one frame:
//
//   ViewController::FullPageChanger().SetPage(ViewPages::Mail).SetWaitPreviousPageFinish(true).Show();
//   co_await ViewController::OverlayPageChanger().SetPage(ViewPages::Loading).Leave();
//
// Sending gives the handle of the routine, or none when the controller refuses. Awaiting none takes one frame.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Event.h"
#include "engine/tasks/Routine.h"

namespace lf {

class ViewControllerBase;

struct PageCallbacks {
  Callback<> onStart;     // the routine begins its work
  Callback<> onChanged;   // the new elements have been placed
  Callback<> onComplete;  // the transition is over
};

class PageChanger : public std::enable_shared_from_this<PageChanger> {
 public:
  explicit PageChanger(ViewControllerBase& controller) : viewController(controller) {}
  PageChanger(const PageChanger&) = delete;
  virtual ~PageChanger() = default;

  virtual RoutineHandle Show() = 0;
  virtual void Reset() { settings = {}; }

 protected:
  struct Settings {
    std::string targetPage;
    PageCallbacks callbacks;
    bool hasOwnCompletion = false;
    bool ignoreTimeScale = true;
    bool waitPreviousPageFinish = false;
  };

  // The caller's, or else the return to the pool.
  Callback<> Completion();

  ViewControllerBase& viewController;
  Settings settings;
};

// The setters that both kinds have, each giving back the request as its own kind.
template <class Self>
class PageChangerSetters : public PageChanger {
 public:
  using PageChanger::PageChanger;

  Self& SetPage(std::string_view targetPageName) { return Set(settings.targetPage, std::string(targetPageName)); }
  // A full page then waits for a running change, and an overlay's leave for its show, in place of being refused.
  Self& SetWaitPreviousPageFinish(bool wait) { return Set(settings.waitPreviousPageFinish, wait); }
  // On unless it is set.
  Self& SetIgnoreTimeScale(bool ignoreTimeScale) { return Set(settings.ignoreTimeScale, ignoreTimeScale); }

  // A leave calls only OnComplete.
  Self& OnStart(Callback<> action) { return Set(settings.callbacks.onStart, std::move(action)); }
  Self& OnChanged(Callback<> action) { return Set(settings.callbacks.onChanged, std::move(action)); }
  Self& OnComplete(Callback<> action) {
    settings.hasOwnCompletion = true;
    return Set(settings.callbacks.onComplete, std::move(action));
  }
  Self& OnStart(Owner owner, std::function<void()> action) { return OnStart({owner, std::move(action)}); }
  Self& OnChanged(Owner owner, std::function<void()> action) { return OnChanged({owner, std::move(action)}); }
  Self& OnComplete(Owner owner, std::function<void()> action) { return OnComplete({owner, std::move(action)}); }

 protected:
  template <class T>
  Self& Set(T& field, T value) {
    field = std::move(value);
    return static_cast<Self&>(*this);
  }
};

class FullPageChanger final : public PageChangerSetters<FullPageChanger> {
 public:
  using PageChangerSetters::PageChangerSetters;

  RoutineHandle Show() override;
};

class OverlayPageChanger final : public PageChangerSetters<OverlayPageChanger> {
 public:
  static constexpr float kDefaultTweenTime = 0.4f;

  using PageChangerSetters::PageChangerSetters;

  // Showing an overlay that is up replays its show in place of being refused.
  OverlayPageChanger& SetReplayWhileSamePage(bool replay) { return Set(overlay.replayWhileSamePage, replay); }
  // A leave skips the elements' transitions.
  OverlayPageChanger& SetIgnoreTransition(bool ignore) { return Set(overlay.ignoreTransition, ignore); }
  // Seconds in which a leave moves the elements that it borrowed back to the full page.
  OverlayPageChanger& SetTweenTime(float tweenTime) { return Set(overlay.tweenTime, tweenTime); }
  // An overlay's own form refuses, as a mistake of the caller's, and leaves the request as it was. The common
  // OnChanged above is the one that an overlay's show calls.
  OverlayPageChanger& _OnChanged(Callback<> action);

  RoutineHandle Show() override;
  RoutineHandle Leave();
  void Reset() override;

 private:
  struct OverlaySettings {
    bool replayWhileSamePage = false;
    bool ignoreTransition = false;
    float tweenTime = kDefaultTweenTime;
  };

  OverlaySettings overlay;
};

}  // namespace lf
