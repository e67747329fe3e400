#include <GLES3/gl3.h>

#include "engine/render/Graphics.h"
#include "engine/render/Renderer.h"
#include "support/EngineTest.h"

namespace lf {
namespace {

class PresentTest : public EngineTest {
 protected:
  PresentTest() : EngineTest({.drawing = Drawing::OffScreen}) {}

  static Bitmap ReadWindow(int width, int height) {
    Bitmap pixels(width, height);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.Data());
    return pixels;
  }

  // How many pixels of two pictures of one size differ.
  static int Differing(const Bitmap& a, const Bitmap& b) {
    int differing = 0;
    for (int y = 0; y < a.Height(); ++y) {
      for (int x = 0; x < a.Width(); ++x) differing += a.At(x, y) != b.At(x, y);
    }
    return differing;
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
  renderer.Present(wholeId, {0, 0, whole.Width(), whole.Height()});
  const Bitmap same = ReadWindow(whole.Width(), whole.Height());
  EXPECT_EQ(Differing(same, whole), 0);
  renderer.DestroyTexture(wholeId);

  Bitmap small(4, 2);
  for (int y = 0; y < 2; ++y) {
    for (int x = 0; x < 4; ++x)
      small.At(x, y) = {static_cast<uint8_t>(40 + x * 60), static_cast<uint8_t>(y * 200), 90, 255};
  }
  const TextureId smallId = made(small);
  renderer.Present(smallId, {1, 0, 8, 2});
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
    EXPECT_EQ(Differing(kept, pixels), 0) << "with room for " << prepared << " pages";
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
