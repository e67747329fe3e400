/*
 * Drives buttons, toggles, sliders, text fields and dropdowns with simulated pointer and key input
 * and checks their state and events. Pages are built from JSON, and positions are canvas units
 * from the middle. Listeners are added once a page is shown and record what they hear, so that a
 * test can compare the order as well as the number of events.
 */
#include <gmock/gmock.h>

#include "engine/animation/Animator.h"
#include "engine/text/Text.h"
#include "engine/ui/controls/Dropdown.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/controls/TextField.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/input/UiInput.h"
#include "support/UiTest.h"

namespace lf {
namespace {

using testing::ElementsAre;

class ButtonTest : public UiTest {
 protected:
  ButtonTest() {
    // The small child covers the middle 50 units, so a press at (0, 0) lands on it and has to
    // reach the button from there.
    Show(R"([{"name": "Group", "CanvasGroup": {}, "children": [
      {"name": "Button", "rect": {"size": 200}, "Image": {}, "Button": {}, "children": [
        {"rect": {"size": 50}, "Image": {}}]}]}])");
    button = &Get<Button>("Button");
    button->onClick.Add(this, [this] { ++clicks; });
  }

  Ref<Button> button;
  int clicks = 0;
};

TEST_F(ButtonTest, ClicksWhenPressedAndReleasedOnItOrItsChildren) {
  Press({0, 0});
  EXPECT_EQ(button->TargetGraphic()->tint, button->pressedTint);
  MoveTo({80, 80});
  EXPECT_EQ(clicks, 0);
  Release();
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(button->State(), ControlState::Highlighted);

  // A click needs both ends on the button: neither leaving before the release nor coming in with
  // the pointer down counts.
  Drag({0, 0}, {300, 0});
  EXPECT_EQ(button->State(), ControlState::Normal);
  Release();
  Drag({300, 0}, {0, 0});
  Release();
  EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, IgnoresRealAndSimulatedClicksWhileItCannotBeUsed) {
  const std::function<void(bool)> switches[] = {
      [&](bool on) { button->SetInteractable(on); },
      [&](bool on) { button->SetEnabled(on); },
      [&](bool on) { Named("Group").SetActive(on); },
      [&](bool on) { Get<CanvasGroup>("Group").SetInteractable(on); },
  };
  for (const auto& setUsable : switches) {
    // Off comes first and on last, so each switch leaves the button usable for the next one. The
    // two clicks are the tap and the simulated one.
    for (const bool isUsable : {false, true}) {
      clicks = 0;
      setUsable(isUsable);
      Tap("Button");
      UiInput::SimulateClick(button->Object());
      EXPECT_EQ(clicks, isUsable ? 2 : 0);
    }
  }
  Get<CanvasGroup>("Group").SetInteractable(false);
  EXPECT_EQ(button->TargetGraphic()->tint, button->disabledTint);
}

TEST_F(ButtonTest, SwitchingInputOffCancelsThePressButNotTheRawPointer) {
  Press({0, 0});
  UiInput::SetEnabled(false);
  RunFrames();
  EXPECT_TRUE(Input::IsPointerHeld());
  EXPECT_EQ(button->State(), ControlState::Normal);
  UiInput::SetEnabled(true);
  // The press was cancelled, so this release has nothing to complete, though the pointer is over
  // the button.
  Release();
  EXPECT_EQ(clicks, 0);
  Tap("Button");
  EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, APressSelectsItOnlyWithNavigation) {
  Tap("Button");
  EXPECT_EQ(UiInput::Selected(), nullptr);
  button->navigation = NavigationMode::Automatic;
  Tap("Button");
  EXPECT_EQ(button->State(), ControlState::Selected);
  TapAt({400, 0});
  EXPECT_EQ(UiInput::Selected(), nullptr);
}

TEST_F(ButtonTest, MayBeDestroyedUnderTheFinger) {
  Press({0, 0});
  Destroy(&button->Object());
  // The pointer is still down on an object that is gone; moving and releasing it must do no harm.
  MoveTo({50, 0});
  MoveTo({90, 0});
  Release();
  EXPECT_EQ(clicks, 0);
}

using ControlsTest = UiTest;

TEST_F(ControlsTest, AnAnimatedButtonPlaysItsStates) {
  Show(R"([{"name": "Button", "rect": {"size": 200}, "Button": {"transition": "Animation"},
    "Animator": {"controller": {"states": {"Loop": {}, "Pressed": {".scale": 0.9}, "Disabled": {}}}}}])");
  std::vector<std::string> states;
  Get<Animator>("Button").stateEntered.Add(this, [&](const std::string& state) { states.push_back(state); });
  Tap("Button");
  Get<Button>("Button").SetInteractable(false);
  RunFrames();
  // The controller has no state for a normal or highlighted button, so "Loop" is entered after the
  // release.
  EXPECT_THAT(states, ElementsAre("Pressed", "Loop", "Disabled"));
}

