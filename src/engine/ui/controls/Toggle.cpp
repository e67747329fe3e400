/*
 * Keeps an on/off value and, within a group, switches the others off when one goes on. A change
 * runs through Set, which lets the group correct the value before it is shown and reported.
 * `group` is the group asked for, while `joinedGroup` is the one whose member list holds this
 * toggle, which it leaves when disabled.
 */
#include "engine/ui/controls/Toggle.h"

#include "engine/reflect/Type.h"

namespace lf {
namespace {

const RegisterTypes<Toggle, ToggleGroup> registered;

}  // namespace

void Toggle::Describe(Type<Toggle>& t) {
  t.Base<Selectable>()
      .Field("isOn", &Toggle::isOn,
             [](Toggle& toggle) {
               toggle.ObeyGroup(false);
               toggle.ShowValue();
             })
      .Field("group", &Toggle::group, &Toggle::JoinGroup)
      .Field("whenOn", &Toggle::whenOn)
      .Field("whenOff", &Toggle::whenOff)
      .Field("onValueChanged", &Toggle::onValueChanged)
      .Method("SetIsOn", &Toggle::SetIsOn);
}

void Toggle::Set(bool value, bool notifies) {
  if (std::exchange(isOn, value) == value) return;
  // The group may turn the toggle straight back on, so the objects and the event use isOn, not
  // `value`.
  ObeyGroup(notifies);
  ShowValue();
  if (notifies) onValueChanged.Invoke(isOn);
}

void Toggle::ObeyGroup(bool notifies) {
  if (!joinedGroup || !joinedGroup->IsActiveAndEnabled() || !IsActiveAndEnabled()) return;
  // isOn already has its new value, so if none is on, this was the last one and it stays on.
  if (!joinedGroup->allowSwitchOff && !joinedGroup->AnyTogglesOn()) isOn = true;
  // This toggle is on by now, so each member switched off finds one still on and does not turn
  // itself back on.
  if (isOn) joinedGroup->SwitchOffAllBut(this, notifies);
}

void Toggle::SetGroup(ToggleGroup* value) {
  group = value;
  JoinGroup();
}

void Toggle::JoinGroup() {
  if (joinedGroup == group) return;
  LeaveGroup();
  // A disabled toggle stays out of the list; OnEnabled calls this again.
  if (!group || !IsActiveAndEnabled()) return;
  joinedGroup = group;
  group->members.push_back(this);
  // A toggle that joins while on wins over the one that was on before.
  if (isOn) ObeyGroup(true);
}

void Toggle::LeaveGroup() {
  // The list holds plain pointers, so a toggle must take itself out.
  if (joinedGroup) std::erase(joinedGroup->members, this);
  joinedGroup = nullptr;
}

void Toggle::ShowValue() {
  if (whenOn) whenOn->SetActive(isOn);
  if (whenOff) whenOff->SetActive(!isOn);
}

void Toggle::OnPointerClick(const PointerEvent&) {
  if (IsUsable()) SetIsOn(!isOn);
}

void Toggle::OnEnabled() {
  Selectable::OnEnabled();
  JoinGroup();
  ShowValue();
}

void Toggle::OnDisabled() {
  LeaveGroup();
  Selectable::OnDisabled();
}

void ToggleGroup::Describe(Type<ToggleGroup>& t) {
  t.Field("allowSwitchOff", &ToggleGroup::allowSwitchOff).Method("SetAllTogglesOff", &ToggleGroup::SetAllTogglesOff);
}

Toggle* ToggleGroup::ActiveToggle() const {
  const auto found = std::ranges::find_if(members, &Toggle::IsOn);
  return found != members.end() ? *found : nullptr;
}

void ToggleGroup::SetAllTogglesOff(bool notifies) {
  // Without lifting the rule, the last toggle would switch itself back on in ObeyGroup.
  const bool wasAllowed = std::exchange(allowSwitchOff, true);
  SwitchOffAllBut(nullptr, notifies);
  allowSwitchOff = wasAllowed;
}

void ToggleGroup::SwitchOffAllBut(const Toggle* kept, bool notifies) {
  // A listener may take toggles out of the group.
  for (Toggle* member : std::vector(members)) {
    // Members that are already off return from Set at once and raise no event.
    if (member != kept) member->Set(false, notifies);
  }
}

void ToggleGroup::OnStarted() {
  if (!allowSwitchOff && !members.empty() && !AnyTogglesOn()) members.front()->SetIsOn(true);
}

}  // namespace lf
