// What an opaque picture hides is kept from being drawn behind it, and its middle of one colour is filled without
// looking up its pixels; either way a frame must show the very bytes that it would without them.
#include <GLES3/gl3.h>

#include "engine/render/Atlas.h"
#include "engine/render/DrawList.h"
#include "engine/render/Graphics.h"
#include "engine/render/Renderer.h"
#include "support/DrawingTest.h"

namespace lf {
namespace {

constexpr Color32 kOrange{200, 100, 50, 255};

Bitmap Filled(int width, int height, Color32 colour) { return Bitmap(width, height, colour); }

// A picture of `colour` within [left, right) x [bottom, top), see-through around it.
Bitmap Block(int width, int height, int left, int bottom, int right, int top, Color32 colour) {
  // Starts out see-through, so an empty range gives a wholly see-through picture.
  Bitmap picture(width, height);
  for (int y = bottom; y < top; ++y) {
    for (int x = left; x < right; ++x) picture.At(x, y) = colour;
  }
  return picture;
}

// Opaque everywhere, with neighbours that differ, so it has no part of one colour. The bytes do
// not wrap up to a width of 29 and a height of 37.
Bitmap Gradient(int width, int height) {
  Bitmap picture(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x)
      picture.At(x, y) = {static_cast<uint8_t>(x * 9), 80, static_cast<uint8_t>(y * 7), 255};
  }
  return picture;
}

// A disc of one colour whose rim fades into the see-through surround, as drawn shapes are.
Bitmap Disc(int size, Color32 colour) {
  Bitmap picture(size, size);
  // Leaves a clear margin: a size of 40 gives a radius of 18 around the middle at 20.
  const float radius = size * 0.45f, middle = size * 0.5f;
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      const float distance = glm::length(Vec2(x + 0.5f - middle, y + 0.5f - middle));
      Color32 pixel = colour;
      // Alpha falls from one to zero over the one pixel around the radius, and is half at the
      // radius itself. Further in, the value is far above one and outside it is negative, so this
      // relies on ToByte clamping.
      pixel.a = Color32::ToByte(radius - distance + 0.5f);
      picture.At(x, y) = pixel;
    }
  }
  return picture;
}

// The solid part is given in fractions of the picture. The smooth filter mixes neighbouring
// pixels, so a pixel beside another colour does not count: the block from 2 to 10 and 3 to 9 keeps
// 3 to 9 and 4 to 8. The picture's own edge costs nothing. The strip from row 4 to 9 would keep
// only three rows and is given up.
TEST(SolidPart, IsTheLargestRectangleWhereTheSmoothFilterReadsOneOpaqueColour) {
  const struct {
    const char* what;
    Bitmap picture;
    Rect solid;
  } cases[] = {
      {"a block within a see-through surround, less a pixel all round", Block(12, 10, 2, 3, 10, 9, kOrange),
       Rect::FromMinMax({3.f / 12.f, 4.f / 10.f}, {9.f / 12.f, 8.f / 10.f})},
      {"a picture of one colour, to its edges", Filled(6, 6, kOrange), {{0.f, 0.f}, {1.f, 1.f}}},
      {"colours that change from pixel to pixel", Gradient(16, 16), {}},
      {"a block that lets a little through", Block(12, 12, 0, 0, 12, 12, {200, 100, 50, 254}), {}},
      {"a strip too thin to be worth a draw", Block(16, 16, 0, 4, 16, 9, kOrange), {}},
  };
  for (const auto& [what, picture, solid] : cases) {
    SCOPED_TRACE(what);
    const PreparedPicture prepared = Atlas::Prepare(picture);
    EXPECT_EQ(prepared.solid, solid);
    // The colour means something only where there is a solid part.
    if (!solid.IsEmpty()) EXPECT_EQ(prepared.solidColour, kOrange);
  }
  // Premultiplied, as the atlas holds it.
  EXPECT_EQ(Atlas::Prepare(Filled(8, 8, {255, 255, 255, 255})).solidColour, (Color32{255, 255, 255, 255}));
}