TEST_F(ControlsTest, AGroupKeepsOneToggleOn) {
  Show(R"([{"name": "Group", "ToggleGroup": {}, "children": [
    {"name": "A", "rect": {"pos": [-200, 0], "size": 100}, "Toggle": {"group": "..", "whenOn": "Mark"},
     "children": [{"name": "Mark"}]},
    {"name": "B", "rect": {"pos": [200, 0], "size": 100}, "Toggle": {"group": ".."}}]}])");
  auto& group = Get<ToggleGroup>("Group");
  // Neither toggle was set on, but the group does not start empty: its first one is on.
  EXPECT_EQ(group.ActiveToggle(), &Get<Toggle>("A"));
  std::vector<std::string> heard;
  for (const std::string name : {"A", "B"}) {
    // The name is copied because the loop variable is gone by the time the listener runs.
    Get<Toggle>(name).onValueChanged.Add(this, [&, name](bool on) { heard.push_back(name + (on ? " on" : " off")); });
  }

  Tap("B");
  EXPECT_FALSE(Named("Mark").IsActive());
  // B stays on. This tap and the SetIsOn() after it add just one "B on" between them, and the
  // silent change to A adds nothing, though it switches B off.
  Tap("B");
  Get<Toggle>("B").SetIsOn(true);
  Get<Toggle>("A").SetIsOnWithoutNotify(true);
  EXPECT_TRUE(Named("Mark").IsActive());
  EXPECT_FALSE(Get<Toggle>("B").IsOn());
  EXPECT_THAT(heard, ElementsAre("A off", "B on", "B on"));

  // This empties the group even before allowSwitchOff is set; a second tap on B can do so only
  // afterwards.
  group.SetAllTogglesOff();
  EXPECT_FALSE(group.AnyTogglesOn());
  group.allowSwitchOff = true;
  Tap("B");
  Tap("B");
  EXPECT_FALSE(group.AnyTogglesOn());
}

TEST_F(ControlsTest, ASliderFollowsTheFingerAndABarDoesNot) {
  Show(R"([
    {"name": "Slider", "rect": {"size": [400, 100]},
     "Slider": {"handle": "Knob", "maxValue": 10, "wholeNumbers": true},
     "children": [{"name": "Knob", "rect": {"size": 80}}]},
    {"name": "Bar", "rect": {"pos": [0, 300], "size": [400, 100]}, "Slider": {"fill": "Fill", "value": 0.25},
     "children": [{"name": "Fill"}]}])");
  TapAt({85, 0});
  // The full width counts: (85 + 200) / 400 * 10 = 7.125, rounded to 7.
  EXPECT_EQ(Get<Slider>("Slider").Value(), 7.f);
  Drag({0, 0}, {500, 200});
  Release();
  // The drag ends beyond the slider, so the value stops at its maximum, with the knob on the edge
  // at 200.
  EXPECT_EQ(Named("Knob").GetRect().LocalPosition().x, 200.f);

  Tap("Bar");
  EXPECT_EQ(Named("Fill").GetRect().Size().x, 100.f);
  // NaN fails ordered comparisons, so a simple range check can miss it; it has to end as an empty
  // bar.
  Get<Slider>("Bar").SetValue(std::nanf(""));
  EXPECT_EQ(Named("Fill").GetRect().Size().x, 0.f);
}

TEST_F(ControlsTest, ATextFieldTakesKeysOnlyWhileFocused) {
  Show(R"([{"name": "Field", "rect": {"size": [600, 100]},
    "TextField": {"label": "Label", "placeholder": "Hint", "characterLimit": 5},
    "children": [{"name": "Hint"}, {"name": "Label", "Text": {}}]}])");
  std::vector<std::string> finished;
  Get<TextField>("Field").onEndEdit.Add(this, [&](const std::string& text) { finished.push_back(text); });
  const auto type = [&](const std::string& keys) {
    Input::PostText(keys);
    RunFrames();
  };
  type("lost");
  Tap("Field");
  EXPECT_TRUE(Named("Hint").IsActive());
  // The limit counts characters, not bytes: five go in, the backspace frees one place, the tab and
  // the invalid byte are dropped, and 火 takes the last place. The typed tag stays visible as plain
  // text.
  type("<b>灯籠\b\t\xFF火 too long");
  EXPECT_EQ(Get<Text>("Label").PlainText(), "<b>灯火");
  EXPECT_FALSE(Named("Hint").IsActive());
  // The line break ends the editing, so the letters after it in the same input are dropped.
  type("\b\nlost");
  type("lost");
  EXPECT_EQ(Get<TextField>("Field").GetText(), "<b>灯");
  EXPECT_THAT(finished, ElementsAre("<b>灯"));
}

TEST_F(ControlsTest, ADropdownOpensOverThePageAndClosesOnAnyTap) {
  Show(R"([
    {"name": "Choice", "rect": {"size": [400, 100]},
     "Dropdown": {"options": ["Bug", "Idea"], "label": "Label", "list": "List", "row": "Row"}, "children": [
      {"name": "Label", "Text": {}},
      {"name": "List", "active": false, "rect": {"anchor": "stretch-top", "y": -100}, "VerticalLayout": {}, "children": [
        {"name": "Row", "active": false, "rect": {"size": [400, 100]}, "Button": {}, "Text": {}}]}]},
    {"name": "Below", "rect": {"anchor": "stretch-bottom", "height": 900}, "Button": {}}])");
  auto& dropdown = Get<Dropdown>("Choice");
  Get<Button>("Below").onClick.Add(this, [] { ADD_FAILURE() << "the tap went through the open list"; });
  Tap("Choice");
  // "Below" lies under this point, so the tap must close the list without reaching that button.
  TapAt({0, -800});
  EXPECT_FALSE(dropdown.IsOpen());

  Tap("Choice");
  Tap("Idea");
  EXPECT_EQ(dropdown.Value(), 1);
  EXPECT_EQ(Get<Text>("Label").GetText(), "Idea");
  EXPECT_FALSE(dropdown.IsOpen());
}

}  // namespace
}  // namespace lf
