/*
 * Wraps Dear ImGui so that overlays lay out in units of their own, which the scale and offset turn
 * into pixels. Controls with a rectangle stand alone on the screen; those without one go into the
 * window open at the time, so they belong inside the content of Window. Text goes to the fonts
 * first, so that characters not baked yet are there in a later frame.
 */
#include "engine/overlay/Gui.h"

#include <imgui.h>

#include "engine/core/Format.h"
#include "engine/overlay/GuiFonts.h"

namespace lf {
namespace {

constexpr ImGuiWindowFlags kFixedSize = ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoCollapse;
constexpr ImGuiWindowFlags kBare = ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove |
                                   ImGuiWindowFlags_NoBackground | ImGuiWindowFlags_NoBringToFrontOnFocus;

ImVec2 ToIm(Vec2 v) { return {v.x, v.y}; }
ImVec4 ToIm(Color c) { return {c.r, c.g, c.b, c.a}; }
Vec2 FromIm(ImVec2 v) { return {v.x, v.y}; }

// Closes what was opened even when the content throws; the library aborts on a window that is left open.
template <class Close>
struct AtExit {
  Close close;
  ~AtExit() { close(); }
};
template <class Close>
AtExit(Close) -> AtExit<Close>;

}  // namespace

void Gui::SetTransform(float newScale, Vec2 newOffset) {
  scale = newScale;
  offset = newOffset;
}

void Gui::Label(const Rect& rect, const std::string& text, const GuiStyle& style) {
  fonts.Want(text);
  const Rect pixels = ToPixels(rect);
  ImGui::PushFont(fonts.AtSize(style.fontSize * scale));
  // The background list lies behind the windows, so a label covers none of them. The last argument
  // wraps the text at the rectangle's width.
  ImGui::GetBackgroundDrawList()->AddText(ImGui::GetFont(), ImGui::GetFontSize(), ToIm(pixels.min),
                                          ImColor(ToIm(style.color)), text.c_str(), nullptr, pixels.size.x);
  ImGui::PopFont();
}

bool Gui::Button(const Rect& rect, const std::string& text, const GuiStyle& style) {
  fonts.Want(text);
  const Rect pixels = ToPixels(rect);
  ImGui::SetNextWindowPos(ToIm(pixels.min));
  ImGui::SetNextWindowSize(ToIm(pixels.size));
  ImGui::PushFont(fonts.AtSize(style.fontSize * scale));
  ImGui::PushStyleColor(ImGuiCol_Text, ToIm(style.color));
  ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ImVec2());
  ImGui::PushStyleVar(ImGuiStyleVar_FramePadding, ImVec2());
  // Each placed button gets a bare window of its own, named by the order of calls: the third of
  // overlay 7 is "button 7 2". Keep that order from frame to frame, since a press is followed by
  // name until its release.
  ImGui::Begin(Format("button {} {}", overlayId, placedButtons++).c_str(), nullptr, kBare);
  const bool isPressed = ImGui::Button(text.c_str(), ToIm(pixels.size));
  ImGui::End();
  ImGui::PopStyleVar(2);
  ImGui::PopStyleColor();
  ImGui::PopFont();
  return isPressed;
}

Rect Gui::Window(int id, const std::string& title, const Rect& rect, const std::function<void()>& content) {
  fonts.Want(title);
  const Rect pixels = ToPixels(rect);
  // Setting the position in every frame would undo each drag.
  ImGui::SetNextWindowPos(ToIm(pixels.min), ImGuiCond_Appearing);
  ImGui::SetNextWindowSize(ToIm(pixels.size));
  ImGui::PushFont(fonts.AtSize(GuiStyle().fontSize * scale));
  // Only what follows ### identifies the window, so its title may change while it is open.
  const bool isVisible = ImGui::Begin(Format("{}###{}", title, id).c_str(), nullptr, kFixedSize);
  // End is due even when Begin returns false.
  const AtExit end{[] {
    ImGui::End();
    ImGui::PopFont();
  }};
  if (isVisible) content();
  // Worked out before `end` runs, while this window is still the current one. At scale 2 and
  // offset 10, pixel 110 gives 50.
  return {(FromIm(ImGui::GetWindowPos()) - offset) / scale, rect.size};
}

void Gui::Label(const std::string& text, Color color) {
  fonts.Want(text);
  ImGui::PushStyleColor(ImGuiCol_Text, ToIm(color));
  ImGui::PushTextWrapPos();
  ImGui::TextUnformatted(text.c_str());
  ImGui::PopTextWrapPos();
  ImGui::PopStyleColor();
}

bool Gui::Button(const std::string& text, const std::string& tooltip) {
  fonts.Want(text);
  const bool isPressed = ImGui::Button(text.c_str());
  ShowTooltip(tooltip);
  return isPressed;
}

bool Gui::Toggle(const std::string& text, bool isOn, const std::string& tooltip) {
  fonts.Want(text);
  // This flips the local copy, so the caller learns the new state only from the return value.
  ImGui::Checkbox(text.c_str(), &isOn);
  ShowTooltip(tooltip);
  return isOn;
}

void Gui::SameRow() { ImGui::SameLine(); }

Vec2 Gui::ScrollView(Vec2 position, const std::function<void()>& content) {
  const bool isVisible = ImGui::BeginChild("scroll view", {0.f, -ImGui::GetFrameHeightWithSpacing()});
  const AtExit end{[] { ImGui::EndChild(); }};
  if (isVisible) content();
  // The given position is applied only when the view appears. The library scrolls there a frame
  // later, so reading it back at once would give the old value.
  if (!ImGui::IsWindowAppearing()) return Vec2(ImGui::GetScrollX(), ImGui::GetScrollY()) / scale;
  ImGui::SetScrollX(position.x * scale);
  ImGui::SetScrollY(position.y * scale);
  return position;
}

void Gui::ShowTooltip(const std::string& tooltip) {
  if (tooltip.empty() || !ImGui::IsItemHovered()) return;
  fonts.Want(tooltip);
  // Through "%s", a percent sign in the tooltip stays plain text.
  ImGui::SetTooltip("%s", tooltip.c_str());
}

}  // namespace lf
