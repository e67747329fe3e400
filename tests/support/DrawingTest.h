// A fixture that draws real frames: a black screen of 200 x 200 pixels whose camera sees -5 to 5 on both axes.
#pragma once

#include <gmock/gmock.h>

#include "engine/assets/ContentFiles.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "support/EngineTest.h"

namespace lf {

inline void PrintTo(const Color32& pixel, std::ostream* out) {
  *out << Format("#{:02x}{:02x}{:02x}{:02x}", pixel.r, pixel.g, pixel.b, pixel.a);
}

// How many pixels of two pictures of one size differ.
inline int DifferingPixels(const Bitmap& a, const Bitmap& b) {
  int differing = 0;
  for (int y = 0; y < a.Height(); ++y) {
    for (int x = 0; x < a.Width(); ++x) differing += a.At(x, y) != b.At(x, y);
  }
  return differing;
}

// Allows for the rounding of another graphics driver.
MATCHER_P(LooksLike, hex, "") {
  const Color32 wanted = Color32::From(Color::FromHex(hex).value());
  const auto isNear = [](int a, int b) { return std::abs(a - b) <= 4; };
  return isNear(arg.r, wanted.r) && isNear(arg.g, wanted.g) && isNear(arg.b, wanted.b) && isNear(arg.a, wanted.a);
}

class DrawingTest : public EngineTest {
 protected:
  DrawingTest() : EngineTest({.drawing = Drawing::OffScreen, .screenWidth = 200, .screenHeight = 200}) {
    AddPicture("white", "<rect width='40' height='40' fill='#fff'/>");
    AddPicture("quarters",
               "<path d='M0 0H20V20H0Z' fill='#f00'/><path d='M20 0H40V20H20Z' fill='#0f0'/>"
               "<path d='M0 20H20V40H0Z' fill='#00f'/><path d='M20 20H40V40H20Z' fill='#000'/>");
  }

  // A picture of 40 x 40 pixels that is 2 units across.
  static void AddPicture(const std::string& name, const std::string& shapes, const std::string& attributes = "") {
    ContentFiles::Add("art/" + name + ".svg",
                      Format("<svg width='40' height='40' data-ppu='20' {}>{}</svg>", attributes, shapes));
  }

  // Draws a frame and gives the pixel that shows this point of the plane z = 0.
  static Color32 SeenAt(float x, float y) {
    return Graphics::Get().CaptureScreen().At(FloorToInt(100.f + x * 20.f), FloorToInt(100.f + y * 20.f));
  }

  Camera& camera = Spawn(R"({"Transform": {"z": -8.660254}, "Camera": {}})").RequireComponent<Camera>();
};

}  // namespace lf
