// Immediate-mode controls for developer overlays. Nothing that a player sees is built with them.
// Unlike the rest of the engine, rectangles here run from the upper left of the screen with y down.
#pragma once

#include <functional>
#include <string>

#include "engine/core/Math.h"

namespace lf {

class GuiFonts;

struct GuiStyle {
  float fontSize = 15.f;
  Color color;
};

// Valid for one call of GuiOverlay::OnGui.
class Gui {
 public:
  Gui(GuiFonts& fonts, int overlayId) : fonts(fonts), overlayId(overlayId) {}

  // From here on a point p appears at the screen pixel offset + p x scale.
  void SetTransform(float newScale, Vec2 newOffset);

  void Label(const Rect& rect, const std::string& text, const GuiStyle& style = {});
  bool Button(const Rect& rect, const std::string& text, const GuiStyle& style = {});
  // Returns where the window is now, since it can be dragged by its title bar.
  Rect Window(int id, const std::string& title, const Rect& rect, const std::function<void()>& content);

  // The content of a window, one below the other.
  void Label(const std::string& text, Color color = {});
  bool Button(const std::string& text, const std::string& tooltip = {});
  bool Toggle(const std::string& text, bool isOn, const std::string& tooltip = {});
  // Puts the next control beside the last one.
  void SameRow();
  // Fills the window but for one row at the bottom. Returns how far it is scrolled now.
  Vec2 ScrollView(Vec2 position, const std::function<void()>& content);

 private:
  Rect ToPixels(const Rect& rect) const { return {offset + rect.min * scale, rect.size * scale}; }
  void ShowTooltip(const std::string& tooltip);

  GuiFonts& fonts;
  int overlayId;
  int placedButtons = 0;
  float scale = 1.f;
  Vec2 offset{};
};

}  // namespace lf
