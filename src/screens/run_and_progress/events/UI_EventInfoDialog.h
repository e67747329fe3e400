// Tells what an event is about and what it can give.
#pragma once

#include "screens/run_and_progress/events/UI_EventChapterCard.h"
#include "view/elements/ViewElementPools.h"

namespace lf {

// Draws the chapter last handed over. SetEventChapter only stores it; the next OnStartShow or
// RefreshView puts it on screen.
class UI_EventInfoDialog : public Component, public IViewElementLifeCycle, public IViewElementInjectable {
 public:
  static void Describe(Type<UI_EventInfoDialog>& t);

  void SetEventChapter(std::shared_ptr<IEventChapterData> shown) { chapter = std::move(shown); }
  void RefreshView();

  void OnStartShow() override { RefreshView(); }

 protected:
  // The pool is built from rewardBox, so that field must be filled before this runs, and
  // RefreshView, which uses the pool, must come after it.
  void OnCreated() override { rewardBoxPool = ViewElementRequestedPool(rewardBox); }

 private:
  void Leave();

  std::shared_ptr<IEventChapterData> chapter;
  EventBanner banner;
  Ref<Localize> InfoMsg;
  Ref<SceneObject> rewardRoot;
  Ref<ViewElement> rewardBox;
  ViewElementRequestedPool rewardBoxPool;
};

}  // namespace lf