// By default the solid part is the middle half each way. These regions go only into lists that are
// inspected and not drawn, so no texture has to stand behind the number.
TextureRegion Solid(Color32 colour, Rect solid = {{0.25f, 0.25f}, {0.5f, 0.5f}}) {
  TextureRegion region{.texture = 7};
  region.solid = solid;
  region.solidColour = colour;
  return region;
}

// Works on the draw list alone, without rendering. A cover is either painted, which fills it with
// one known colour, or only hides what is behind. Painting needs the exact final colour, so a tint
// on a coloured picture or a greyed paint leaves only the hiding.
TEST(Covers, AQuadCoversWhatItsPictureFillsForCertainWithinItsClip) {
  constexpr Color32 kWhite{255, 255, 255, 255};
  // Spans 100 to 300 each way, so the middle half of the picture lands on 150 to 250.
  const Quad square = CornersOf({{100.f, 100.f}, {200.f, 200.f}});
  const struct {
    const char* what;
    TextureRegion region;
    Color tint;
    // Null leaves the paint as Begin set it. The lambdas capture nothing, so they convert to a
    // plain function pointer.
    void (*paint)(DrawList&);
    bool isPainted;
    Color32 colour;
  } cases[] = {
      {"an untinted picture's solid middle is painted its colour", Solid(kOrange), Color::White(), nullptr, true,
       kOrange},
      {"a tinted white middle is painted the tint",
       Solid(kWhite),
       {0.2f, 0.6f, 1.f, 1.f},
       nullptr,
       true,
       Color32::From({0.2f, 0.6f, 1.f, 1.f})},
      {"a tinted coloured middle only hides", Solid(kOrange), {0.2f, 0.6f, 1.f, 1.f}, nullptr, false, {}},
      {"a greyed middle only hides",
       Solid(kWhite),
       Color::White(),
       [](DrawList& list) {
         Paint paint;
         paint.saturation = 0.5f;
         list.SetPaint(paint);
       },
       false,
       {}},
  };
  for (const auto& [what, region, tint, paint, isPainted, colour] : cases) {
    SCOPED_TRACE(what);
    DrawList list;
    list.Begin(400, 400);
    if (paint) paint(list);
    list.AddQuad(region, square, tint);
    ASSERT_EQ(list.Covers().size(), 1u);
    const DrawList::Cover& cover = list.Covers()[0];
    EXPECT_EQ(cover.min, Vec2(150.f, 150.f));
    EXPECT_EQ(cover.max, Vec2(250.f, 250.f));
    EXPECT_EQ(cover.isPainted, isPainted);
    // Painted, at its quad's depth so that the quad is not drawn there again; else just behind it.
    EXPECT_EQ(cover.depth, isPainted ? 2 : 1);
    if (isPainted) EXPECT_EQ(cover.colour, colour);
  }

  // Quads that must give no cover: something behind or on top of them changes the pixels, their
  // edges do not run along the axes, or there is too little to gain.
  const struct {
    const char* what;
    void (*add)(DrawList&);
  } none[] = {
      {"see-through",
       [](DrawList& list) {
         list.AddQuad(Solid(kOrange), CornersOf({{0.f, 0.f}, {200.f, 200.f}}), {1.f, 1.f, 1.f, 0.9f});
       }},
      {"adding light",
       [](DrawList& list) {
         Paint paint;
         paint.additive = 1.f;
         list.SetPaint(paint);
         list.AddQuad(Solid(kOrange), CornersOf({{0.f, 0.f}, {200.f, 200.f}}));
       }},
      {"shining",
       [](DrawList& list) {
         Paint paint;
         paint.effects.shine = 1.f;
         list.SetPaint(paint);
         list.AddQuad(Solid(kOrange), CornersOf({{0.f, 0.f}, {200.f, 200.f}}));
       }},
      {"turned",
       [](DrawList& list) {
         // The solid part of a turned quad is no upright rectangle, which is all that a cover's
         // min and max can describe.
         list.AddQuad(Solid(kOrange), {Vec2{200.f, 0.f}, Vec2{0.f, 200.f}, Vec2{200.f, 400.f}, Vec2{400.f, 200.f}});
       }},
      {"a hair askew",
       [](DrawList& list) {
         // Even 0.005 of a pixel off the vertical is refused, since such an edge can still pass a
         // pixel's centre.
         list.AddQuad(Solid(kOrange), {Vec2{0.f, 0.f}, Vec2{0.005f, 200.f}, Vec2{200.f, 200.f}, Vec2{200.f, 0.f}});
       }},
      {"too small to gain",
       [](DrawList& list) {
         // The solid middle would be only 15 pixels wide and high.
         list.AddQuad(Solid(kOrange), CornersOf({{0.f, 0.f}, {30.f, 30.f}}));
       }},
      {"nothing solid",
       [](DrawList& list) {
         list.AddQuad({.texture = 7}, CornersOf({{0.f, 0.f}, {200.f, 200.f}}));
       }},
  };
  for (const auto& [what, add] : none) {
    SCOPED_TRACE(what);
    DrawList list;
    list.Begin(400, 400);
    add(list);
    EXPECT_TRUE(list.Covers().empty());
  }

  // A slice shows a part of its picture: its cover ends with it. A clip cuts a cover as it cuts the quad.
  DrawList list;
  list.Begin(400, 400);
  // Shows the left half of the picture on 100 pixels. The whole picture is solid and would reach
  // to x 200 at this scale, so the cover has to be cut where the slice ends.
  const std::array<ShapePoint, 4> leftHalf{ShapePoint{{0.f, 0.f}, {0.f, 0.f}}, ShapePoint{{0.f, 100.f}, {0.f, 1.f}},
                                           ShapePoint{{100.f, 100.f}, {0.5f, 1.f}},
                                           ShapePoint{{100.f, 0.f}, {0.5f, 0.f}}};
  list.AddQuad(Solid(kOrange, {{0.f, 0.f}, {1.f, 1.f}}), leftHalf);
  // The second quad's cover, 150 to 250, lies wholly inside this clip and stays as it is. The
  // third would reach 350 each way and is cut to 300 and 330.
  list.PushClip({{0.f, 0.f}, {300.f, 330.f}});
  list.AddQuad(Solid(kOrange), square);
  ASSERT_EQ(list.Covers().size(), 2u);
  EXPECT_EQ(list.Covers()[0].max, Vec2(100.f, 100.f));
  EXPECT_EQ(list.Covers()[1].min, Vec2(150.f, 150.f));
  EXPECT_EQ(list.Covers()[1].max, Vec2(250.f, 250.f));
  // Quads are two depths apart: the first is at 2, the second at 4. The odd depth between them is
  // left for a cover that only hides, just behind its quad.
  EXPECT_EQ(list.Covers()[1].depth, 4) << "the second quad's";
  list.AddQuad(Solid(kOrange, {{0.f, 0.f}, {1.f, 1.f}}), CornersOf({{250.f, 250.f}, {100.f, 100.f}}));
  EXPECT_EQ(list.Covers()[2].max, Vec2(300.f, 330.f));
}

