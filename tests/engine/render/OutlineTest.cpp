// A sprite is drawn as the outline of what its picture shows instead of its whole square: the outline must hold every
// pixel that can show anything, and the frame must look as it would with the square.
#include "engine/render/Outline.h"

#include <gmock/gmock.h>

#include <functional>

#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "support/DrawingTest.h"

namespace lf {
namespace {

// Whether the point lies within the convex polygon, or on its edge.
bool Holds(const Outline& outline, Vec2 point) {
  // For each edge the cross product is positive when the point lies on the inner side, given
  // corners in the order TraceOutline uses; the small negative limit lets rounding pass for points
  // on an edge. Without corners the loop never runs and every point is held, so callers must rule
  // out an empty outline first.
  for (int i = 0; i < outline.count; ++i) {
    const Vec2 a = outline.corners[i], b = outline.corners[(i + 1) % outline.count];
    if ((b.x - a.x) * (point.y - a.y) - (b.y - a.y) * (point.x - a.x) < -1e-6f) return false;
  }
  return true;
}

Bitmap Picture(const std::string& shapes, int size) {
  return Bitmap::FromSvg(
      Format("<svg xmlns='http://www.w3.org/2000/svg' width='{0}' height='{0}' viewBox='0 0 100 "
             "100' preserveAspectRatio='none'>{1}</svg>",
             size, shapes));
}

// The limits leave room for the margin and the straight edges: a disc of radius 40 fills about
// 0.50 of its square and may take up to 0.7. One of radius 50 fills about 0.79, and there no
// outline is expected.
TEST(OutlineTest, HoldsEveryPixelThatShowsAndAPixelAroundIt) {
  const struct {
    const char* what;
    Bitmap picture;
    float mostArea;  // of the square; 0 where no outline gains enough
  } cases[] = {
      {"a disc", Picture("<circle cx='50' cy='50' r='40' fill='#fff'/>", 64), 0.7f},
      {"a star", Sprite::Load("particles/star")->Rasterise(0.5f), 0.75f},
      {"a bar across, corner to corner", Picture("<path d='M0 0L10 0L100 90L100 100L90 100L0 10Z' fill='#fff'/>", 80),
       0.4f},
      {"a faint glow off centre", Picture("<circle cx='30' cy='60' r='20' fill='#fff' fill-opacity='0.01'/>", 50),
       0.3f},
      {"the whole square", Picture("<rect width='100' height='100' fill='#fff'/>", 32), 0.f},
      {"a disc that fills it", Picture("<circle cx='50' cy='50' r='50' fill='#fff'/>", 32), 0.f},
      {"nothing", Picture("", 32), 0.f},
  };
  for (const auto& [what, picture, mostArea] : cases) {
    const Outline outline = TraceOutline(picture);
    if (mostArea == 0.f) {
      EXPECT_TRUE(outline.IsEmpty()) << what;
      continue;
    }
    // Has to stop the test here, since Holds accepts any point for an outline without corners.
    ASSERT_FALSE(outline.IsEmpty()) << what;
    EXPECT_LE(outline.count, Outline::kMostCorners) << what;
    EXPECT_LT(outline.Area(), mostArea) << what;
    const Vec2 size(picture.Width(), picture.Height());
    for (int y = 0; y < picture.Height(); ++y) {
      for (int x = 0; x < picture.Width(); ++x) {
        // Any alpha above zero counts, which is what the faint glow is for.
        if (picture.At(x, y).a == 0) continue;
        // The corners of the pixel's square grown by a pixel, within the picture.
        for (Vec2 corner : {Vec2(x - 1, y - 1), Vec2(x + 2, y - 1), Vec2(x - 1, y + 2), Vec2(x + 2, y + 2)}) {
          // Outline corners run from 0 to 1, hence the division. For pixel (0, 0) the grown square
          // is -1 to 2 and is clamped to 0 to 2. Four corners are enough, because a convex outline
          // that holds them holds all between them.
          ASSERT_TRUE(Holds(outline, glm::clamp(corner, Vec2(0.f), size) / size)) << what << " at " << x << ", " << y;
        }
      }
    }
  }
}

class OutlineDrawingTest : public DrawingTest {
 protected:
  static constexpr int kSize = 200;

