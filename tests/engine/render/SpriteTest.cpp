/*
 * Checks how a sprite reads its measures from the root element of an SVG text, how it is cut into
 * patches for a rectangle, and how it is rasterised at several scales. The sprites are built
 * straight from text, and patches and pixels are compared as plain values. Rows of a rasterised
 * bitmap count from the bottom, while SVG counts from the top.
 */
#include "engine/render/Sprite.h"

#include <gmock/gmock.h>

namespace lf {
namespace {

Sprite SpriteWith(const std::string& attributes) {
  return {"test", "<?xml version='1.0'?><svg " + attributes + "></svg>"};
}

TEST(SpriteTest, TakesItsMeasuresFromTheRootElement) {
  // With no `data-ppu`, 166 pixels make a unit: 332 by 166 is 2 by 1. The `stroke-width` must not
  // be taken for the width.
  const Sprite plain = SpriteWith("width='332px' height=\"166\" stroke-width='9'");
  EXPECT_EQ(plain.WorldSize(), Vec2(2.f, 1.f));
  EXPECT_EQ(plain.Pivot(), Vec2(0.5f, 0.5f));
  EXPECT_FALSE(plain.HasBorder());

  // The size comes from the view box: 80 by 40 at 40 pixels a unit. The origin lies 20 of 80 from
  // the left, 0.25, and 10 of 40 from the top, which is 0.75 from the bottom.
  const Sprite wing = SpriteWith("viewBox='-20 -10 80 40'\n data-origin='0, 0' data-ppu='40' data-border='8 4'");
  EXPECT_EQ(wing.WorldSize(), Vec2(2.f, 1.f));
  EXPECT_EQ(wing.Pivot(), Vec2(0.25f, 0.75f));
  EXPECT_EQ(wing.Border(), (SpriteBorder{8.f, 4.f, 8.f, 4.f}));
}

TEST(SpriteTest, RefusesAMalformedRootElement) {
  // Each text breaks one rule, and the message must name it. The border of 6, for example, needs
  // 12 of the 10 pixels there are.
  const std::pair<std::string, std::string> cases[] = {
      {"width='10'", "a width and a height"},
      {"width='100%' height='100%'", "width needs numbers"},
      {"width='10' height=10", "in quotes"},
      {"width='10' height='10' data-pivot='1'", "data-pivot"},
      {"width='10' height='10' data-border='6'", "does not fit"},
      {"width='10' height='10' data-ppu='0'", "data-ppu"},
      {"width='10' height='10' data-boarder='2'", "unknown attribute data-boarder"},
  };
  for (const auto& [attributes, complaint] : cases) {
    const std::string& text = attributes;
    EXPECT_THAT([&] { SpriteWith(text); }, testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(complaint)));
  }
}

TEST(SpriteTest, SlicesKeepTheirBordersUntilThereIsNoRoomForThem) {
  const Sprite bar = SpriteWith("width='40' height='10' data-border='10 0'");
  std::vector<SpritePatch> patches;
  bar.Slice({{0.f, 0.f}, {100.f, 10.f}}, 1.f, patches);
  ASSERT_EQ(patches.size(), 3u);
  EXPECT_EQ(patches[1].rect, (Rect{{10.f, 0.f}, {80.f, 10.f}}));
  EXPECT_EQ(patches[1].uv, (Rect{{0.25f, 0.f}, {0.5f, 1.f}}));

  patches.clear();
  // Two borders of 10 do not fit into 10, so each shrinks to 5 and the empty middle yields no
  // patch.
  bar.Slice({{0.f, 0.f}, {10.f, 10.f}}, 1.f, patches);
  ASSERT_EQ(patches.size(), 2u);
  EXPECT_EQ(patches[1].rect, (Rect{{5.f, 0.f}, {5.f, 10.f}}));
}

TEST(SpriteTest, TheLastTileIsCutAndNotSqueezed) {
  std::vector<SpritePatch> patches;
  // 100 holds two and a half tiles of 40, so the third is 20 wide and shows half of the picture.
  SpriteWith("width='40' height='10'").Tile({{0.f, 0.f}, {100.f, 10.f}}, 1.f, patches);
  ASSERT_EQ(patches.size(), 3u);
  EXPECT_EQ(patches[2].rect, (Rect{{80.f, 0.f}, {20.f, 10.f}}));
  EXPECT_EQ(patches[2].uv.size, Vec2(0.5f, 1.f));
}

// A tall, thin picture is the case in which rounding one side could crop the other.
TEST(SpriteTest, IsRasterisedWholeAtEveryScale) {
  const Sprite post("post",
                    "<svg width='21' height='400'><rect width='21' height='390' fill='#f00'/>"
                    "<rect y='390' width='21' height='10' fill='#00f'/></svg>");
  for (float scale : {2.f, 1.f, 0.5f, 0.25f}) {
    const Bitmap picture = post.Rasterise(scale);
    EXPECT_NEAR(picture.Height(), 400.f * scale, 1.f) << scale;
    EXPECT_GT(picture.At(1, 1).b, 200) << scale;
    EXPECT_GT(picture.At(1, picture.Height() - 1).r, 200) << scale;
    // At 0.25 the width is 5.25 pixels; a sixth column holding only the remaining quarter would be
    // too faint here.
    EXPECT_GT(picture.At(picture.Width() - 1, 1).a, 200) << scale;
  }
}

TEST(SpriteTest, GradientsStayInPlaceWhenScaled) {
  const Sprite glow("glow", R"(<svg viewBox='-100 -20 160 160'>
    <radialGradient id='g' gradientUnits='userSpaceOnUse' cx='20' cy='20' r='40'>
      <stop offset='0' stop-color='#fff'/><stop offset='1' stop-color='#000'/></radialGradient>
    <rect x='-100' y='-20' width='160' height='160' fill='url(#g)'/></svg>)");
  // The centre (20, 20) is 120 of 160 from the left and 120 from the bottom, hence 3/4 both ways.
  // At 5/8 across, SVG x is 0, which is 20 of the radius of 40 away and so half grey.
  for (int size : {320, 160, 80}) {
    const Bitmap picture = glow.Rasterise(size / 160.f);
    EXPECT_GT(picture.At(size * 3 / 4, size * 3 / 4).r, 230) << size;
    EXPECT_NEAR(picture.At(size * 5 / 8, size * 3 / 4).r, 128, 20) << size;
  }
}

}  // namespace
}  // namespace lf
