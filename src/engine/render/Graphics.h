// The game's drawing: the renderer, the atlas, and the frame that cameras and canvases fill. In a window every frame is
// drawn. Off screen a frame is drawn only when it is asked for, so a test or a script runs at full speed.
#pragma once

#include <memory>
#include <optional>

#include "engine/core/Event.h"
#include "engine/render/Atlas.h"
#include "engine/render/DrawList.h"
#include "engine/render/RasterQueue.h"

namespace lf {

class Window;

class Graphics : public Tracked {
 public:
  static Graphics& Get();

  // Opens what Engine::Options().drawing asks for. Throws as Window does.
  Graphics();
  ~Graphics() override;

  // Raised after the cameras have drawn the world, in this order. Positions are screen pixels.
  Event<DrawList&> drawOverlay;
  Event<DrawList&> drawDeveloperTools;

  const std::shared_ptr<Renderer>& GetRenderer() const { return renderer; }
  Atlas& GetAtlas() { return atlas; }
  // False under the null renderer: measure text as ever, but rasterise nothing.
  bool DrawsPixels() const;

  // How a frame gets the pictures that it shows for the first time at a new size.
  enum class Pictures {
    Whole,   // rasterised in the frame, as a picture or a test wants them
    Spread,  // rasterised on a thread of their own, coarser meanwhile, as a window wants its frames to keep time
  };

  // Draws the game as it stands into a texture of the screen's size, which is good until the next call.
  const Texture& DrawFrame(Pictures pictures = Pictures::Whole);
  // Within a frame: how that frame gets its pictures.
  bool SpreadsPictures() const { return pictures == Pictures::Spread; }
  RasterQueue& GetRasterQueue() { return rasterQueue; }
  // Draws a frame and reads it back.
  Bitmap CaptureScreen();
  const DrawList& LastFrame() const { return frame; }

  // Stretches one texture over the whole of another.
  void Copy(const Texture& source, Texture& destination);

  // In a window, a frame is swapped onto the screen only as the next one is drawn, so that its pixels are filled
  // while the game moves on and lists the next. Before the game waits for the next frame's time, this shows the
  // frame at once. Nothing if there is none waiting.
  void FinishShowing();

 private:
  // Lists what the game shows as it stands, for a target of the screen's size.
  const DrawList& ListFrame(Pictures how);
  void ShowFrame();

  std::unique_ptr<Window> window;  // first, because all below needs its GL context
  bool isShowing = false;          // a frame has been drawn into the window and not yet swapped onto the screen
  PixelRect shownBounds;           // the window's when the last frame was drawn
  std::shared_ptr<Renderer> renderer;
  Atlas atlas;
  std::optional<Texture> screen;
  DrawList frame;
  Color frameBackground = Color::Black();
  Pictures pictures = Pictures::Whole;
  RasterQueue rasterQueue;
};

}  // namespace lf
