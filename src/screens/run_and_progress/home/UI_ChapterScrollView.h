// The tabbed view of the events page. Its first tab is the list of event chapters.
#pragma once

#include "view/elements/ViewElementLifeCycle.h"

namespace lf {

class UI_TabControl;

class UI_ChapterScrollView : public ViewElementLifeCycle, public IViewElementInjectable {
 public:
  Ref<UI_TabControl> tabControl;
  Ref<ViewElement> eventChapterScrollView;

  static void Describe(Type<UI_ChapterScrollView>& t);
  void RefreshView(int tab);

  void OnBeforeShow() override;
  void OnStartShow() override;

 protected:
  void OnCreated() override;
};

}  // namespace lf