// Draws real frames from pictures in the shared atlas. Scene builds the same list with or without
// covers and Drawn turns a list into pixels, so a test can compare the two byte for byte.
class CoverDrawingTest : public DrawingTest {
 protected:
  static constexpr int kWidth = 120, kHeight = 90;

  CoverDrawingTest() {
    Atlas& atlas = Graphics::Get().GetAtlas();
    disc = atlas.Add(Disc(40, kOrange)).region;
    gradient = atlas.Add(Gradient(24, 20)).region;
    // True, as every pixel of it has alpha 255. Having no solid colour, it gives a cover that
    // hides without painting.
    gradient.opaque = {{0.f, 0.f}, {1.f, 1.f}};
    panel = atlas.Add(Filled(16, 16, {40, 90, 160, 255})).region;
    white = atlas.White();
  }

  // Overlapping pictures at fractions of a pixel, scaled, mirrored, sliced, tinted, greyed, see-through and clipped.
  void Scene(DrawList& list, bool withCovers, float shift = 0.f) const {
    const auto plain = [withCovers](TextureRegion region) {
      // Both have to go, as either of them can give a cover. The picture itself is drawn as
      // before.
      if (!withCovers) region.solid = region.opaque = {};
      return region;
    };
    list.Begin(kWidth, kHeight);
    list.AddQuad(plain(gradient), CornersOf({{-3.5f, 2.25f}, {90.f, 70.f}}));
    // Only this panel and the clipped disc at the end follow the shift, so a second frame differs
    // from the first in parts and not everywhere.
    list.AddQuad(plain(panel), CornersOf({{20.3f + shift, 10.7f}, {47.f, 33.5f}}), {0.7f, 1.f, 0.5f, 1.f});
    list.AddQuad(plain(white), CornersOf({{50.2f, 40.1f}, {60.f, 45.f}}), {0.2f, 0.6f, 0.3f, 1.f});
    // A hair askew: its left edge crosses a column of pixel centres.
    list.AddQuad(plain(white), {Vec2{10.496f, 10.f}, Vec2{10.504f, 60.f}, Vec2{60.f, 60.f}, Vec2{60.f, 10.f}},
                 {1.f, 0.f, 0.f, 1.f});
    list.AddQuad(plain(disc), CornersOf({{5.3f, 8.6f}, {68.f, 68.f}}));
    // The texture's left edge sits at x 110.4 and its right edge at 54.4, which mirrors the disc.
    const std::array<ShapePoint, 4> mirrored{
        ShapePoint{{110.4f, 5.f}, {0.f, 0.f}}, ShapePoint{{110.4f, 61.f}, {0.f, 1.f}},
        ShapePoint{{54.4f, 61.f}, {1.f, 1.f}}, ShapePoint{{54.4f, 5.f}, {1.f, 0.f}}};
    list.AddQuad(plain(disc), mirrored);
    list.AddQuad(plain(panel).Part({{0.f, 0.f}, {0.5f, 1.f}}), CornersOf({{70.f, 50.f}, {41.f, 37.f}}));
    // Lets 60% of what is behind it through, so nothing under it may be left out.
    list.AddQuad(plain(white), CornersOf({{10.f, 30.f}, {100.f, 20.f}}), {1.f, 1.f, 1.f, 0.4f});
    Paint grey;
    grey.saturation = 0.3f;
    list.SetPaint(grey);
    list.AddQuad(plain(panel), CornersOf({{30.f, 50.5f}, {30.f, 30.f}}));
    // The paint stays in force until it is set again, so without this the last disc would be grey
    // too.
    list.SetPaint({});
    list.PushClip({{12.f, 0.f}, {50.f, 60.f}});
    list.AddQuad(plain(disc), CornersOf({{-20.5f + shift, 20.5f}, {70.f, 70.f}}));
    list.PopClip();
  }

