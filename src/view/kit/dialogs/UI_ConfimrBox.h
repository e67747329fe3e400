// A question with two answers. Either closes it.
#pragma once

#include <string>

#include "view/elements/ViewElementLifeCycle.h"

namespace lf {

class Button;
class Localize;

class UI_ConfimrBox : public Component, public IViewElementInjectable {
 public:
  static void Show(const std::string& content, Callback<> possitiveAction, Callback<> negitiveAction = {},
                   bool isTerm = false);
  static void Close();

  static void Describe(Type<UI_ConfimrBox>& t);

 private:
  void SetAnswer(Button& button, Callback<> action);

  Ref<Localize> textContent;
  Ref<Button> possitiveButton;
  Ref<Button> negitiveAction;  // the button that declines
  bool isAnswered = false;
};

}  // namespace lf
