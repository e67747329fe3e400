#include "engine/render/Graphics.h"

#include <utility>

#include "engine/app/Engine.h"
#include "engine/app/Screen.h"
#include "engine/app/Window.h"
#include "engine/core/PerGame.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"

namespace lf {
namespace {

std::unique_ptr<Window> OpenWindow(Drawing drawing) {
  return drawing == Drawing::None ? nullptr : std::make_unique<Window>(drawing == Drawing::Window);
}

// A software driver makes the code for a way of drawing when it is first drawn so, and the atlas makes its first page
// with its first picture: that took the first frames of a window 50 to 100 ms each. Both happen here, before the first
// frame, instead: a frame that is drawn straight into the window, and one that is copied to it. A frame is copied the
// same way whether it is scaled or not, so one copy is enough. The copied one also has a shining picture and a tinted
// one, whose costlier ways of drawing home's first frame would otherwise make (4 ms of it); then both again with an
// opaque one, whose cover has them drawn with the depth buffer.
void PrepareFirstFrames(Atlas& atlas, Renderer& renderer, const Window& window) {
  const TextureRegion& white = atlas.White();
  const PixelRect area = window.GameArea();
  if (area.width <= 0 || area.height <= 0) return;
  const TextureId shown = renderer.CreateTexture(area.width, area.height, 1);
  DrawList list;
  list.Begin(area.width, area.height);
  const Quad corner = CornersOf({{0.f, 0.f}, {1.f, 1.f}});
  list.AddQuad(white, corner, Color::Black().WithAlpha(0.5f));
  // Untinted, in a draw call of its own, and too small to hide what is behind it.
  list.PushClip({{0.f, 0.f}, {2.f, 2.f}});
  list.AddQuad(white, corner, Color::White());
  list.PopClip();
  renderer.Show(list, Color::Black(), shown, area, window.Bounds());
  list.SetPaint({.black = Color(0.5f, 0.f, 0.f, 1.f)});
  list.AddQuad(white, corner, Color::Black().WithAlpha(0.5f));
  list.SetPaint({.effects = {.shine = 1.f}});
  list.AddQuad(white, corner, Color::Black().WithAlpha(0.5f));
  list.SetPaint({});
  renderer.Draw(list, shown, Color::Black());
  // The same again with an opaque one, whose cover has every picture drawn with the depth buffer.
  list.AddQuad(white, CornersOf({{0.f, 0.f}, {24.f, 24.f}}), Color::Black());
  renderer.Show(list, Color::Black(), shown, area, window.Bounds());
  renderer.Draw(list, shown, Color::Black());
  renderer.Present(shown, area, window.Bounds());
  renderer.DestroyTexture(shown);
}

// Only a window makes room for pages on another thread, where its frames follow the clock. Without a display the frames
// are stepped, so their times do not matter, and the pages are made as they always were.
SharedContextMaker SharedContexts(Window& window) {
  if (Engine::Options().drawing != Drawing::Window) return {};
  return [&window] { return window.MakeSharedContext(); };
}

}  // namespace

Graphics& Graphics::Get() { return PerGame<Graphics>(); }

Graphics::Graphics()
    : window(OpenWindow(Engine::Options().drawing)),
      renderer(window ? MakeGlRenderer(SharedContexts(*window)) : MakeNullRenderer()),
      atlas(renderer) {
  if (Engine::Options().drawing != Drawing::Window) return;
  PrepareFirstFrames(atlas, *renderer, *window);
  Engine::On(FramePhase::Input).Add(this, [this] { window->PumpEvents(); });
  Engine::On(FramePhase::Draw).Add(this, [this] { ShowFrame(); });
}

Graphics::~Graphics() = default;

bool Graphics::DrawsPixels() const { return renderer->DrawsPixels(); }

const Texture& Graphics::DrawFrame(Pictures how) {
  const DrawList& list = ListFrame(how);
  renderer->Draw(list, screen->Id(), frameBackground);
  return *screen;
}

const DrawList& Graphics::ListFrame(Pictures how) {
  pictures = how;
  if (!screen || screen->Width() != Screen::Width() || screen->Height() != Screen::Height()) {
    screen.emplace(Screen::Width(), Screen::Height());
  }
  atlas.EmptyIfOvergrown();
  frame.Begin(screen->Width(), screen->Height(), static_cast<float>(Time::UnscaledNow()));
  const Camera* camera = Camera::Main();
  if (camera) camera->DrawWorld(frame);
  for (const Event<DrawList&>* layer : {&drawOverlay, &drawDeveloperTools}) {
    frame.SetPaint({});
    layer->Invoke(frame);
  }
  frameBackground = camera ? camera->background.WithAlpha(1.f) : Color::Black();
  pictures = Pictures::Whole;
  return frame;
}

Bitmap Graphics::CaptureScreen() { return DrawFrame().Read(); }

void Graphics::Copy(const Texture& source, Texture& destination) {
  if (&source == &destination) return;
  DrawList list;
  list.Begin(destination.Width(), destination.Height());
  list.AddQuad(source.Whole(), CornersOf({{}, list.Size()}));
  renderer->Draw(list, destination.Id(), Color::Clear());
}

// A software driver fills a frame's pixels on threads of its own once the frame has been sent, and a swap waits for
// them. So the frame before is swapped only once this one is listed: the game's own work for a frame is done while
// the driver fills the one before, instead of before the driver can start on it. Where the window swaps apart, the
// frame before is swapped only once this one's draw calls are made too, as the driver's own work on them, on this
// thread, then goes on while its threads fill the frame before.
//
// Where the frame goes through the canvas, which the game's render scale has it do, what waits unsent in the back
// buffer for the swap is only the canvas's copy and the black around it; the canvas is drawn before, and may be sent
// at any time. A frame drawn straight into the window, as at a scale of 1, waits there whole: one whose textures or
// triangles pass what the driver keeps for a frame would have the driver send a part of it early, to be filled over
// the frame before as that is swapped. Only tests and benchmarks draw at that scale.
// The driver gives a window that has changed size a new back buffer as it is next drawn into, which a swap of the
// frame before would then miss: that frame is swapped first. The size is the one that the window last reported, so
// a frame drawn as the window changes size, before it says so, may still show one frame unfilled.
void Graphics::ShowFrame() {
  if (window->IsMinimised()) return;
  // Nothing reads this frame back, so the renderer may draw it straight into the window.
  const DrawList& list = ListFrame(Pictures::Spread);
  const bool swapsAfterDrawing = window->SwapsApart() && window->Bounds() == shownBounds;
  shownBounds = window->Bounds();
  if (!swapsAfterDrawing) FinishShowing();
  renderer->Show(list, frameBackground, screen->Id(), window->GameArea(), window->Bounds());
  // This frame is in the back buffer and not yet sent; the other context swaps once the frame before is done.
  if (std::exchange(isShowing, false)) window->SwapApart([this] { renderer->WaitForFlushed(); });
  renderer->Flush();
  isShowing = true;
}

// The game's context has sent all that it drew, so its own swap shows the last frame.
void Graphics::FinishShowing() {
  if (std::exchange(isShowing, false)) window->Swap();
}

}  // namespace lf
