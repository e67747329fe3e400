// Back at home after a lost run, suggests how to grow stronger and leads to that page.
#pragma once

#include <optional>
#include <string>

#include "view/elements/ViewElementLifeCycle.h"

namespace lf {

class Button;
class Toggle;

class UI_TipsDialog : public Component, public IViewElementLifeCycle, public IViewElementInjectable {
 public:
  Ref<Button> stoneBtn;
  Ref<Button> characterBtn;
  Ref<Button> leaveBtn;
  Ref<Toggle> neverRemindToggle;
  Ref<ViewElement> neverRemindViewElement;

  static void Describe(Type<UI_TipsDialog>& t);

  // Ends when the dialog is closed, or at once if the player has asked not to be reminded.
  static Routine Show();
  void ClosePage();
  void OnStartShow() override;

 private:
  void Init();
  void Bind(Button& button, std::string result, std::optional<int> navigationPage);

  bool isInit = false;
  bool isShowing = false;
  bool neverRemind = false;  // not saved: it lasts until the game is loaded again
  std::string tipsDialogResult = "Not Set";
};

}  // namespace lf
