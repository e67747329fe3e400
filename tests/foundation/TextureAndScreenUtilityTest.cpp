/*
 * Checks screenshots, scaling on the graphics card and on the processor, and watermarks, using
 * pictures small enough to work out each expected pixel by hand. Screenshots and card scaling need
 * the fixture that draws off screen; the other tests work on bitmaps alone.
 */
#include "foundation/helpers/TextureAndScreenUtility.h"

#include "engine/core/Files.h"
#include "engine/render/Graphics.h"
#include "support/EngineTest.h"

namespace lf {
namespace {

using namespace TextureAndScreenUtility;

constexpr Color32 kBlack{0, 0, 0, 255};
constexpr Color32 kWhite{255, 255, 255, 255};

Bitmap BlackAndWhite() {
  Bitmap picture(2, 1, kBlack);
  picture.At(1, 0) = kWhite;
  return picture;
}

class ScreenShotTest : public EngineTest {
 protected:
  ScreenShotTest() : EngineTest({.drawing = Drawing::OffScreen}) {}
};

TEST_F(ScreenShotTest, WhatLiesOutsideTheScreenIsBlack) {
  Graphics::Get().drawOverlay.Add(this, [](DrawList& list) {
    list.AddQuad(Graphics::Get().GetAtlas().White(), CornersOf({{}, list.Size()}));
  });
  Bitmap shot;
  StartRoutineFor(
      this, ScreenShotRoutine({this, [&](const Bitmap& taken) { shot = taken; }}, "shot", 5000, 0.5f, 0.2f, true));
  RunSeconds(0.1f);
  EXPECT_TRUE(shot.IsEmpty());
  RunSeconds(0.2f);

  // Wider than the screen, and moved up until its middle is at the top edge.
  ASSERT_EQ(shot.Width(), 1084);
  ASSERT_EQ(shot.Height(), 542);
  // Columns 0 and 1 lie left of the screen. Rows count from the bottom: 542 / 2 = 271, so row 270
  // is the last on the screen and 271 the first above it.
  EXPECT_EQ(shot.At(1, 0), kBlack);
  EXPECT_EQ(shot.At(2, 270), kWhite);
  EXPECT_EQ(shot.At(2, 271), kBlack);
  EXPECT_EQ(PhotoFilePath(), options.dataFolder + "/cache/shot.png");
  EXPECT_TRUE(Files::Read(PhotoFilePath()).value().starts_with("\x89PNG"));
}

TEST_F(ScreenShotTest, TheGraphicsCardScalesWithTheWantedFilter) {
  EXPECT_EQ(ScaleTextureUseRenderTexture(BlackAndWhite(), 4, 2, FilterMode::Point).At(1, 1), kBlack);
  // Pixel 1 of 4 has its centre at 1.5 / 2 = 0.75 in the source, a quarter of the way from black
  // to white: 255 / 4 is about 64.
  EXPECT_NEAR(ScaleTextureUseRenderTexture(BlackAndWhite(), 4, 2).At(1, 1).r, 64, 2);
}

TEST(TextureUtility, TheProcessorBlendsOnlyWhenBilinear) {
  Bitmap picture = BlackAndWhite();
  EXPECT_EQ(ScaleTextureUseMutilThread(picture, 4, 2).At(1, 1), kBlack);
  picture = BlackAndWhite();
  EXPECT_EQ(ScaleTextureUseMutilThread(picture, 4, 2, FilterMode::Bilinear).At(1, 1).r, 64);
}

TEST(TextureUtility, AWatermarkBlendsIntoItsCornerAsFarAsItFits) {
  Bitmap picture(2, 2, kBlack);
  // Alpha 51 of 255 is a fifth, so white over black gives 51. Three of the five columns do not fit
  // and are cut off.
  AddWatermark(picture, Bitmap(5, 1, {255, 255, 255, 51}));
  EXPECT_EQ(picture.At(0, 1), (Color32{51, 51, 51, 255}));
  EXPECT_EQ(picture.At(0, 0), kBlack);
}

}  // namespace
}  // namespace lf
