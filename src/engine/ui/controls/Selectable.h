// Base of the controls: whether one can be used, and how it shows that it is hovered, pressed, selected or locked.
#pragma once

#include "engine/core/Enum.h"
#include "engine/core/Event.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/input/PointerEvent.h"

namespace lf {

class ContentNode;
class Graphic;

// There are no direction keys, so all modes but None mean the same: a press selects the control.
LF_ENUM(NavigationMode, None, Horizontal, Vertical, Automatic, Explicit);
LF_ENUM(ControlState, Normal, Highlighted, Pressed, Selected, Disabled);
// Animation works on the object's Animator: it sets the trigger that is named after the state if there is one, and else
// plays the animator's state of that name, or failing that "Loop".
LF_ENUM(ControlTransition, None, ColorTint, Animation);

class Selectable : public Component,
                   public IPressHandler,
                   public IHoverHandler,
                   public ISelectHandler,
                   public ICanvasGroupListener {
 public:
  NavigationMode navigation = NavigationMode::None;
  ControlTransition transition = ControlTransition::ColorTint;
  Color pressedTint{0.82f, 0.82f, 0.86f, 1.f};
  Color disabledTint{0.58f, 0.58f, 0.64f, 1.f};

  // Its own switch is on, and no group above it locks it.
  bool IsInteractable() const;
  bool IsInteractableSelf() const { return interactable; }
  void SetInteractable(bool value);
  ControlState State() const;
  void Select();
  // The one that is tinted: the object's own unless content names another. May be null.
  Graphic* TargetGraphic() const;

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnPointerEnter(const PointerEvent& event) override;
  void OnPointerExit(const PointerEvent& event) override;
  void OnSelect() override;
  void OnDeselect() override;
  void OnCanvasGroupChanged() override { ShowState(); }

  static void Describe(Type<Selectable>& t);
  // A control without a graphic of its own gets an invisible one, so that all of its rectangle takes the pointer.
  void OnRead(const ContentNode& node);

 protected:
  bool IsUsable() const { return IsActiveAndEnabled() && IsInteractable(); }
  // Forgets the pointer and the selection, and so looks normal again.
  void ClearState();

  void OnEnabled() override;
  void OnDisabled() override;
  void OnParentChanged() override { ShowState(); }

 private:
  void ShowState();
  void Show(ControlState state);

  Ref<Graphic> targetGraphic;
  bool interactable = true;
  bool isHovered = false;
  bool isPressed = false;
  bool isSelected = false;
  ControlState shownState = ControlState::Normal;
};

}  // namespace lf
