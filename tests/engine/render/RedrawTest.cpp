// A target that is cleared and drawn again is drawn again only where something changed; whatever changed, it must
// show what a target drawn for the first time would.
#include <functional>

#include "engine/render/Renderer.h"
#include "support/DrawingTest.h"

namespace lf {
namespace {

constexpr int kSize = 64;
const Color kDusk{0.1f, 0.1f, 0.3f, 1.f};

struct Shape {
  Rect rect;
  Color color{1.f, 1.f, 1.f, 1.f};
  float shine = 0.f;
};

struct Frame {
  std::vector<Shape> shapes;
  float time = 0.f;
  Color clear = kDusk;
};

// One list and two textures serve a whole test, so each frame replaces the last one in the list
// while the target keeps its pixels from draw to draw.
class RedrawTest : public DrawingTest {
 protected:
  RedrawTest() { renderer.Upload(picture, 0, 0, 0, Quarters({255, 0, 0, 255})); }

  // Red, green, blue and `last` in its four quarters.
  static Bitmap Quarters(Color32 last) {
    Bitmap quarters(2, 2);
    quarters.At(0, 0) = {255, 0, 0, 255};
    quarters.At(1, 0) = {0, 255, 0, 255};
    quarters.At(0, 1) = {0, 0, 255, 255};
    quarters.At(1, 1) = last;
    return quarters;
  }

  // Records the frame anew and draws it with a clear, which on a target that was drawn before is
  // the case under test. The paint is set for every shape, so one shape's shine does not carry
  // over to the next.
  void Draw(const Frame& frame, TextureId into) {
    list.Begin(kSize, kSize, frame.time);
    for (const Shape& shape : frame.shapes) {
      Paint paint;
      paint.effects.shine = shape.shine;
      list.SetPaint(paint);
      list.AddQuad({.texture = picture}, CornersOf(shape.rect), shape.color);
    }
    renderer.Draw(list, into, frame.clear);
  }

  Bitmap Read(TextureId id) {
    Bitmap pixels(kSize, kSize);
    renderer.Download(id, pixels);
    return pixels;
  }

  // What a target that was never drawn shows for the frame.
  Bitmap Fresh(const Frame& frame) {
    const TextureId fresh = renderer.CreateTexture(kSize, kSize, 1);
    Draw(frame, fresh);
    Bitmap pixels = Read(fresh);
    renderer.DestroyTexture(fresh);
    return pixels;
  }

  // Must stay the first member: the two textures below are created through it, in order of
  // declaration, before the constructor's body uploads to `picture`.
  Renderer& renderer = *Graphics::Get().GetRenderer();
  TextureId picture = renderer.CreateTexture(2, 2, 1);
  TextureId target = renderer.CreateTexture(kSize, kSize, 1);
  DrawList list;
};

TEST_F(RedrawTest, ATargetDrawnAgainShowsWhatAFreshOneWould) {
  const Shape back{{{0.f, 0.f}, {64.f, 64.f}}, {0.5f, 0.5f, 0.5f, 1.f}};
  const Shape square{{{8.f, 8.f}, {16.f, 16.f}}};
  // The fractions put its edges inside pixels: it spans 30.5 to 46.5 by 20.25 to 36.25, so partly
  // covered pixels must be drawn again too.
  const Shape moved{{{30.5f, 20.25f}, {16.f, 16.f}}};
  // Translucent, and over both the old and the new place of the square. Blending it a second time
  // onto pixels that were kept would show as a difference.
  const Shape glass{{{20.f, 4.f}, {30.f, 50.f}}, {0.f, 0.4f, 0.f, 0.4f}};
  // The band of the shine lies on this corner at 1.4 s and far from it at none.
  const Shape shining{{{0.f, 0.f}, {16.f, 16.f}}, {1.f, 1.f, 1.f, 1.f}, 1.f};
  struct Case {
    const char* what;
    Frame before;
    std::function<void()> between;
    Frame after;
  };
  const Case cases[] = {
      {"a quad moves", {{back, square, glass}}, {}, {{back, moved, glass}}},
      {"a quad goes", {{back, square, glass}}, {}, {{back, glass}}},
      {"a quad comes between others", {{back, square}}, {}, {{back, glass, square}}},
      {"a colour changes", {{back, glass}}, {}, {{back, {glass.rect, {0.4f, 0.f, 0.f, 0.6f}}}}},
      {"the picture under a quad changes",
       {{back, square}},
       [this] {
         // The last quarter turns from red to yellow and stays so for the later cases, which
         // compare drawings of the same picture.
         renderer.Upload(picture, 0, 0, 0, Quarters({255, 255, 0, 255}));
       },
       {{back, square}}},
      {"the shine leaves a quad", {{back, shining}, 1.4f}, {}, {{back, shining}, 0.f}},
      {"the shine comes to a quad", {{back, shining}, 0.f}, {}, {{back, shining}, 1.4f}},
      {"the clear colour changes", {{square}}, {}, {{square}, 0.f, {0.f, 0.f, 0.f, 1.f}}},
      {"the target is drawn over without a clear",
       {{back, square}},
       [this] {
         list.Begin(kSize, kSize);
         list.AddQuad({.texture = picture}, CornersOf({{40.f, 40.f}, {10.f, 10.f}}));
         // Without a clear colour the quad lands on top of what is there. The frame drawn next
         // equals the one before it, yet must remove this quad.
         renderer.Draw(list, target, std::nullopt);
       },
       {{back, square}}},
      {"the target's pixels are replaced",
       {{square}},
       [this] {
         renderer.Upload(target, 0, 40, 40, Quarters({255, 255, 255, 255}));
       },
       {{square}}},
  };
  for (const Case& test : cases) {
    Draw(test.before, target);
    if (test.between) test.between();
    // Comes after `between`, so that the fresh target sees a changed picture as well.
    const Bitmap wanted = Fresh(test.after);
    // Without this a case whose two frames look alike would pass even if nothing were drawn again.
    ASSERT_GT(DifferingPixels(Read(target), wanted), 0) << test.what << ": the target shows that already";
    Draw(test.after, target);
    EXPECT_EQ(DifferingPixels(Read(target), wanted), 0) << test.what;
  }
}

}  // namespace
}  // namespace lf
