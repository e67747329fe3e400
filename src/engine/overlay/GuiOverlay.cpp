/*
 * Runs the enabled overlays through one Dear ImGui frame and draws the result with the engine's
 * own triangles. Overlays enter and leave a shared list as they are enabled and disabled. In the
 * Tweens phase RunPass bakes fonts, passes input and calls each overlay; Draw later turns the
 * finished draw data into triangles. The library counts y downwards and the engine upwards, so
 * both input and output are flipped.
 */
#include "engine/overlay/GuiOverlay.h"

#include <imgui.h>

#include <vector>

#include "engine/app/Engine.h"
#include "engine/app/Input.h"
#include "engine/app/Screen.h"
#include "engine/core/PerGame.h"
#include "engine/core/Time.h"
#include "engine/overlay/GuiFonts.h"
#include "engine/render/Graphics.h"

namespace lf {
namespace {

void PassInput(ImGuiIO& io) {
  constexpr float kShortestFrame = 0.0001f;  // the library refuses a frame of no length
  const Vec2 screen = Screen::Size();
  const Vec2 pointer = Input::PointerPosition();
  io.DisplaySize = {screen.x, screen.y};
  // Unscaled, so that the GUI keeps running while the game's time stands still.
  io.DeltaTime = std::max(Time::UnscaledDelta(), kShortestFrame);
  io.MousePos = {pointer.x, screen.y - pointer.y};
  io.MouseDown[0] = Input::IsPointerHeld();
  io.MouseWheel = Input::Scroll();
}

void DrawCommands(const ImDrawList& source, const TextureRegion& font, DrawList& list) {
  const float height = list.Size().y;
  for (const ImDrawCmd& command : source.CmdBuffer) {
    const auto corner = [&](unsigned index) {
      // Indices count from the command's own vertex offset, which the library may use because the
      // constructor sets RendererHasVtxOffset.
      const ImDrawVert& vertex = source.VtxBuffer[command.VtxOffset + source.IdxBuffer[command.IdxOffset + index]];
      const ImVec4 color = ImGui::ColorConvertU32ToFloat4(vertex.col);
      return ShapePoint{
          {vertex.pos.x, height - vertex.pos.y}, {vertex.uv.x, vertex.uv.y}, {color.x, color.y, color.z, color.w}};
    };
    const ImVec4& clip = command.ClipRect;
    // The flip swaps the edges: at height 1080, a clip from 100 down to 300 becomes 780 to 980.
    list.PushClip(Rect::FromMinMax({clip.x, height - clip.w}, {clip.z, height - clip.y}));
    for (unsigned i = 0; i < command.ElemCount; i += 3) list.AddTriangle(font, corner(i), corner(i + 1), corner(i + 2));
    list.PopClip();
  }
}

class GuiSystem : public Tracked {
 public:
  GuiSystem() {
    ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;
    io.ConfigWindowsMoveFromTitleBarOnly = true;
    io.BackendFlags |= ImGuiBackendFlags_RendererHasVtxOffset;
    // The default minimum would enlarge the window around a small placed button.
    ImGui::GetStyle().WindowMinSize = {1.f, 1.f};
    ImGui::GetStyle().FramePadding = {8.f, 4.f};
    Engine::On(FramePhase::Tweens).Add(this, [this] { RunPass(); });
    Graphics::Get().drawDeveloperTools.Add(this, [this](DrawList& list) { Draw(list); });
  }
  ~GuiSystem() override { ImGui::DestroyContext(); }

  std::vector<Ref<GuiOverlay>> overlays;

 private:
  void RunPass() {
    // Draw reads this too: without a rendered frame there is no draw data to dereference.
    hasPicture = !overlays.empty();
    if (!hasPicture) return;
    // Must come before NewFrame, which locks the font atlas until the frame ends.
    fonts.BakeIfNeeded();
    PassInput(ImGui::GetIO());
    ImGui::NewFrame();
    // A control may switch overlays on or off.
    for (const Ref<GuiOverlay>& overlay : std::vector(overlays)) {
      if (!overlay) continue;
      // A new Gui for each overlay, so that no transform or button count carries over from the one
      // before.
      Gui gui(fonts, overlay->InstanceId());
      Guarded(overlay, [&] { overlay->OnGui(gui); });
    }
    ImGui::Render();
  }

  void Draw(DrawList& list) const {
    if (!hasPicture) return;
    const ImDrawData& data = *ImGui::GetDrawData();
    list.SetPaint({});
    for (int i = 0; i < data.CmdListsCount; ++i) DrawCommands(*data.CmdLists[i], fonts.GetTexture().Whole(), list);
  }

  GuiFonts fonts;
  bool hasPicture = false;
};

}  // namespace

void GuiOverlay::OnEnabled() { PerGame<GuiSystem>().overlays.emplace_back(this); }

void GuiOverlay::OnDisabled() { std::erase(PerGame<GuiSystem>().overlays, this); }

}  // namespace lf
