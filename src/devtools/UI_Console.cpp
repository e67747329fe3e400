/*
 * Collects log lines with their stack traces and shows them in a window inside the game, with an
 * optional frame time display. While enabled, the console is subscribed to the log; OnFrame
 * smooths the frame time and watches for the toggle key, and OnGui draws from the collected state.
 * The console object is kept across scenes, so its lines survive a scene change.
 */
#include "devtools/UI_Console.h"

#include <execinfo.h>

#include <array>
#include <cstdlib>

#include "engine/app/Input.h"
#include "engine/app/Screen.h"
#include "engine/core/Strings.h"
#include "engine/core/Time.h"
#include "engine/reflect/Type.h"
#include "engine/scene/Scenes.h"

namespace lf {
namespace {

constexpr int kWindowId = 12345;
constexpr float kWindowMargin = 30.f;
constexpr Rect kDebugButton{{450.f, 1.f}, {62.f, 21.f}};
constexpr float kFrameTimeSmoothing = 0.1f;

const RegisterTypes<UI_Console> registered;

Color ColorOf(LogKind kind) {
  if (kind == LogKind::Error || kind == LogKind::Exception) return {1.f, 0.f, 0.f};
  return kind == LogKind::Warning ? Color{1.f, 0.92f, 0.016f} : Color::White();
}

// The main thread's lines are heard at once, so the caller that logged one is still on the stack.
std::string CurrentStackTrace() {
  // Holds at most 24 frames; deeper callers are cut off.
  std::array<void*, 24> frames;
  const int count = backtrace(frames.data(), frames.size());
  // The array and its strings are one allocation, so a single free releases them. It can be null
  // on failure, which gives an empty trace.
  const std::unique_ptr<char*[], decltype(&std::free)> names(backtrace_symbols(frames.data(), count), std::free);
  return names ? Strings::Join({names.get(), names.get() + count}, "\n") : std::string();
}

}  // namespace

void UI_Console::Describe(Type<UI_Console>& t) {
  t.Field("baseWidth", &UI_Console::baseWidth)
      .Field("baseHeight", &UI_Console::baseHeight)
      .Field("showFPS", &UI_Console::showFPS)
      .Field("toggleKey", &UI_Console::toggleKey);
}

void UI_Console::OnCreated() { Scenes::KeepAcrossScenes(Object()); }

void UI_Console::OnEnabled() {
  GuiOverlay::OnEnabled();
  // The margin is taken off on both sides: a base of 800 by 480 gives a window of 740 by 420 at
  // (30, 30).
  windowRect = {Vec2(kWindowMargin), Vec2(baseWidth, baseHeight) - 2.f * kWindowMargin};
  lf::Log::Subscribe(this, [this](const LogLine& line) {
    logs.push_back({line.text, CurrentStackTrace(), line.kind});
  });
}

void UI_Console::OnDisabled() {
  GuiOverlay::OnDisabled();
  // The subscribed function holds this console's pointer, so it must not stay registered once the
  // console is disabled.
  lf::Log::Unsubscribe(this);
}

void UI_Console::OnFrame() {
  // Moves a tenth of the way to the latest frame time: from 20 ms, a frame of 30 ms gives 21 ms.
  if (showFPS) deltaTime = Lerp(deltaTime, Time::Delta(), kFrameTimeSmoothing);
  // An empty key would be found in any text and flip the window each frame, hence the first test.
  if (!toggleKey.empty() && Strings::Contains(Input::TypedText(), toggleKey)) show = !show;
}

bool UI_Console::IsListed(size_t index) const {
  // Compares neighbours only: A, A, B, A is listed as A, B, A. The test for index 0 keeps the look
  // back inside the list.
  return !collapse || index == 0 || logs[index].message != logs[index - 1].message;
}

void UI_Console::OnGui(Gui& gui) {
  // Drawn before the transform is set, because its size is worked out in screen pixels.
  if (showFPS) DrawFrameTime(gui);

  // Worked out in each pass, because a window can be resized.
  const Vec2 reference(baseWidth, baseHeight);
  const Vec2 ratio = Screen::Size() / reference;
  // The smaller ratio fits the whole base area on the screen, and the rest is split evenly. A base
  // of 800 by 480 on 1600 by 1200 gives scale 2 and an offset of (0, 120).
  const float scale = std::min(ratio.x, ratio.y);
  gui.SetTransform(scale, (Screen::Size() - reference * scale) / 2.f);

  if (gui.Button(kDebugButton, "Debug")) show = !show;
  // The returned rectangle is stored, so the next pass starts from wherever the window has been
  // moved.
  if (show) windowRect = gui.Window(kWindowId, "Console", windowRect, [&] { DrawWindow(gui); });
}

void UI_Console::DrawFrameTime(Gui& gui) const {
  const int height = Screen::Height() * 2 / 100;
  // Before the first measured frame the time can be zero, and the rate then reads 0 instead of
  // dividing by it.
  const float fps = deltaTime > 0.f ? 1.f / deltaTime : 0.f;
  gui.Label({{}, Vec2(Screen::Width(), height)}, Format("{:.1f} ms ({:.0f} fps)", deltaTime * 1000.f, fps),
            {.fontSize = static_cast<float>(height), .color = {0.f, 0.f, 0.5f}});
}

void UI_Console::DrawEntries(Gui& gui) const {
  for (size_t i = 0; i < logs.size(); ++i) {
    if (!IsListed(i)) continue;
    gui.Label(logs[i].message, ColorOf(logs[i].type));
    if (showTrack) gui.Label(logs[i].stackTrace, ColorOf(logs[i].type));
  }
}

void UI_Console::DrawWindow(Gui& gui) {
  scrollPosition = gui.ScrollView(scrollPosition, [&] { DrawEntries(gui); });
  // The lines are cleared after DrawEntries has finished its loop over them.
  if (gui.Button("Clear", "Clear the contents of the console.")) logs.clear();
  gui.SameRow();
  if (gui.Button("Show Trace")) showTrack = !showTrack;
  gui.SameRow();
  collapse = gui.Toggle("Collapse", collapse, "Hide repeated messages.");
}

}  // namespace lf