  // Without a target it draws into a texture of its own and destroys it, so the frame starts from
  // nothing. A target passed in belongs to the caller and keeps its earlier frame, which the next
  // draw into it can build on.
  Bitmap Drawn(const DrawList& list, TextureId into = 0) {
    const TextureId target = into ? into : renderer.CreateTexture(kWidth, kHeight, 1);
    renderer.Draw(list, target, kDusk);
    Bitmap pixels(kWidth, kHeight);
    renderer.Download(target, pixels);
    if (!into) renderer.DestroyTexture(target);
    return pixels;
  }

  static constexpr Color kDusk{0.1f, 0.1f, 0.3f, 1.f};
  // Taken while the fixture is constructed, so the graphics must be up once the base class is.
  Renderer& renderer = *Graphics::Get().GetRenderer();
  TextureRegion disc, gradient, panel, white;
};

TEST_F(CoverDrawingTest, AFrameIsTheSameByteForByteWithCoversAsWithout) {
  DrawList covered, bare;
  Scene(covered, true);
  Scene(bare, false);
  // Guards the comparison: if the bare list had covers too, equal frames would prove nothing.
  ASSERT_TRUE(bare.Covers().empty());
  const auto painted = std::ranges::count_if(covered.Covers(), [](const auto& cover) { return cover.isPainted; });
  // Both kinds must occur in the scene, or one of them would go untested.
  ASSERT_GE(painted, 3);
  ASSERT_GE(covered.Covers().size() - painted, 3u) << "some only hide";
  const Bitmap wanted = Drawn(bare);
  EXPECT_EQ(DifferingPixels(Drawn(covered), wanted), 0);

  // Drawn again only where something moved.
  const TextureId target = renderer.CreateTexture(kWidth, kHeight, 1);
  // Leaves the first frame in the target. The moved scene is then drawn over it and compared with
  // the moved scene drawn whole into a fresh texture, so a part wrongly kept from the first frame
  // would show.
  Drawn(covered, target);
  DrawList moved, movedBare;
  Scene(moved, true, 3.25f);
  Scene(movedBare, false, 3.25f);
  EXPECT_EQ(DifferingPixels(Drawn(moved, target), Drawn(movedBare)), 0);
  renderer.DestroyTexture(target);

  // Straight into the window, whose depth buffer keeps them apart there.
  GLint depthBits = 0;
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  // The default framebuffer names its depth buffer GL_DEPTH, not GL_DEPTH_ATTACHMENT as
  // framebuffer objects do.
  glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, GL_DEPTH, GL_FRAMEBUFFER_ATTACHMENT_DEPTH_SIZE, &depthBits);
  // Covers and quads are told apart by depth alone, so the steps between them must survive the
  // buffer's precision.
  EXPECT_GE(depthBits, 24);
  const TextureId canvas = renderer.CreateTexture(kWidth, kHeight, 1);
  renderer.Show(covered, kDusk, canvas, {0, 0, kWidth, kHeight}, {0, 0, 180, 320});
  Bitmap window(kWidth, kHeight);
  // Bound again because glReadPixels reads whichever framebuffer is bound, and Show may have left
  // another.
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glReadPixels(0, 0, kWidth, kHeight, GL_RGBA, GL_UNSIGNED_BYTE, window.Data());
  EXPECT_EQ(DifferingPixels(window, wanted), 0);
  renderer.DestroyTexture(canvas);
}

