/*
 * Stores a request in one shared box and builds its buttons when the page starts to show. Show
 * fills the members and replays the overlay, OnStartShow takes buttons from a pool, and
 * OnBeforeLeave gives them back. `requestCount` ties a button to the request it was made for. If
 * an auto-close action is given, a last button counts down in a routine and presses itself.
 */
#include "view/kit/dialogs/UI_MessageBox.h"

#include "engine/core/Time.h"
#include "engine/reflect/Type.h"
#include "engine/text/Localize.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "foundation/ReferenceLinker.h"
#include "view/Overlays.h"
#include "view/ViewController.h"
#include "view/kit/LocalizeExtensions.h"
#include "view/kit/buttons/UI_BtnVisualControl.h"

namespace lf {
namespace {

const RegisterTypes<UI_MessageBox> registered;

template <class T>
T& Linked(const ViewElement& element, std::string_view key) {
  return element.Object().RequireComponent<ReferenceLinker>().Require<T>(key);
}

void ShowCountdown(Localize& label, int seconds) {
  LocalizeExtensions::SetText(label,
                              Localization::Translate("Continue_AutoClose", {{"time", std::to_string(seconds)}}));
}

}  // namespace

void UI_MessageBox::Describe(Type<UI_MessageBox>& t) {
  using Self = UI_MessageBox;
  t.Field("image", &Self::image)
      .Field("btnTemplate", &Self::btnTemplate)
      .Field("btnHroizonContainer", &Self::btnHroizonContainer)
      .Field("btnVerticalContainer", &Self::btnVerticalContainer)
      .Field("titleLocalize", &Self::titleLocalize)
      .Field("contentLocalize", &Self::contentLocalize)
      .Field("btnPalette", &Self::btnPalette)
      .Method("OnBackKey", &Self::OnBackKey);
}

void UI_MessageBox::Init() {
  // A button goes back unlocked, since the count-down button takes the enabled state that its element has.
  viewElementPool = ViewElementRequestedPool(btnTemplate, [](ViewElement& element) {
    auto& button = Linked<Button>(element, "Button");
    // RequestButton only adds a listener, so the one from the previous use has to go here, or its
    // action would run as well.
    button.onClick.RemoveAllListeners();
    button.SetInteractable(true);
  });
}

void UI_MessageBox::Show(const std::string& title, const std::string& content, std::vector<BtnWrapper> btns,
                         std::shared_ptr<Sprite> sprite, BtnLayout layout, Callback<> OnAutoClose,
                         bool CloseOnAnyBtnClick) {
  const Ref<UI_MessageBox> box = ViewController::Instance().GetInjectionInstance<UI_MessageBox>();
  box->SetText(title, content);
  box->btns = std::move(btns);
  box->layout = layout;
  box->closeOnAnyBtnClick = CloseOnAnyBtnClick;
  box->OnAutoClose = std::move(OnAutoClose);
  // Tested before the next line, which moves `sprite` away.
  box->image->Object().SetActive(sprite != nullptr);
  box->image->SetSprite(std::move(sprite));
  // Raised before the replay, so that buttons of the previous request stop responding at once and
  // new ones carry the new number.
  ++box->requestCount;
  Overlays::Replay(ViewPages::MessageBox);
}

void UI_MessageBox::Close() { Overlays::Leave(ViewPages::MessageBox); }

void UI_MessageBox::SetText(const std::string& title, const std::string& content) {
  titleLocalize->Object().Parent()->SetActive(!title.empty());
  LocalizeExtensions::SetText(*titleLocalize, title);
  LocalizeExtensions::SetText(*contentLocalize, content);
}

void UI_MessageBox::OnStartShow() {
  // The box may still hold the previous message. Its countdown would go on to press a button that
  // may by then belong to this one.
  AutoCloseRoutine.Stop();
  viewElementPool.RecoveryAll();
  btnHroizonContainer->SetActive(layout == BtnLayout::Horizon);
  btnVerticalContainer->SetActive(layout == BtnLayout::Vertical);
  for (const BtnWrapper& btn : btns) AddButton(btn);
  if (OnAutoClose) {
    // It keeps the look and the enabled state that its element has, and its text comes from the count alone.
    const ViewElement& element = RequestButton(OnAutoClose);
    AutoCloseRoutine = StartRoutine(AutoClose(&Linked<Localize>(element, "Text"), &Linked<Button>(element, "Button")));
  }
}

void UI_MessageBox::OnBeforeLeave() {
  // Stopped before the buttons go back, since the routine holds one of them.
  AutoCloseRoutine.Stop();
  viewElementPool.RecoveryAll(false);
}

void UI_MessageBox::AddButton(const BtnWrapper& btn) {
  ViewElement& element = RequestButton(btn.OnClick);
  LocalizeExtensions::SetText(Linked<Localize>(element, "Text"), btn.text);
  Linked<Button>(element, "Button").SetInteractable(btn.interactable);
  const auto color = static_cast<size_t>(btn.color);
  auto& look = element.Object().RequireComponent<UI_BtnVisualControl>();
  // A colour without a palette takes the first: with two palettes, Red has index 2 and gets
  // palette 0. `btnPalette` must hold at least one entry.
  look.SetPalette(btnPalette.at(color < btnPalette.size() ? color : 0));
  if (!btn.interactable) look.ChangeToDisabledColor();
}

ViewElement& UI_MessageBox::RequestButton(Callback<> OnClick) {
  ViewElement& element =
      *viewElementPool.Request(layout == BtnLayout::Horizon ? btnHroizonContainer : btnVerticalContainer);
  Linked<Button>(element, "Button").onClick.Add(this, [this, action = std::move(OnClick), request = requestCount] {
    // `request` was fixed when the button was made, while `requestCount` is read at the click. A
    // button from request 3 does nothing once the count is 4.
    if (request != requestCount) return;
    action();
    // The action may have put the next message into the box.
    if (request == requestCount && closeOnAnyBtnClick) Close();
  });
  return element;
}

Routine UI_MessageBox::AutoClose(Ref<Localize> localize, Ref<Button> closeBtn) {
  for (float remaining = autoLeaveTime; remaining > 0.f;) {
    remaining -= Time::Delta();
    // Adding 1 makes the label run from 5 down to 1: 4.98 seconds left shows 5, and 0.4 shows 1.
    ShowCountdown(*localize, TruncateToInt(remaining) + 1);
    co_await NextFrame();
  }
  // The 0 gets frames of its own before the press.
  ShowCountdown(*localize, 0);
  co_await NextFrame();
  co_await NextFrame();
  // Pressing the button, instead of calling the action directly, sends the countdown through the
  // same request check and closing rule as a tap.
  closeBtn->Click();
}

}  // namespace lf
