/*
 * Operates the in-game console through posted pointer and text input and reads its public state.
 * The helpers turn points of the console's own layout into screen fractions, and frames are run
 * after each input so that the console can react.
 */
#include "devtools/UI_Console.h"

#include "engine/app/Input.h"
#include "engine/app/Screen.h"
#include "support/EngineTest.h"

namespace lf {
namespace {

// Wider than the console's reference, which is then scaled by 1.5 and stands 180 pixels from the left.
class UI_ConsoleTest : public EngineTest {
 protected:
  UI_ConsoleTest() : EngineTest({.screenWidth = 1440, .screenHeight = 1920}) { RunFrames(2); }

  void Drag(Vec2 from, Vec2 to) {
    for (const auto& [point, isHeld] : {std::pair(from, false), {from, true}, {to, true}, {to, false}}) {
      // Console points count down from the top and pointer positions up from the bottom, hence the
      // subtraction. The point (455, 10) becomes pixel (862.5, 1905).
      Input::PostPointerMove(Vec2(180.f + point.x * 1.5f, 1920.f - point.y * 1.5f) / Screen::Size());
      Input::PostPointerButton(isHeld);
      RunFrames(2);
    }
  }
  void Click(Vec2 point) { Drag(point, point); }

  UI_Console& console = Spawn(R"({"UI_Console": {}})").RequireComponent<UI_Console>();
};

TEST_F(UI_ConsoleTest, TheButtonAndTheKeyToggleAWindowThatCanBeDraggedAndCleared) {
  Log::Info("換日");
  // The two clicks lie on either side of the button's left edge, which falls between 445 and 455.
  Click({445.f, 10.f});
  EXPECT_FALSE(console.show);
  Click({455.f, 10.f});
  EXPECT_TRUE(console.show);

  Drag({300.f, 40.f}, {320.f, 30.f});
  // The drag moves the pointer by (20, -10), and the window must follow it to this corner.
  EXPECT_LT(Distance(console.windowRect.min, Vec2(50.f, 20.f)), 1.f);
  ASSERT_EQ(console.logs.size(), 1u);
  Click({70.f, 1222.f});
  EXPECT_TRUE(console.logs.empty());

  Input::PostText("`");
  RunFrames();
  EXPECT_FALSE(console.show);
}

TEST_F(UI_ConsoleTest, ListensWhileEnabledAndCollapsesOnlyNeighbours) {
  for (const char* message : {"a", "a", "b", "a"}) Log::Warning("{}", message);
  console.SetEnabled(false);
  Log::Info("unheard");
  ASSERT_EQ(console.logs.size(), 4u);
  EXPECT_NE(console.logs[0].stackTrace, "");

  EXPECT_TRUE(console.IsListed(1));
  console.collapse = true;
  EXPECT_FALSE(console.IsListed(1));
  // The last message repeats the first, but b stands between them, so it stays listed.
  EXPECT_TRUE(console.IsListed(3));
}

}  // namespace
}  // namespace lf
