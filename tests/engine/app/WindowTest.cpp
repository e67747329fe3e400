/*
 * Checks that a window too wide or too tall gets a centred game area.
 */
#include "engine/app/Window.h"

#include <gtest/gtest.h>

namespace lf {
namespace {

TEST(WindowTest, TheGameKeepsAPortraitShapeInAnyWindow) {
  EXPECT_EQ(Window::FitGameArea(540, 960), (PixelRect{0, 0, 540, 960}));
  // 1080 * 3 / 4 = 810 wide, with (1920 - 810) / 2 = 555 on the left.
  EXPECT_EQ(Window::FitGameArea(1920, 1080), (PixelRect{555, 0, 810, 1080}));
  // 270 * 7 / 3 = 630 high, with (1000 - 630) / 2 = 185 above.
  EXPECT_EQ(Window::FitGameArea(270, 1000), (PixelRect{0, 185, 270, 630}));
}

}  // namespace
}  // namespace lf
