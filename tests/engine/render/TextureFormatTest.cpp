// A 16-bit texture keeps 5 bits of red, 6 of green and 5 of blue, and no alpha, whether it is uploaded to or drawn
// into; reading it back says so.
#include <set>

#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"
#include "support/DrawingTest.h"

namespace lf {
namespace {

using TextureFormatTest = DrawingTest;

// Every grey from black to white, left to right, half transparent at the right end.
Bitmap Greys() {
  Bitmap greys(256, 1);
  for (int x = 0; x < 256; ++x) {
    const auto grey = static_cast<uint8_t>(x);
    greys.At(x, 0) = {grey, grey, grey, static_cast<uint8_t>(x < 255 ? 255 : 128)};
  }
  return greys;
}

void ExpectSixteenBits(const Bitmap& read) {
  std::set<int> reds, greens, blues;
  for (int x = 0; x < 256; ++x) {
    const Color32 pixel = read.At(x, 0);
    SCOPED_TRACE(x);
    EXPECT_EQ(pixel.a, 255);
    if (x < 255) EXPECT_NEAR(pixel.g, x, 4);
    reds.insert(pixel.r);
    greens.insert(pixel.g);
    blues.insert(pixel.b);
  }
  EXPECT_LE(reds.size(), 32u);
  EXPECT_LE(blues.size(), 32u);
  EXPECT_GT(greens.size(), 32u);
  EXPECT_LE(greens.size(), 64u);
}

TEST_F(TextureFormatTest, ASixteenBitTextureQuantisesWhatItIsGivenAndDrawn) {
  const Texture greys(Greys());
  Texture uploaded(256, 1, TextureFormat::Rgb565);
  uploaded.Update(0, 0, Greys());
  EXPECT_EQ(uploaded.Format(), TextureFormat::Rgb565);
  ExpectSixteenBits(uploaded.Read());

  Texture drawn(256, 1, TextureFormat::Rgb565);
  drawn.SetFilter(TextureFilter::Point);
  DrawList list;
  list.Begin(256, 1);
  list.AddQuad(greys.Whole(), CornersOf({{0.f, 0.f}, {256.f, 1.f}}));
  Graphics::Get().GetRenderer()->Draw(list, drawn.Id(), Color{0.f, 0.f, 0.f, 0.f});
  ExpectSixteenBits(drawn.Read());

  // The full-colour texture that was drawn from keeps every grey.
  std::set<int> greens;
  const Bitmap original = greys.Read();
  for (int x = 0; x < 256; ++x) greens.insert(original.At(x, 0).g);
  EXPECT_EQ(greens.size(), 256u);
}

}  // namespace
}  // namespace lf
