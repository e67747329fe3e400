// One tab of the navigation bar. While it is locked it is dim, and a press says which chapter opens it.
#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace lf {

class Button;
class Image;
class Text;
class UI_NavigationBar;

class UI_NavBtn : public Component {
 public:
  static void Describe(Type<UI_NavBtn>& t);

  void Init(UI_NavigationBar& bar, int tab);
  bool IsUnlock();
  // The look of a tab that is not selected.
  void ApplyLook();
  // The icon grows into the place of the label.
  Sequence TweenToSelected(Color iconColor, float seconds);

 private:
  void ShowUnlockHint();

  Ref<Image> image;
  Ref<Text> text;
  Ref<Button> button;
  float selectedScale = 1.f;
  int index = 0;
  bool isUnlockCache = false;
};

}  // namespace lf
