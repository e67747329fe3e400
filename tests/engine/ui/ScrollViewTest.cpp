/*
 * Drives a scroll view through simulated drags, taps and wheel turns, and reads the result from
 * its content's position. Scrolled grows from 0 at the top to 2000 at the end, while
 * VerticalPosition runs the other way, from 1 to 0. The fixture's constructor builds the scene for
 * each test, and the pointer positions count from the middle of the list, where the button lies.
 */
#include "engine/core/Time.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/input/PointerEvent.h"
#include "support/UiTest.h"

namespace lf {
namespace {

// A list that hides 2000 units, with a button and a sideways strip at its top.
class ScrollViewTest : public UiTest {
 protected:
  ScrollViewTest() {
    Show(R"([
      {"name": "List", "rect": {"size": [800, 1000]}, "ScrollView": {"verticalScrollbar": "Bar"}, "RectMask": {},
       "children": [
        {"name": "Content", "rect": "stretch-top", "VerticalLayout": {}, "ContentSizeFitter": "Height", "children": [
          {"name": "Strip", "rect": {"size": [800, 400]}, "ScrollView": {"horizontal": true, "vertical": false},
           "children": [{"name": "Content", "rect": {"anchor": "stretch-left", "width": 1800}}]},
          {"name": "Button", "rect": {"size": [800, 200]}, "Button": {}},
          {"name": "Rest", "rect": {"size": [800, 2400]}}]}]},
      {"name": "Bar", "rect": {"pos": [450, 0], "size": [40, 1000]}, "Scrollbar": {"handle": "Thumb", "vertical": true},
       "children": [{"name": "Thumb"}]}])");
    list = &Get<ScrollView>("List");
  }

  float Scrolled() const { return list->content->AnchoredPosition().y; }

  Ref<ScrollView> list;
};

TEST_F(ScrollViewTest, ADragScrollsInPlaceOfClicking) {
  int clicks = 0;
  Get<Button>("Button").onClick.Add(this, [&] { ++clicks; });
  // A move this short still counts as a click and leaves the list where it is; the longer drag
  // below takes the press away from the button.
  Drag({0, 0}, {4, 8});
  Release();
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(list->VerticalPosition(), 1.f);

  Drag({0, 0}, {50, 400});
  EXPECT_EQ(Get<Button>("Button").State(), ControlState::Highlighted);
  // Holding the pointer still before the release lets the speed die down, so only the 400 dragged
  // units count: 1 - 400 / 2000 = 0.8.
  RunSeconds(0.5f);
  Release();
  RunSeconds(1.f);
  EXPECT_EQ(clicks, 1);
  EXPECT_NEAR(list->VerticalPosition(), 0.8f, 0.001f);
}

TEST_F(ScrollViewTest, AFlingCoastsInRealTimeAndAPressStopsIt) {
  // With scaled time standing still, movement after the release can only come from real time. The
  // drag itself gives 300 units, so passing 700 needs more than 400 of coasting.
  Time::SetScale(0.f);
  Drag({0, -300}, {0, 0});
  Release();
  EXPECT_NEAR(list->velocity.y, 1800.f, 150.f);
  RunSeconds(0.5f);
  EXPECT_GT(Scrolled(), 700.f);
  TapAt({0, 0});
  EXPECT_EQ(list->velocity.y, 0.f);
}

TEST_F(ScrollViewTest, SpringsBackFromItsEndsAndThenFallsSilent) {
  Drag({0, 0}, {0, -400});
  EXPECT_LT(Scrolled(), -100.f);
  EXPECT_GT(Scrolled(), -300.f);
  Release();
  RunSeconds(1.f);
  EXPECT_EQ(Scrolled(), 0.f);

  list->velocity.y = 9000.f;
  RunSeconds(2.f);
  EXPECT_EQ(list->VerticalPosition(), 0.f);
  // Added only once the list has settled, so a single further report fails the test.
  list->onValueChanged.Add(this, [](Vec2) { ADD_FAILURE() << "it is at rest"; });
  RunSeconds(1.f);
}

TEST_F(ScrollViewTest, ClampedMovementNeverPassesAnEnd) {
  list->movement = ScrollMovement::Clamped;
  Drag({0, 0}, {0, -400});
  EXPECT_EQ(Scrolled(), 0.f);
  Release();
  // At this speed a frame of a hundredth of a second already covers all 2000 units, so the end is
  // reached in one step.
  list->velocity.y = 200000.f;
  RunFrames();
  EXPECT_EQ(Scrolled(), 2000.f);
  EXPECT_EQ(list->velocity.y, 0.f);
}

// The first drag goes 500 units sideways, half of the 1000 that Strip hides, and its 40 units
// upwards are dropped. The second goes mainly upwards and moves the list by 100, although it also
// starts on Strip.
TEST_F(ScrollViewTest, NestedViewsShareDragsAndTheWheelByDirection) {
  Drag({200, 300}, {-300, 340});
  RunSeconds(0.5f);
  Release();
  Drag({0, 200}, {20, 300});
  RunSeconds(0.5f);
  Release();
  Input::PostScroll(-1.f);
  RunFrames();
  EXPECT_NEAR(Get<ScrollView>("Strip").HorizontalPosition(), 0.5f, 0.001f);
  EXPECT_NEAR(Scrolled(), 100.f + list->scrollSensitivity, 0.1f);
}

// Hears the wheel without taking it, as a button's sound does.
class WheelListener : public Component, public IScrollHandler {
 public:
  void OnScroll(const PointerEvent&) override { ++turns; }
  // Returning false lets the turn go on to the list behind the button.
  bool TakesScroll() const override { return false; }
  int turns = 0;
};

TEST_F(ScrollViewTest, TheWheelOverAButtonThatOnlyListensScrollsTheList) {
  const WheelListener& listener = *Named("Button").AddComponent<WheelListener>();
  MoveTo({0, 0});
  Input::PostScroll(-1.f);
  RunFrames();
  EXPECT_EQ(listener.turns, 1);
  EXPECT_NEAR(Scrolled(), list->scrollSensitivity, 0.1f);
}

TEST_F(ScrollViewTest, APositionSetInTheFrameOfAChangeSeesTheNewContent) {
  Named("Rest").GetRect().SetSize({800, 3400});
  // The content is now 400 + 200 + 3400 = 4000 high, so 3000 are hidden. A position worked out
  // from the old height would stop at 2000.
  list->SetVerticalPosition(0.f);
  EXPECT_EQ(Scrolled(), 3000.f);

  Named("Rest").SetActive(false);
  RunSeconds(1.5f);
  EXPECT_EQ(Scrolled(), 0.f);
  EXPECT_EQ(list->VerticalPosition(), 1.f);
}

TEST_F(ScrollViewTest, TheScrollbarShowsAndSetsThePosition) {
  // The thumb covers 1000 / 3000 of the bar and stands at its top, so its lower edge is at two
  // thirds. A tap on the bar's middle goes to half of the 2000 units.
  EXPECT_NEAR(Named("Thumb").GetRect().AnchorMin().y, 2.f / 3.f, 0.001f);
  Tap("Bar");
  EXPECT_NEAR(Scrolled(), 1000.f, 0.1f);
}

}  // namespace
}  // namespace lf
