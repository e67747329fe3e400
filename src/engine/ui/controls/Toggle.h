// A control that is on or off, and the group in which only one is on.
#pragma once

#include <vector>

#include "engine/ui/controls/Selectable.h"

namespace lf {

class ToggleGroup;

class Toggle : public Selectable, public IClickHandler {
 public:
  // Also raised, with true, by a tap on the toggle that its group keeps on.
  Event<bool> onValueChanged;

  bool IsOn() const { return isOn; }
  void SetIsOn(bool value) { Set(value, true); }
  // The toggles that it switches off stay silent too.
  void SetIsOnWithoutNotify(bool value) { Set(value, false); }

  // The group binds it only while it is active and enabled.
  ToggleGroup* Group() const { return group.Get(); }
  void SetGroup(ToggleGroup* value);

  void OnPointerClick(const PointerEvent& event) override;
  static void Describe(Type<Toggle>& t);

 protected:
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  friend class ToggleGroup;

  void Set(bool value, bool notifies);
  void ObeyGroup(bool notifies);
  void JoinGroup();
  void LeaveGroup();
  void ShowValue();

  bool isOn = false;
  Ref<ToggleGroup> group;
  Ref<ToggleGroup> joinedGroup;
  // Switched on and off with the value.
  Ref<SceneObject> whenOn;
  Ref<SceneObject> whenOff;
};

class ToggleGroup : public Component {
 public:
  // Otherwise the last one that is on stays on, and the first is switched on at the start if none is.
  bool allowSwitchOff = false;

  // Null when all are off.
  Toggle* ActiveToggle() const;
  bool AnyTogglesOn() const { return ActiveToggle() != nullptr; }
  // Works even where switching off is not allowed.
  void SetAllTogglesOff(bool notifies = true);

  static void Describe(Type<ToggleGroup>& t);

 protected:
  void OnStarted() override;

 private:
  friend class Toggle;

  void SwitchOffAllBut(const Toggle* kept, bool notifies);

  std::vector<Toggle*> members;
};

}  // namespace lf
