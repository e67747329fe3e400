#include "engine/render/Bitmap.h"

#include <gtest/gtest.h>

namespace lf {
namespace {

// Every channel value with every alpha: each is scaled by alpha over 255 and rounded to nearest, and back again as
// near as the bytes allow.
TEST(BitmapTest, PremultiplyingRoundsEveryChannelWithEveryAlpha) {
  Bitmap picture(256, 256);
  for (int alpha = 0; alpha < 256; ++alpha) {
    for (int value = 0; value < 256; ++value) {
      const auto byte = [](int v) { return static_cast<uint8_t>(v); };
      picture.At(value, alpha) = {byte(value), byte(255 - value), byte(value / 2), byte(alpha)};
    }
  }
  Bitmap premultiplied = picture;
  premultiplied.Premultiply();
  for (int alpha = 0; alpha < 256; ++alpha) {
    for (int value = 0; value < 256; ++value) {
      const Color32 before = picture.At(value, alpha), after = premultiplied.At(value, alpha);
      const auto expected = [alpha](uint8_t channel) { return (channel * alpha + 127) / 255; };
      ASSERT_EQ(after.r, expected(before.r)) << value << " at alpha " << alpha;
      ASSERT_EQ(after.g, expected(before.g)) << value << " at alpha " << alpha;
      ASSERT_EQ(after.b, expected(before.b)) << value << " at alpha " << alpha;
      ASSERT_EQ(after.a, before.a);
    }
  }
  premultiplied.Unpremultiply();
  EXPECT_EQ(premultiplied.At(200, 255).r, 200);
  EXPECT_NEAR(premultiplied.At(200, 128).r, 200, 1);
}

}  // namespace
}  // namespace lf
