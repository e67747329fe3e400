/*
 * Fills and opens one shared menu. ShowPopup passes the overlay page a callback that adds the
 * buttons and lines and scales the root up. A click runs its action and then HidePopup, which
 * shrinks the root and leaves the page once that tween completes. Buttons move between `pool` and
 * `inUseBtn`; the lines have a pool of their own.
 */
#include "view/kit/dialogs/UI_BtnPopup.h"

#include "engine/reflect/Type.h"
#include "engine/scene/Scenes.h"
#include "engine/text/Localize.h"
#include "engine/text/Text.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "foundation/ReferenceLinker.h"
#include "view/Overlays.h"
#include "view/ViewController.h"

namespace lf {
namespace {

const RegisterTypes<UI_BtnPopup> registered;

void LeavePage() { Overlays::Leave(ViewPages::PopupButton); }

}  // namespace

void UI_BtnPopup::Describe(Type<UI_BtnPopup>& t) {
  t.Field("templete", &UI_BtnPopup::templete)
      .Field("root", &UI_BtnPopup::root)
      .Field("abalityText", &UI_BtnPopup::abalityText)
      .Field("abalityTextRoot", &UI_BtnPopup::abalityTextRoot);
}

void UI_BtnPopup::OnCreated() {
  root->SetLocalScale(0.f);
  templete->Object().SetActive(false);
  abalityTextPool = ViewElementRequestedPool(abalityText);
}

void UI_BtnPopup::ShowPopup(std::vector<BtnWrapper> items, std::vector<ExtraMesWrapper> extraMsgs,
                            const Transform& target, PopupPosition popupPos, Vec3 offect, float duration) {
  const Ref<UI_BtnPopup> popup = ViewController::Instance().GetInjectionInstance<UI_BtnPopup>();
  popup->abalityTextPool.RecoveryAll();
  // Worked out now, so that the callback does not depend on `target`, which is only a reference.
  const Vec3 position = target.Position() + offect;
  const auto fill = [=] {
    for (const BtnWrapper& item : items) popup->AddButton(item, duration);
    for (const ExtraMesWrapper& line : extraMsgs) popup->AddLine(line);
    popup->abalityTextRoot->SetActive(!extraMsgs.empty());
    popup->PopUp(position, popupPos, duration);
  };
  Overlays::Replay(ViewPages::PopupButton, {popup, fill});
}

void UI_BtnPopup::PopUp(Vec3 position, PopupPosition popupPos, float duration) {
  // The pivot is the corner that lies on the position, so the menu also grows out of it: to the
  // right for Left, to the left for Right, and upwards for both.
  root->SetPivot({popupPos == PopupPosition::Left ? 0.f : 1.f, 0.f});
  root->SetPosition(position);
  // A closing tween may still be running; it would work against the new one, and its completion
  // would leave the page.
  KillTweens(root);
  TweenScale(root, 1.f, duration).SetEase(Ease::OutBack);
  const Ref<Button> background =
      ViewController::Instance().GetViewPageElementComponentByName<Button>(ViewPages::PopupButton, "BtnInvisableBG");
  CloseOnClick(*background, {}, duration);
}

void UI_BtnPopup::HidePopup(float duration) {
  KillTweens(root);
  TweenScale(root, 0.f, duration).OnComplete({this, LeavePage});
  // The exchange empties the list, so a second call during the shrinking finds nothing and puts no
  // button into the pool twice.
  for (const Ref<Button>& button : std::exchange(inUseBtn, {})) {
    button->Object().SetActive(false);
    pool.push_back(button);
  }
}

Button& UI_BtnPopup::GenerateButton() {
  if (pool.empty()) pool.emplace_back(Instantiate(*templete, &root->Object()));
  Button& button = *inUseBtn.emplace_back(pool.front());
  pool.pop_front();
  // A pooled button still has its old place among its siblings; moving it to the end keeps the
  // menu in the order of the items.
  button.Object().SetAsLastSibling();
  button.Object().SetActive(true);
  return button;
}

void UI_BtnPopup::AddButton(const BtnWrapper& item, float duration) {
  Button& button = GenerateButton();
  button.GetComponentInChildren<Localize>()->SetTerm(item.term);
  button.SetInteractable(item.interactable);
  CloseOnClick(button, item.OnClick, duration);
}

void UI_BtnPopup::AddLine(const ExtraMesWrapper& line) {
  ReferenceLinker& links = *abalityTextPool.Request<ReferenceLinker>(abalityTextRoot);
  links.Require<Text>("Text").SetText(line.text);
  for (const char* key : {"Icon1", "Icon2"}) {
    auto& icon = links.Require<Image>(key);
    icon.SetSprite(line.icon);
    // Set both ways because lines are reused: one without an icon must hide the pictures, and a
    // later one with an icon must bring them back.
    icon.SetEnabled(line.icon != nullptr);
  }
}

void UI_BtnPopup::CloseOnClick(Button& button, Callback<> action, float duration) {
  button.onClick.RemoveAllListeners();
  button.onClick.Add(this, [this, action = std::move(action), duration] {
    action();
    HidePopup(duration);
  });
}

}  // namespace lf
