#include <GLES3/gl3.h>

#include "engine/render/Graphics.h"
#include "engine/render/Renderer.h"
#include "support/DrawingTest.h"
#include "support/EngineTest.h"

namespace lf {
namespace {

class PresentTest : public EngineTest {
 protected:
  PresentTest() : EngineTest({.drawing = Drawing::OffScreen}) {}

  // The hidden window's size.
  static constexpr PixelRect kWindow{0, 0, 180, 320};

  static Bitmap ReadWindow(int width, int height, int x = 0, int y = 0) {
    Bitmap pixels(width, height);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glReadPixels(x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.Data());
    return pixels;
  }

  static Bitmap Read(Renderer& renderer, TextureId id, int width, int height) {
    Bitmap pixels(width, height);
    renderer.Download(id, pixels);
    return pixels;
  }
};

// The window shows a frame pixel for pixel at its own size, as large as the window, filtered when it is scaled, and
// black around it.
TEST_F(PresentTest, TheWindowShowsTheFrameAsItWasDrawn) {
  Renderer& renderer = *Graphics::Get().GetRenderer();
  const auto made = [&](const Bitmap& pixels) {
    const TextureId id = renderer.CreateTexture(pixels.Width(), pixels.Height(), 1);
    renderer.Upload(id, 0, 0, 0, pixels);
    return id;
  };

  Bitmap whole(180, 320);
  for (int y = 0; y < whole.Height(); ++y) {
    for (int x = 0; x < whole.Width(); ++x) {
      whole.At(x, y) = {static_cast<uint8_t>(x * 37), static_cast<uint8_t>(y * 59), static_cast<uint8_t>(x ^ y), 255};
    }
  }
  const TextureId wholeId = made(whole);
  renderer.Present(wholeId, {0, 0, whole.Width(), whole.Height()}, kWindow);
  const Bitmap same = ReadWindow(whole.Width(), whole.Height());
  EXPECT_EQ(DifferingPixels(same, whole), 0);
  renderer.DestroyTexture(wholeId);

  Bitmap small(4, 2);
  for (int y = 0; y < 2; ++y) {
    for (int x = 0; x < 4; ++x)
      small.At(x, y) = {static_cast<uint8_t>(40 + x * 60), static_cast<uint8_t>(y * 200), 90, 255};
  }
  const TextureId smallId = made(small);
  renderer.Present(smallId, {1, 0, 8, 2}, kWindow);
  const Bitmap scaled = ReadWindow(10, 2);
  EXPECT_EQ(scaled.At(0, 0), (Color32{0, 0, 0, 255}));
  EXPECT_EQ(scaled.At(9, 0), (Color32{0, 0, 0, 255}));
  // The first pixel lies a quarter of a texel from the edge, the second three quarters: it mixes the first two.
  EXPECT_EQ(scaled.At(1, 1), small.At(0, 1));
  EXPECT_GT(scaled.At(2, 1).r, small.At(0, 1).r);
  EXPECT_LT(scaled.At(2, 1).r, small.At(1, 1).r);
  EXPECT_EQ(scaled.At(2, 1).g, 200);
  renderer.DestroyTexture(smallId);
}

// A frame shows the same pixels in the window whether it is drawn straight into it, as when all of it changed or it
// draws next to nothing, or drawn again where it changed into the canvas that is then copied, and black around it
// either way: pictures seen through, darkened and under the band of the shine, which is placed by the pixel in the
// frame and not in the window.
TEST_F(PresentTest, AFrameIsTheSameStraightInTheWindowAsCopiedFromItsCanvas) {
  Renderer& renderer = *Graphics::Get().GetRenderer();
  Bitmap seeThrough(16, 16);
  for (int y = 0; y < 16; ++y) {
    for (int x = 0; x < 16; ++x) {
      seeThrough.At(x, y) = Color32::From(Color{x / 15.f, 0.3f, y / 15.f, (x + y) / 30.f});
    }
  }
  seeThrough.Premultiply();
  const TextureId picture = renderer.CreateTexture(16, 16, 1);
  renderer.Upload(picture, 0, 0, 0, seeThrough);

  constexpr PixelRect kArea{10, 20, 160, 280};
  const Color background = Color::FromHex("#203050").value();
  // Quads across the frame, the `moved`th of them elsewhere.
  const auto frameWith = [&](DrawList& list, int moved) {
    list.Begin(kArea.width, kArea.height, 1.3f);
    for (int i = 0; i < 40; ++i) {
      const Vec2 corner(static_cast<float>(i % 5 * 31), static_cast<float>(i / 5 * 33 + (i == moved ? 9 : 0)));
      Paint paint;
      paint.color = {1.f, 1.f - i / 80.f, 1.f, 0.9f};
      if (i % 3 == 1) paint.black = {0.2f, 0.f, 0.4f, 0.5f};
      if (i % 4 == 2) paint.effects.shine = 1.f;
      list.SetPaint(paint);
      list.AddQuad({.texture = picture}, CornersOf({corner, {45.f, 40.f}}));
    }
  };
  const auto drawnAlone = [&](const DrawList& list) {
    const TextureId alone = renderer.CreateTexture(kArea.width, kArea.height, 1);
    renderer.Draw(list, alone, background);
    Bitmap pixels = Read(renderer, alone, kArea.width, kArea.height);
    renderer.DestroyTexture(alone);
    return pixels;
  };
  const auto expectShown = [&](const Bitmap& wanted, const char* how) {
    EXPECT_EQ(DifferingPixels(ReadWindow(kArea.width, kArea.height, kArea.x, kArea.y), wanted), 0) << how;
    const Bitmap window = ReadWindow(kWindow.width, kWindow.height);
    for (const auto& [x, y] : {std::pair{0, 0}, {9, 150}, {170, 150}, {90, 19}, {90, 300}, {179, 319}}) {
      EXPECT_EQ(window.At(x, y), (Color32{0, 0, 0, 255})) << how << " at " << x << ", " << y;
    }
  };
  const auto spoilWindow = [] {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glClearColor(1.f, 0.f, 0.f, 1.f);
    glClear(GL_COLOR_BUFFER_BIT);
  };

  DrawList first, second, third;
  frameWith(first, -1);
  frameWith(second, 7);
  frameWith(third, -1);
  for (int i = 0; i < 3; ++i) third.AddQuad({.texture = picture}, CornersOf({{0.f, 0.f}, {160.f, 280.f}}));
  const TextureId canvas = renderer.CreateTexture(kArea.width, kArea.height, 1);

  // The first frame is new all over: it goes to the window, and the canvas stays clear.
  spoilWindow();
  renderer.Show(first, background, canvas, kArea, kWindow);
  const Bitmap firstAlone = drawnAlone(first);
  expectShown(firstAlone, "the first frame, straight");
  EXPECT_EQ(Read(renderer, canvas, kArea.width, kArea.height).At(20, 20), (Color32{0, 0, 0, 0}));

  // One quad moved: the canvas, which never showed a frame, is drawn whole and copied; then, with the quad back, drawn
  // again only around it and copied.
  for (const auto& [list, how] : {std::pair{&second, "one quad moved"}, {&first, "the quad back"}}) {
    spoilWindow();
    renderer.Show(*list, background, canvas, kArea, kWindow);
    const Bitmap alone = drawnAlone(*list);
    expectShown(alone, how);
    EXPECT_EQ(DifferingPixels(Read(renderer, canvas, kArea.width, kArea.height), alone), 0) << how;
  }

  // All of it changed: straight into the window again, and the canvas keeps the frame before.
  spoilWindow();
  renderer.Show(third, background, canvas, kArea, kWindow);
  expectShown(drawnAlone(third), "all changed, straight");
  EXPECT_EQ(DifferingPixels(Read(renderer, canvas, kArea.width, kArea.height), firstAlone), 0);

  // A frame of nothing but its background costs less drawn whole than copied, still or not.
  DrawList empty;
  empty.Begin(kArea.width, kArea.height);
  for (const char* how : {"an empty frame", "the same again"}) {
    spoilWindow();
    renderer.Show(empty, background, canvas, kArea, kWindow);
    expectShown(drawnAlone(empty), how);
    EXPECT_EQ(DifferingPixels(Read(renderer, canvas, kArea.width, kArea.height), firstAlone), 0) << how;
  }

  // Back through the canvas after frames that went straight: it still holds the frame before them, so it is drawn
  // again where that one differs, not where the last frame shown does.
  DrawList thirdMoved;
  frameWith(thirdMoved, 7);
  for (int i = 0; i < 3; ++i) thirdMoved.AddQuad({.texture = picture}, CornersOf({{0.f, 0.f}, {160.f, 280.f}}));
  spoilWindow();
  renderer.Show(third, background, canvas, kArea, kWindow);
  expectShown(drawnAlone(third), "all changed again, straight");
  spoilWindow();
  renderer.Show(thirdMoved, background, canvas, kArea, kWindow);
  const Bitmap thirdMovedAlone = drawnAlone(thirdMoved);
  expectShown(thirdMovedAlone, "one quad moved, through the canvas again");
  EXPECT_EQ(DifferingPixels(Read(renderer, canvas, kArea.width, kArea.height), thirdMovedAlone), 0);
  EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
  renderer.DestroyTexture(canvas);
  renderer.DestroyTexture(picture);
}

// A frame cannot show its own canvas, which it is drawn into on the other way: it is left out of the window straight
// too, so that the picture does not depend on which way was cheaper.
TEST_F(PresentTest, AFrameThatShowsItsOwnCanvasLeavesItOutStraightInTheWindow) {
  Renderer& renderer = *Graphics::Get().GetRenderer();
  constexpr PixelRect kArea{0, 0, 40, 40};
  Bitmap red(kArea.width, kArea.height), white(1, 1);
  for (int y = 0; y < kArea.height; ++y) {
    for (int x = 0; x < kArea.width; ++x) red.At(x, y) = {255, 0, 0, 255};
  }
  white.At(0, 0) = {255, 255, 255, 255};
  const TextureId canvas = renderer.CreateTexture(kArea.width, kArea.height, 1);
  const TextureId mask = renderer.CreateTexture(1, 1, 1);
  renderer.Upload(mask, 0, 0, 0, white);
  for (const bool isBackdrop : {false, true}) {
    renderer.Upload(canvas, 0, 0, 0, red);
    DrawList list;
    list.Begin(kArea.width, kArea.height);
    Paint paint;
    if (isBackdrop) paint.effects.backdrop = canvas;
    list.SetPaint(paint);
    list.AddQuad({.texture = isBackdrop ? mask : canvas}, CornersOf({{10.f, 10.f}, {20.f, 20.f}}));
    // Of another size than the frame shown before it, so new all over: it goes straight to the window.
    renderer.Show(list, Color::Black(), canvas, kArea, kWindow);
    const Bitmap window = ReadWindow(kArea.width, kArea.height);
    EXPECT_EQ(window.At(20, 20), (Color32{0, 0, 0, 255})) << (isBackdrop ? "as a backdrop" : "as a picture");
    EXPECT_EQ(Read(renderer, canvas, kArea.width, kArea.height).At(20, 20), (Color32{255, 0, 0, 255}))
        << "the canvas was not drawn into, so the frame went straight";
    // The next frame has another shape, and so is new all over again.
    DrawList other;
    other.Begin(kArea.width, kArea.height - 1);
    renderer.Show(other, Color::Black(), canvas, {0, 0, kArea.width, kArea.height - 1}, kWindow);
  }
  EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
  renderer.DestroyTexture(mask);
  renderer.DestroyTexture(canvas);
}

// A driver that gives a context for another thread, and then does not make it current there.
class RefusedContext : public SharedContext {
 public:
  bool MakeCurrent() override { return false; }
  void Release() override {}
};

// A texture keeps its pixels when it grows, whether room was prepared for it at that size, at another or not at all,
// and also where the room could not be made; room prepared for a texture that goes first goes with it.
TEST_F(PresentTest, AGrownTextureKeepsItsPixelsWhereverItsRoomWasMade) {
  Graphics::Get();  // for its context
  const std::shared_ptr<Renderer> renderer = MakeGlRenderer([] { return std::make_unique<RefusedContext>(); });
  ASSERT_TRUE(renderer->CanPreparePages());
  Bitmap pixels(16, 8);
  for (int y = 0; y < pixels.Height(); ++y) {
    for (int x = 0; x < pixels.Width(); ++x)
      pixels.At(x, y) = {static_cast<uint8_t>(x * 15), 90, static_cast<uint8_t>(y * 30), 255};
  }
  for (const int prepared : {4, 3, 0}) {
    const TextureId id = renderer->CreateTexture(pixels.Width(), pixels.Height(), 1);
    renderer->Upload(id, 0, 0, 0, pixels);
    if (prepared) renderer->PreparePages(id, prepared);
    renderer->AddPages(id, 3);
    Bitmap kept(pixels.Width(), pixels.Height());
    renderer->Download(id, kept);
    EXPECT_EQ(DifferingPixels(kept, pixels), 0) << "with room for " << prepared << " pages";
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    renderer->DestroyTexture(id);
  }
  const TextureId gone = renderer->CreateTexture(8, 8, 1);
  renderer->PreparePages(gone, 4);
  renderer->DestroyTexture(gone);
  EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

}  // namespace
}  // namespace lf
