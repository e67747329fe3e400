/*
 * Reduces hover, press, selection and locking to one ControlState and shows it by a tint or an
 * animation. The event handlers change a flag and call ShowState, which works the state out afresh
 * and passes it to Show; that acts only when the state differs from the one last shown. The
 * selection itself belongs to UiInput, and isSelected is this control's copy of it.
 */
#include "engine/ui/controls/Selectable.h"

#include "engine/animation/Animator.h"
#include "engine/reflect/Type.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/input/UiInput.h"

namespace lf {
namespace {

const RegisterTypes<Selectable> registered;

void Animate(Animator& animator, ControlState state) {
  const std::string name = EnumName(state);
  if (animator.HasParameter(name)) {
    // Clears the triggers of all states first, so that one still waiting from an earlier change
    // does not compete with the new one.
    for (const ControlState other : EnumValues<ControlState>()) animator.ResetTrigger(EnumName(other));
    animator.SetTrigger(name);
  } else if (const std::string played = animator.HasState(name) ? name : "Loop"; animator.HasState(played)) {
    animator.Play(played);
  }
}

}  // namespace

void Selectable::Describe(Type<Selectable>& t) {
  t.Property("interactable", &Selectable::IsInteractableSelf, &Selectable::SetInteractable)
      .Field("navigation", &Selectable::navigation)
      .Field("transition", &Selectable::transition)
      .Field("targetGraphic", &Selectable::targetGraphic)
      .Field("pressedTint", &Selectable::pressedTint)
      .Field("disabledTint", &Selectable::disabledTint)
      .Method("SetInteractable", &Selectable::SetInteractable);
}

void Selectable::OnRead(const ContentNode&) { HitArea::MakeHittable(Object()); }

bool Selectable::IsInteractable() const { return interactable && CanvasGroup::AllowsInteraction(Object()); }

void Selectable::SetInteractable(bool value) {
  if (std::exchange(interactable, value) == value) return;
  // The flag is already off here, so State gives Disabled to whatever the deselection calls.
  if (!interactable && isSelected) UiInput::Select(nullptr);
  ShowState();
}

// The order of the tests is the priority. A press shows only while the pointer is over the
// control: a held, selected control looks Selected once the pointer slides off, and Pressed again
// when it returns.
ControlState Selectable::State() const {
  if (!IsInteractable()) return ControlState::Disabled;
  if (isPressed && isHovered) return ControlState::Pressed;
  if (isSelected) return ControlState::Selected;
  return isHovered ? ControlState::Highlighted : ControlState::Normal;
}

void Selectable::Select() { UiInput::Select(&Object()); }

Graphic* Selectable::TargetGraphic() const { return targetGraphic ? targetGraphic.Get() : GetComponent<Graphic>(); }

void Selectable::OnPointerDown(const PointerEvent&) {
  // A press implies hovering even if no enter event came first. Both flags are set on a locked
  // control too, so unlocking it during the press shows Pressed.
  isPressed = isHovered = true;
  if (navigation != NavigationMode::None && IsInteractable()) Select();
  ShowState();
}

void Selectable::OnPointerUp(const PointerEvent&) {
  isPressed = false;
  ShowState();
}

void Selectable::OnPointerEnter(const PointerEvent&) {
  isHovered = true;
  ShowState();
}

void Selectable::OnPointerExit(const PointerEvent&) {
  isHovered = false;
  ShowState();
}

void Selectable::OnSelect() {
  isSelected = true;
  ShowState();
}

void Selectable::OnDeselect() {
  isSelected = false;
  ShowState();
}

void Selectable::ClearState() {
  isHovered = isPressed = isSelected = false;
  if (UiInput::Selected() == &Object()) UiInput::Select(nullptr);
  ShowState();
}

void Selectable::OnEnabled() {
  // The selection may have changed while the control was disabled, so it is read again.
  isSelected = UiInput::Selected() == &Object();
  ShowState();
}

void Selectable::OnDisabled() {
  ClearState();
  // ShowState does nothing for a control that is not active and enabled, and State would give
  // Disabled for a locked one, so Normal is shown directly.
  Show(ControlState::Normal);
}

void Selectable::ShowState() {
  if (IsActiveAndEnabled()) Show(State());
}

void Selectable::Show(ControlState state) {
  // shownState starts as Normal, so a control that begins in that state leaves its graphic's tint
  // as it was.
  if (std::exchange(shownState, state) == state) return;
  if (Graphic* graphic = transition == ControlTransition::ColorTint ? TargetGraphic() : nullptr) {
    // Highlighted and Selected have no tint of their own and look like Normal.
    graphic->tint = state == ControlState::Pressed    ? pressedTint
                    : state == ControlState::Disabled ? disabledTint
                                                      : Color::White();
  }
  Animator* animator = transition == ControlTransition::Animation ? GetComponent<Animator>() : nullptr;
  // OnDisabled also gets here when the whole object is switched off, and then the animator is left
  // alone.
  if (animator && Object().IsActive()) Animate(*animator, state);
}

}  // namespace lf
