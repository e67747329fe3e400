// A fixture with a canvas on a screen of 540 x 960, and a finger that goes through Input as a player's does.
// Positions are canvas units from the centre of the screen, y up.
#pragma once

#include "engine/app/Input.h"
#include "engine/app/Screen.h"
#include "engine/ui/Canvas.h"
#include "support/EngineTest.h"

namespace lf {

class UiTest : public EngineTest {
 protected:
  explicit UiTest(Drawing drawing = Drawing::None)
      : EngineTest({.drawing = drawing, .screenWidth = 540, .screenHeight = 960}) {}

  // Spawns the objects of a JSON list on the canvas and runs a frame.
  void Show(const std::string& children) {
    Spawn(R"({"rect": "stretch", "children": )" + children + "}", &canvas.Object());
    RunFrames();
  }

  // The first object of this name on the canvas, active or not.
  SceneObject& Named(const std::string& name) const {
    for (const Transform* transform : canvas.Object().GetComponentsInChildren<Transform>(Search::IncludeInactive)) {
      if (transform->Object().name == name) return transform->Object();
    }
    throw std::invalid_argument("no object is named " + name);
  }
  template <class T>
  T& Get(const std::string& name) const {
    return Named(name).RequireComponent<T>();
  }

  Vec2 ToScreen(Vec2 position) const { return Screen::Size() * 0.5f + position * canvas.ScaleFactor(); }

  void MoveTo(Vec2 position) {
    Input::PostPointerMove(ToScreen(position) / Screen::Size());
    RunFrames();
  }
  void Press(Vec2 position) {
    Input::PostPointerMove(ToScreen(position) / Screen::Size());
    Input::PostPointerButton(true);
    RunFrames();
  }
  void Release() {
    Input::PostPointerButton(false);
    RunFrames();
  }
  void TapAt(Vec2 position) {
    Press(position);
    Release();
  }
  void Tap(const std::string& name) {
    TapAt((Named(name).GetRect().WorldBounds().Center() - Screen::Size() * 0.5f) / canvas.ScaleFactor());
  }
  // Leaves the finger down.
  void Drag(Vec2 from, Vec2 to, int frames = 10) {
    Press(from);
    for (int i = 1; i <= frames; ++i) MoveTo(Lerp(from, to, static_cast<float>(i) / static_cast<float>(frames)));
  }

  Canvas& canvas = Spawn(R"({"name": "Canvas", "rect": {}, "Canvas": {}})").RequireComponent<Canvas>();
};

}  // namespace lf