  // Sprites at many places, sizes and turns, over one another, as a frame of moving things has them.
  Bitmap Draw(const TextureRegion& region, float& filled) {
    list.Begin(kSize, kSize);
    for (int i = 0; i < 24; ++i) {
      // As 7 and 24 share no factor, i * 7 % 24 takes each value from 0 to 23 once, which scatters
      // the heights while the sprites step evenly to the right.
      const Vec2 centre(17.3f + 7.9f * i, 23.1f + 6.7f * static_cast<float>(i * 7 % 24));
      const float size = 26.f + 3.7f * static_cast<float>(i % 9), turn = 0.41f * static_cast<float>(i);
      // Both vectors are half a side long and at right angles, so the corners below always form a
      // square, whatever the turn.
      const Vec2 right = Vec2(std::cos(turn), std::sin(turn)) * size / 2.f, up(-right.y, right.x);
      list.AddQuad(region, {centre - right - up, centre - right + up, centre + right + up, centre + right - up},
                   Color(1.f, 0.8f, 0.6f, 0.9f));
    }
    filled = 0.f;
    for (size_t quad = 0; quad < list.Vertices().size(); quad += 4) {
      for (size_t i = 0; i < 4; ++i) {
        const Vec2 a = list.Vertices()[quad + i].position, b = list.Vertices()[quad + (i + 1) % 4].position;
        // The shoelace formula, summed over all quads, with overlaps counted each time. The sign
        // follows the order of the corners: a unit square in the order used above gives -1, so
        // callers compare absolute values.
        filled += (a.x * b.y - b.x * a.y) / 2.f;
      }
    }
    renderer.Draw(list, target, Color{0.1f, 0.1f, 0.3f, 1.f});
    Bitmap pixels(kSize, kSize);
    renderer.Download(target, pixels);
    return pixels;
  }

  // Must be declared before the target, whose initialiser uses it.
  Renderer& renderer = *Graphics::Get().GetRenderer();
  TextureId target = renderer.CreateTexture(kSize, kSize, 1);
  DrawList list;
};

TEST_F(OutlineDrawingTest, ASpriteDrawnAsItsOutlineLooksAsItsWholeSquareDoes) {
  for (const char* address : {"particles/star", "glow"}) {
    if (std::string_view(address) == "glow")
      AddPicture("glow", "<circle cx='14' cy='25' r='9' fill='#fff' opacity='0.4'/>");
    const std::shared_ptr<Sprite> sprite = Sprite::Load(address);
    TextureRegion region = sprite->Region(0.4f);
    // Without an outline both drawings below would be the same square, and their likeness would
    // prove nothing.
    ASSERT_NE(region.outline, nullptr) << address;
    float outlinedFill = 0.f, wholeFill = 0.f;
    const Bitmap outlined = Draw(region, outlinedFill);
    // The region is a copy held by the test; with its outline gone the same picture is drawn as a
    // full square.
    region.outline = nullptr;
    const Bitmap whole = Draw(region, wholeFill);
    EXPECT_LT(std::abs(outlinedFill), 0.8f * std::abs(wholeFill)) << address << ": each drawn as its outline";
    int differing = 0;
    for (int y = 0; y < kSize; ++y) {
      for (int x = 0; x < kSize; ++x) {
        const Color32 a = outlined.At(x, y), b = whole.At(x, y);
        // The largest difference in any channel, alpha included; one step is allowed for rounding.
        const int most = std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b), std::abs(a.a - b.a)});
        ASSERT_LE(most, 1) << address << " at " << x << ", " << y;
        differing += most != 0;
      }
    }
    // Triangles of their own reckon the picture's places each with its own rounding, so a few edge pixels may differ.
    EXPECT_LT(differing, kSize * kSize / 200) << address;
  }
}

TEST_F(OutlineDrawingTest, OnlyAWholePictureOverAParallelogramInOneColourFollowsItsOutline) {
  const std::shared_ptr<Sprite> sprite = Sprite::Load("particles/star");
  const TextureRegion region = sprite->Region(0.4f);
  ASSERT_NE(region.outline, nullptr);
  const Quad square = CornersOf({{20.f, 20.f}, {60.f, 60.f}});
  const struct {
    const char* what;
    // A std::function, because the cases capture the region and the square, which a plain function
    // pointer cannot.
    std::function<void(DrawList&)> add;
    bool isOutlined;
  } cases[] = {
      {"a square", [&](DrawList& l) { l.AddQuad(region, square); }, true},
      {"a part of the picture",
       [&](DrawList& l) {
         l.AddQuad(region.Part({{0.f, 0.f}, {0.5f, 1.f}}), square);
       },
       false},
      {"leaning as no flat picture seen straight does",
       [&](DrawList& l) {
         // The upper edge is 70 long and the lower one 60, so opposite sides differ and it is no
         // parallelogram.
         l.AddQuad(region, {Vec2{20.f, 20.f}, Vec2{20.f, 80.f}, Vec2{90.f, 80.f}, Vec2{80.f, 20.f}});
       },
       false},
      {"coloured from corner to corner",
       [&](DrawList& l) {
         const std::array<ShapePoint, 4> corners{
             ShapePoint{square[0], {0.f, 0.f}, Color::White()}, ShapePoint{square[1], {0.f, 1.f}, Color::White()},
             ShapePoint{square[2], {1.f, 1.f}, Color::Black()}, ShapePoint{square[3], {1.f, 0.f}, Color::Black()}};
         l.AddQuad(region, corners);
       },
       false},
      {"too small to gain",
       [&](DrawList& l) {
         l.AddQuad(region, CornersOf({{20.f, 20.f}, {12.f, 12.f}}));
       },
       false},
  };
  for (const auto& [what, add, isOutlined] : cases) {
    list.Begin(kSize, kSize);
    add(list);
    // Four vertices are the plain square; an outline takes more than one quad.
    EXPECT_EQ(list.Vertices().size() > 4, isOutlined) << what;
  }
}

}  // namespace
}  // namespace lf
