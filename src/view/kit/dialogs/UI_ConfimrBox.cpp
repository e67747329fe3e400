/*
 * Opens a shared question box, fills in its text and gives its two buttons their answers. Both
 * buttons share `isAnswered`: the first click sets it, runs its action and closes the box, and
 * further clicks do nothing until Show clears it.
 */
#include "view/kit/dialogs/UI_ConfimrBox.h"

#include "engine/reflect/Type.h"
#include "engine/text/Localize.h"
#include "engine/ui/controls/Button.h"
#include "view/Overlays.h"
#include "view/ViewController.h"
#include "view/kit/LocalizeExtensions.h"

namespace lf {
namespace {

const RegisterTypes<UI_ConfimrBox> registered;

}  // namespace

void UI_ConfimrBox::Describe(Type<UI_ConfimrBox>& t) {
  t.Field("textContent", &UI_ConfimrBox::textContent)
      .Field("possitiveButton", &UI_ConfimrBox::possitiveButton)
      .Field("negitiveAction", &UI_ConfimrBox::negitiveAction);
}

void UI_ConfimrBox::Show(const std::string& content, Callback<> possitiveAction, Callback<> negitiveAction,
                         bool isTerm) {
  Overlays::Replay(ViewPages::ConfirmBox);
  const Ref<UI_ConfimrBox> box = ViewController::Instance().GetInjectionInstance<UI_ConfimrBox>();
  if (isTerm) {
    box->textContent->SetTerm(content);
  } else {
    LocalizeExtensions::SetText(*box->textContent, content);
  }
  // Makes both buttons work again. When an action calls Show, this is also how the listener learns
  // of the new question: it finds false where it had set true.
  box->isAnswered = false;
  box->SetAnswer(*box->possitiveButton, std::move(possitiveAction));
  box->SetAnswer(*box->negitiveAction, std::move(negitiveAction));
}

void UI_ConfimrBox::Close() { Overlays::Leave(ViewPages::ConfirmBox); }

void UI_ConfimrBox::SetAnswer(Button& button, Callback<> action) {
  // Without this, the previous question's action would still be attached.
  button.onClick.RemoveAllListeners();
  button.onClick.Add(this, [this, action = std::move(action)] {
    // The buttons can still be pressed while the box leaves.
    if (std::exchange(isAnswered, true)) return;
    action();
    // The action may have asked the next question.
    if (isAnswered) Close();
  });
}

}  // namespace lf
