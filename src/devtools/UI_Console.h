// A developer overlay: the frame time, and behind the "Debug" button or the back-quote key a window with everything
// that the game has logged. It outlives scene loads.
#pragma once

#include <string>
#include <vector>

#include "engine/overlay/GuiOverlay.h"

namespace lf {

class UI_Console : public GuiOverlay {
 public:
  struct Log {
    std::string message;
    std::string stackTrace;
    LogKind type;
  };

  // The window is laid out for this resolution and scaled to fit the screen.
  float baseWidth = 720.f;
  float baseHeight = 1280.f;
  bool showFPS = true;
  std::string toggleKey = "`";  // the character on the key
  bool show = false;
  bool showTrack = false;
  bool collapse = false;
  std::vector<Log> logs;
  Rect windowRect;

  static void Describe(Type<UI_Console>& t);

  // Whether the entry is listed: with `collapse`, not when it repeats the one before it.
  bool IsListed(size_t index) const;
  void OnGui(Gui& gui) override;

 protected:
  void OnCreated() override;
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  void OnFrame() override;
  void DrawFrameTime(Gui& gui) const;
  void DrawEntries(Gui& gui) const;
  void DrawWindow(Gui& gui);

  float deltaTime = 0.f;  // smoothed
  Vec2 scrollPosition;
};

}  // namespace lf