// A draw call with no tint in it takes a shader that leaves the tint out, and gives the very bytes of the one that
// multiplies by white.
TEST_F(CoverDrawingTest, PicturesWithoutATintAreTheSameByteForByteAsTintedWhite) {
  // Builds the same picture in both cases. With tintAlone the one tinted quad gets a clip of its
  // own, which ends its batch and leaves the pictures in a batch without tint. The clip is exactly
  // as large as the quad and so cuts nothing off.
  const auto scene = [this](DrawList& list, bool tintAlone) {
    list.Begin(kWidth, kHeight);
    if (tintAlone) list.PushClip({{0.f, 0.f}, {12.f, 12.f}});
    list.AddQuad(white, CornersOf({{0.f, 0.f}, {12.f, 12.f}}), {0.9f, 0.3f, 0.2f, 1.f});
    if (tintAlone) list.PopClip();
    list.AddQuad(gradient, CornersOf({{-3.5f, 2.25f}, {90.f, 70.f}}));
    list.AddQuad(panel, CornersOf({{20.3f, 10.7f}, {47.f, 33.5f}}));
    list.AddQuad(disc, CornersOf({{5.3f, 8.6f}, {68.f, 68.f}}));
    list.AddQuad(
        disc, std::array<ShapePoint, 4>{ShapePoint{{110.4f, 5.f}, {0.f, 0.f}}, ShapePoint{{110.4f, 61.f}, {0.f, 1.f}},
                                        ShapePoint{{54.4f, 61.f}, {1.f, 1.f}}, ShapePoint{{54.4f, 5.f}, {1.f, 0.f}}});
    list.AddQuad(panel.Part({{0.f, 0.f}, {0.5f, 1.f}}), CornersOf({{70.3f, 50.6f}, {41.f, 37.f}}));
  };
  DrawList untinted, tinted;
  scene(untinted, true);
  scene(tinted, false);
  ASSERT_EQ(untinted.Batches().size(), 2u);
  // One tinted quad is enough to send the whole batch, untinted pictures included, through the
  // shader that multiplies.
  ASSERT_EQ(tinted.Batches().size(), 1u) << "the pictures share the atlas's page";
  EXPECT_TRUE(untinted.Batches()[0].usesLight);
  EXPECT_FALSE(untinted.Batches()[1].usesLight);
  EXPECT_TRUE(tinted.Batches()[0].usesLight);
  // The covers must be there as well, so that they are drawn together with the shader that has no
  // tint.
  EXPECT_FALSE(untinted.Covers().empty());
  EXPECT_EQ(DifferingPixels(Drawn(untinted), Drawn(tinted)), 0);
}

