// All that the engine asks of the graphics card. Pixels are premultiplied and rows run from the bottom up.
#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "engine/render/Texture.h"

namespace lf {

class DrawList;

class Renderer {
 public:
  virtual ~Renderer() = default;

  // False for the null renderer: there is no point in preparing pixels for it.
  virtual bool DrawsPixels() const = 0;

  // The first page starts clear; those behind it, like the pages that AddPages adds, hold whatever the driver gives
  // them until they are drawn or uploaded to. An Rgb565 texture starts black; uploads to it lose their alpha.
  virtual TextureId CreateTexture(int width, int height, int pages, TextureFormat format = TextureFormat::Rgba8) = 0;
  // Adds so many pages behind those that are there, and keeps the id and their pixels.
  virtual void AddPages(TextureId texture, int count) = 0;
  // Whether PreparePages can make room beside the frames.
  virtual bool CanPreparePages() const { return false; }
  // Starts making room for the texture to have so many pages on another thread, for a later AddPages to that size to
  // take at little cost: making room is what costs a software driver most. Does nothing where it cannot.
  virtual void PreparePages(TextureId /*texture*/, int /*pages*/) {}
  virtual void DestroyTexture(TextureId texture) = 0;
  virtual void SetFilter(TextureId texture, TextureFilter filter) = 0;
  virtual void Upload(TextureId texture, int page, int x, int y, const Bitmap& pixels) = 0;
  // Fills `pixels`, which has the texture's size.
  virtual void Download(TextureId texture, Bitmap& pixels) = 0;

  virtual void Draw(const DrawList& list, TextureId target, std::optional<Color> clear) = 0;
  // Shows the list in `area` of the window, whose whole is `window`, with black around it. Where the whole of it must
  // be drawn, it is drawn straight into the window; else `canvas`, a texture of the list's size that keeps what it
  // was last drawn with, is drawn again where the list changed and copied to the window. A list of another size than
  // the area is always drawn into `canvas` and scaled.
  virtual void Show(const DrawList& list, const Color& clear, TextureId canvas, const PixelRect& area,
                    const PixelRect& window) = 0;
  // Shows an opaque texture in `area` of the window, whose whole is `window`, with black around it.
  virtual void Present(TextureId texture, const PixelRect& area, const PixelRect& window) = 0;
  // Has the driver start on what was drawn so far, and returns without waiting for it.
  virtual void Flush() {}
  // With another context that shares this one's current on the same thread: waits until the driver has done all that
  // the last Flush sent, and not what was drawn after it.
  virtual void WaitForFlushed() {}
};

// A second OpenGL context that shares its textures with the renderer's, for another thread.
class SharedContext {
 public:
  virtual ~SharedContext() = default;
  // On the thread that uses it; false if the driver refuses.
  virtual bool MakeCurrent() = 0;
  // Before that thread ends.
  virtual void Release() = 0;
};
using SharedContextMaker = std::function<std::unique_ptr<SharedContext>()>;

std::shared_ptr<Renderer> MakeNullRenderer();
// Needs a current OpenGL ES 3 context for as long as it lives. With `makeShared`, which may give null, it can prepare
// pages.
std::shared_ptr<Renderer> MakeGlRenderer(SharedContextMaker makeShared = {});

}  // namespace lf
