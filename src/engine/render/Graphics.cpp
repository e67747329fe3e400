#include "engine/render/Graphics.h"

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
// frame, instead. A frame is shown the same way whether it is scaled or not, so one copy to the window is enough.
void PrepareFirstFrames(Atlas& atlas, Renderer& renderer, const Window& window) {
  atlas.White();
  const PixelRect area = window.GameArea();
  if (area.width <= 0 || area.height <= 0) return;
  const TextureId shown = renderer.CreateTexture(area.width, area.height, 1);
  renderer.Present(shown, area);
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
  renderer->Draw(frame, screen->Id(), camera ? camera->background.WithAlpha(1.f) : Color::Black());
  pictures = Pictures::Whole;
  return *screen;
}

Bitmap Graphics::CaptureScreen() { return DrawFrame().Read(); }

void Graphics::Copy(const Texture& source, Texture& destination) {
  if (&source == &destination) return;
  DrawList list;
  list.Begin(destination.Width(), destination.Height());
  list.AddQuad(source.Whole(), CornersOf({{}, list.Size()}));
  renderer->Draw(list, destination.Id(), Color::Clear());
}

void Graphics::ShowFrame() {
  if (window->IsMinimised()) return;
  renderer->Present(DrawFrame(Pictures::Spread).Id(), window->GameArea());
  window->Swap();
}

}  // namespace lf
