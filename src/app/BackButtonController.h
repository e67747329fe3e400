// The one place that decides what the back key means: pause or resume, the top page's back button, closing the message
// box, or the question whether to quit.
#pragma once

#include <vector>

#include "foundation/SceneSingleton.h"
#include "view/elements/ViewElementLifeCycle.h"

namespace lf {

class Button;

class BackButtonController : public SceneSingleton<BackButtonController> {
 public:
  // A button may be registered more than once; unregistering takes out its first entry.
  void RegisterBackButton(Ref<Button> button) { currentBtns.push_back(std::move(button)); }
  void UnRegisterBackButton(const Ref<Button>& button);
  // Presses the button that was registered last, if any, unless its dialog is coming or going.
  void ClickBtn();

 private:
  void OnFrame() override;

  std::vector<Ref<Button>> currentBtns;
};

// Makes the button on its object the back key's while its element is shown.
class BackButtonRegister : public ViewElementLifeCycle {
 public:
  // "register" in content.
  bool registers = true;

  static void Describe(Type<BackButtonRegister>& t);

  void OnStartShow() override;
  void OnStartLeave() override;
};

}  // namespace lf
