// The bar of five tabs along the bottom of the home pages. Each tab opens with a chapter.
#pragma once

#include <string>
#include <vector>

#include "engine/tween/Tween.h"
#include "view/elements/ViewElementLifeCycle.h"

namespace lf {

class UI_NavBtn;
class UI_PageSlideHint;

class UI_NavigationBar : public ViewElementLifeCycle, public IViewElementInjectable {
 public:
  enum Tab { kStore, kCharacter, kHome, kGoddess, kEvents, kTabCount };

  // Set once the tab has been announced.
  static constexpr char Key_EventHint[] = "Key_EventHint";
  static constexpr char Key_StoreHint[] = "Key_StoreHint";

  Ref<RectTransform> NavBtnRoot;
  std::vector<Ref<UI_NavBtn>> NavBtns;
  Ref<UI_PageSlideHint> ui_PageSlideHint;
  Color IconColorSelected{52.f / 255.f, 98.f / 255.f, 110.f / 255.f, 1.f};
  // How far a swipe has pulled the highlight aside.
  float previewAmount = 0.f;

  static void Describe(Type<UI_NavigationBar>& t);

  static std::string NavPageName(int page);
  static const char* PageUnlockChapter(int page);
  static bool IsPageAvailable(int page);
  // A tab's own page is current, and none of the overlays that a navigation would close is up.
  static bool IsOnBareTabPage();

  int CurrentIndex() const { return currentIndex; }
  // The nearest open tab to the left (-1) or the right (1), or else the current one.
  int AvailableNeighbour(int direction) const;

  // Whether a navigation started. The second form shows another page under that tab.
  bool GoToPage(int page);
  bool GoToPage(int page, const std::string& pageName);
  void MoveToPerious() { SwipeTo(AvailableNeighbour(-1)); }
  void MoveToNext() { SwipeTo(AvailableNeighbour(1)); }

  // Announces the events and the store, each once, and ends when the player has answered.
  Routine NewItemUnlockHint();

  void OnStartShow() override;
  void OnChangedPage() override;

 protected:
  void OnCreated() override;

 private:
  void OnFrame() override;
  void RepeatTab(int page);
  void SwipeTo(int page);
  void MoveHighlight(int page);
  void PaintButtons();
  Routine RefreshNavButtons();
  Routine Announce(int page, std::string key, std::string term);

  Ref<RectTransform> navBgCenterRect;  // the highlight
  Ref<RectTransform> navBgLRect;
  Ref<RectTransform> navBgRRect;
  int currentIndex = kHome;
  Sequence moveSequence;
};

// Knows the overlays during which the bar is not to show.
class Page_NavigationBar : public Component {
 public:
  static bool CheckIsNavgationBarShow();
};

}  // namespace lf