// Covers that do not tell the truth show what they do: the painted one fills its part with its own colour, and the
// one that only hides keeps what lies behind from showing through a picture that is in fact see-through, and hides
// nothing in front of it.
TEST_F(CoverDrawingTest, ACoverPaintsAndHidesOnlyWhatLiesBehindIt) {
  // The panel is really blue all over. Its claimed middle lands on 10 to 30 of the quad from 0 to
  // 40, and green there can only come from the cover.
  TextureRegion claimsGreen = panel;
  claimsGreen.solid = {{0.25f, 0.25f}, {0.5f, 0.5f}};
  claimsGreen.solidColour = {0, 255, 0, 255};
  // An empty block, see-through in every pixel, that claims to be opaque. Drawn from 70 to 110 it
  // adds no colour itself, so any change there is the work of its cover.
  TextureRegion claimsOpaque = Graphics::Get().GetAtlas().Add(Block(20, 20, 0, 0, 0, 0, {})).region;
  claimsOpaque.opaque = {{0.f, 0.f}, {1.f, 1.f}};

  DrawList list;
  list.Begin(kWidth, kHeight);
  list.AddQuad(claimsGreen, CornersOf({{0.f, 0.f}, {40.f, 40.f}}));
  list.AddQuad(white, CornersOf({{60.f, 0.f}, {60.f, 60.f}}), {1.f, 0.f, 0.f, 1.f});
  // Order decides what is hidden: the red quad was added before this one and lies behind it, the
  // blue one comes after and lies in front.
  list.AddQuad(claimsOpaque, CornersOf({{70.f, 10.f}, {40.f, 40.f}}));
  list.AddQuad(white, CornersOf({{100.f, 20.f}, {20.f, 20.f}}), {0.f, 0.f, 1.f, 1.f});
  const Bitmap pixels = Drawn(list);
  EXPECT_EQ(pixels.At(20, 20), (Color32{0, 255, 0, 255})) << "painted";
  EXPECT_EQ(pixels.At(5, 5), (Color32{40, 90, 160, 255})) << "the picture, outside its cover";
  // Red was added here but is hidden, and the picture over it shows nothing. The second point is
  // one that no quad touches.
  EXPECT_EQ(pixels.At(80, 20), pixels.At(50, 80)) << "hidden behind: the clear colour";
  EXPECT_EQ(pixels.At(65, 20), (Color32{255, 0, 0, 255})) << "beside";
  // Lies within the false claim as well, which must not reach a quad added later.
  EXPECT_EQ(pixels.At(105, 25), (Color32{0, 0, 255, 255})) << "in front";
}

}  // namespace
}  // namespace lf
