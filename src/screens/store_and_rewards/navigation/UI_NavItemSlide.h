// Turns a sideways swipe into a change of tab, and slides the tabs' pages in and out.
#pragma once

#include <vector>

#include "engine/tween/Tween.h"
#include "foundation/SceneSingleton.h"

namespace lf {

class UI_NavigationBar;

// An area in which a swipe belongs to something else, such as a row that scrolls sideways.
class UI_NavSlideDetecter : public Component {
 public:
  bool IsInside() const;

 protected:
  void OnEnabled() override;
  void OnDisabled() override;
};

class UI_NavItemSlide : public SceneSingleton<UI_NavItemSlide> {
 public:
  enum class LockType { None, X, Y };

  Ref<UI_NavigationBar> navigationBar;
  bool isNavItemSlideActive = true;  // off during a tutorial
  bool allowDrag = true;

  static void Describe(Type<UI_NavItemSlide>& t);

  void SetNavItemSlideActive(bool on) { isNavItemSlideActive = on; }
  void RegisterDetecter(UI_NavSlideDetecter& detecter);
  void UnRegisterDetecter(UI_NavSlideDetecter& detecter);

  void MoveItem(int target);
  // Returns the page and the hint from a swipe that led nowhere.
  void TweenBack();

 private:
  void OnFrame() override;
  void OnLateFrame() override;

  bool IsPointerInDetecter() const;
  bool CanSwipe() const;
  void FollowPointer();
  void Release();
  void CancelDrag();
  void EndDrag();
  void CenterItems();
  // In pixels; 0 unless the drag is sideways.
  float ClampedDelta() const { return lockType == LockType::X ? delta.x : 0.f; }
  // From -1 to 1, which are far enough to change the tab.
  float Ratio() const;

  std::vector<Ref<RectTransform>> slideItems;  // by tab
  float duration = 0.45f;
  float navItemSlideOffset = 100.f;
  // Shares of the width of a 9:16 screen of this height.
  float startTransitionGap = 0.05f;
  float transitionGap = 0.2f;

  std::vector<Ref<UI_NavSlideDetecter>> detecters;
  int lastIndex = 2;
  Sequence sequence;
  bool isDraging = false;
  Vec2 startPos{0.f};
  Vec2 delta{0.f};
  LockType lockType = LockType::None;
};

}  // namespace lf
