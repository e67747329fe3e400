/*
 * Gathers the toggles below its object into one group and turns their changes into a tab index and
 * an event. Code changes tabs by switching a toggle on; the toggle's callback then stores the
 * index and invokes OnTabChange, so the event does not depend on who switched it.
 */
#include "view/kit/toggles/UI_TabControl.h"

#include "engine/reflect/Type.h"
#include "engine/ui/controls/Toggle.h"

namespace lf {
namespace {

const RegisterTypes<UI_TabControl> registered;

}  // namespace

void UI_TabControl::Describe(Type<UI_TabControl>& t) {
  t.Field("defaultSelectToggle", &UI_TabControl::defaultSelectToggle)
      .Field("OnTabChange", &UI_TabControl::OnTabChange)
      .Method("SwitchTab", &UI_TabControl::SwitchTab)
      .Method("ChangeTo", &UI_TabControl::ChangeTo);
}

void UI_TabControl::OnCreated() {
  auto& toggleGroup = Object().RequireComponent<ToggleGroup>();
  for (Toggle* toggle : Object().GetComponentsInChildren<Toggle>()) {
    toggle->SetGroup(&toggleGroup);
    // The size is captured before the toggle is appended, so the first gets 0 and the third 2,
    // their places in toggles.
    toggle->onValueChanged.Add(this, [this, index = MaxToggleIndex()](bool isOn) {
      if (!isOn) return;
      currentSelectedToggleIndex = index;
      OnTabChange.Invoke();
    });
    toggles.emplace_back(toggle);
  }
}

void UI_TabControl::OnStartShow() {
  ChangeTo(defaultSelectToggle);
  currentSelectedToggleIndex = defaultSelectToggle;
}

void UI_TabControl::SwitchTab() {
  // With three tabs, 2 becomes 3 and wraps to 0.
  if (++currentSelectedToggleIndex >= MaxToggleIndex()) currentSelectedToggleIndex = 0;
  ChangeTo(currentSelectedToggleIndex);
}

void UI_TabControl::ChangeTo(int index) {
  if (toggles.empty()) return Log::Error("toggles is null");
  if (index < 0 || index >= MaxToggleIndex()) return Log::Error("toggles length is less than index");
  if (!toggles[index]) return Log::Error("toggle item is null");
  toggles[index]->SetIsOn(true);
}

}  // namespace lf
