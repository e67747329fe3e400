/*
 * Draws the Showcase scene off screen at 540 by 960 and judges it by the colours of captured
 * pixels. World positions are turned into pixels through the main camera, and a press is posted as
 * pointer input, so layout, input and drawing are tested together.
 */
#include "engine/app/Input.h"
#include "engine/ui/Graphic.h"
#include "support/DrawingTest.h"

namespace lf {
namespace {

using testing::Not;

class ShowcaseTest : public EngineTest {
 protected:
  ShowcaseTest() : EngineTest({.drawing = Drawing::OffScreen, .screenWidth = 540, .screenHeight = 960}) {
    Scenes::Load("Showcase");
    RunSeconds(1.f);
  }

  // Captures the whole screen at each call, so two calls with time run between them see different
  // frames.
  static Color32 Seen(Vec2 pixel) {
    return Graphics::Get().CaptureScreen().At(FloorToInt(pixel.x), FloorToInt(pixel.y));
  }

  static Color32 SeenBesideMoth(float x) {
    const Vec3 moth = Scenes::FindObject("Moth")->GetTransform().Position();
    return Seen(Vec2(Camera::Main()->WorldToScreenPoint(moth + Vec3(x, 0.f, 0.f))));
  }

  // The matcher's answer is a bool, so each pixel that looks like the colour adds 1.
  static int CountIn(const PixelRect& area, const char* hex) {
    const Bitmap part = Graphics::Get().CaptureScreen().Cropped(area);
    int count = 0;
    for (int y = 0; y < area.height; ++y) {
      for (int x = 0; x < area.width; ++x) count += testing::Value(part.At(x, y), LooksLike(hex));
    }
    return count;
  }
};

TEST_F(ShowcaseTest, TheButtonFlashesTheFigureAndThrowsSparks) {
  // The top 260 rows of the screen, from 700 up to 960, over the full width. No spark colour may
  // be there before the press.
  const PixelRect sky{0, 700, 540, 260};
  EXPECT_THAT(SeenBesideMoth(-1.3f), LooksLike("#59d6d0")) << "the trail";
  EXPECT_THAT(SeenBesideMoth(0.f), Not(LooksLike("#ffffff")));
  EXPECT_EQ(CountIn(sky, "#ffd166"), 0);

  Input::PostPointerMove({0.5f, 0.12f});
  Input::PostPointerButton(true);
  Input::PostPointerButton(false);
  // Long enough for the sparks to reach the sky and short enough to catch the white flash, which
  // must be gone a second later.
  RunSeconds(0.25f);
  EXPECT_THAT(SeenBesideMoth(0.f), LooksLike("#ffffff"));
  EXPECT_GT(CountIn(sky, "#ffd166"), 200);

  RunSeconds(1.f);
  EXPECT_THAT(SeenBesideMoth(0.f), Not(LooksLike("#ffffff")));
}

TEST_F(ShowcaseTest, EachLanguageHasItsColouredWordsAndTheListIsCutAtItsMask) {
  for (const char* language : {"English", "Chinese", "Japanese", "Korean"}) {
    const Rect row = Scenes::FindObject(language)->GetComponent<Graphic>()->VisibleBounds();
    const PixelRect pixels{FloorToInt(row.min.x), FloorToInt(row.min.y), FloorToInt(row.size.x),
                           FloorToInt(row.size.y)};
    EXPECT_GT(CountIn(pixels, "#ffd166"), 50) << language;
  }
  // Left of the row's text, which its margin keeps clear.
  EXPECT_LT(Seen({84.f, 174.f}).r, 150) << "a violet row above the mask's edge";
  // Only 9 pixels lower than the check above, so the two points lie on either side of the mask's
  // edge.
  EXPECT_GT(Seen({100.f, 165.f}).r, 220) << "parchment below it";
}

}  // namespace
}  // namespace lf
