// The menu over a paused run: where the hero is, what it has picked up, and the button that gives up.
#pragma once

#include <vector>

#include "view/elements/ViewElementLifeCycle.h"

namespace lf {

class Button;
class Localize;
class UI_TabControl;

class UI_PauseMenu : public ViewElementLifeCycle {
 public:
  static constexpr int kChapterTab = 0;
  static constexpr int kOwnedItemsTab = 1;

  Ref<UI_TabControl> tabControl;
  Ref<Button> exitGamePlayBtn;
  std::vector<Ref<ViewElement>> tabItems;
  Ref<Localize> chapterInfoTitle;
  Ref<Localize> chapterInfoSubTitle;

  static void Describe(Type<UI_PauseMenu>& t);

  // Pauses the run and shows the menu on that tab.
  static void Open(int tab);

  void ChangeTab(int index);
  void UpdateChapterInfo();
  void OnStartShow() override;

 protected:
  void OnCreated() override;
};

}  // namespace lf
