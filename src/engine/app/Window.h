// The window that the game is played in, or a hidden stand-in that only supplies a GL context.
// It passes the mouse, the keys and its own state on to Input, Screen and Application.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/render/Bitmap.h"
#include "engine/render/Renderer.h"

union SDL_Event;

namespace lf {

class Window {
 public:
  // Throws std::runtime_error, with one line for the player, if there is no display or no OpenGL ES 3.
  explicit Window(bool isOnScreen);
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;
  ~Window();

  void PumpEvents();
  bool IsMinimised() const;
  // The part of the window that the game fills, in pixels.
  const PixelRect& GameArea() const { return gameArea; }
  // The whole window, in pixels.
  const PixelRect& Bounds() const { return bounds; }
  void Swap();
  // Under the software driver a window on screen has a second context on its surface, used on the game's thread
  // only to swap: the game's own context can draw the next frame, and keep it unsent, before the frame before is
  // swapped onto the screen. False where there is none.
  bool SwapsApart() const;
  // With the second context current, runs `beforeSwap` and swaps, and makes the game's context current again.
  // Nothing is swapped if the driver refuses the switch.
  void SwapApart(const std::function<void()>& beforeSwap);
  // A context that shares this one's textures, current nowhere; null if the driver gives none.
  std::unique_ptr<SharedContext> MakeSharedContext();

  // Tells a player who started the game from a desktop, and sees no terminal, why it cannot run, and returns once the
  // box is closed. Nothing where no display is, nor under the drivers that show nothing (tests, the test driver).
  static void ShowRefusal(const std::string& text);

  // The largest centred area of a shape that the pages are laid out for, from 3:4 to 9:21.
  static PixelRect FitGameArea(int width, int height);

 private:
  struct Native;

  void Handle(const SDL_Event& event);
  void HandleWindowEvent(int kind);
  void MovePointer(int x, int y) const;
  void MeasureGameArea();

  std::unique_ptr<Native> native;
  PixelRect gameArea;
  PixelRect bounds;
};

}  // namespace lf
