/*
 * Checks DrawList without a renderer: quads go in, and the tests read the vertices that come out,
 * four to a quad. One group covers hiding, where an opaque quad folds an earlier one to zero area
 * but leaves its vertices in the list, so a quad keeps its index. The other covers pictures with
 * empty cells, which are split into quads over the cells that show. Each scene starts from Begin,
 * which empties the list and sets the target's size.
 */
#include "engine/render/DrawList.h"

#include <gtest/gtest.h>

namespace lf {
namespace {

constexpr Rect kWhole{{0.f, 0.f}, {1.f, 1.f}};

// A picture whose middle, within a quarter of its size from each edge, hides what is behind it.
TextureRegion RimmedPicture() {
  TextureRegion region{.texture = 7};
  // A corner and a size, so the opaque part runs from 0.25 to 0.75 both ways.
  region.opaque = {{0.25f, 0.25f}, {0.5f, 0.5f}};
  return region;
}

TextureRegion OpaquePicture() {
  TextureRegion region{.texture = 7};
  region.opaque = kWhole;
  return region;
}

// Measures the box between the opposite corners 0 and 2, so it is right only for quads with level
// and upright edges: a turned one with both corners at x = 200 would measure 0. A quad folded away
// measures exactly 0.
float CoveredArea(const DrawList& list, int quad) {
  const std::span<const Vertex> corners = list.Vertices().subspan(static_cast<size_t>(quad) * 4, 4);
  const Vec2 size = glm::abs(corners[2].position - corners[0].position);
  return size.x * size.y;
}

class DrawListTest : public testing::Test {
 protected:
  DrawListTest() { list.Begin(400, 400); }

  // Two quads behind: one in the middle and one across the left edge.
  void AddWhatIsBehind() {
    // Quad 0 covers 150 to 250 both ways; quad 1 runs from -50 to 50 across, so only its right
    // half is on the target.
    list.AddQuad(OpaquePicture(), CornersOf({{150.f, 150.f}, {100.f, 100.f}}));
    list.AddQuad(OpaquePicture(), CornersOf({{-50.f, 150.f}, {100.f, 100.f}}));
  }

  DrawList list;
};

TEST_F(DrawListTest, AnOpaqueQuadFoldsAwayOnlyWhatLiesWhollyBehindIt) {
  AddWhatIsBehind();
  // Starts at -10 while quad 1 starts at -50, yet covers it, because only what lies from 0 on
  // counts.
  list.AddQuad(OpaquePicture(), CornersOf({{-10.f, -10.f}, {420.f, 420.f}}));
  EXPECT_EQ(CoveredArea(list, 0), 0.f);
  EXPECT_EQ(CoveredArea(list, 1), 0.f) << "its part beyond the target is never seen anyway";
  EXPECT_GT(CoveredArea(list, 2), 0.f);

  DrawList small;
  small.Begin(400, 400);
  small.AddQuad(OpaquePicture(), CornersOf({{150.f, 150.f}, {100.f, 100.f}}));
  small.AddQuad(OpaquePicture(), CornersOf({{100.f, 100.f}, {160.f, 160.f}}));
  EXPECT_EQ(CoveredArea(small, 0), 0.f);
  // Quad 1 covers 100 to 260 both ways. This one is wide enough but ends at y = 200, so the strip
  // from 200 to 260 still shows.
  small.AddQuad(OpaquePicture(), CornersOf({{100.f, 100.f}, {300.f, 100.f}}));
  EXPECT_GT(CoveredArea(small, 1), 0.f) << "it sticks out above";
}

TEST_F(DrawListTest, WhatCanBeSeenThroughHidesNothing) {
  const struct {
    const char* what;
    void (*add)(DrawList&);
  } cases[] = {
      {"translucent",
       [](DrawList& l) {
         l.AddQuad(OpaquePicture(), CornersOf({{0.f, 0.f}, {400.f, 400.f}}), Color::White().WithAlpha(0.9f));
       }},
      {"a picture with no opaque part",
       [](DrawList& l) {
         l.AddQuad(TextureRegion{.texture = 7}, CornersOf({{0.f, 0.f}, {400.f, 400.f}}));
       }},
      {"only its rim drawn, which lets the edge through",
       [](DrawList& l) {
         // The whole picture is drawn, so its opaque middle lands on 100 to 300 and encloses quad
         // 0. It still must not hide it: a picture hides only where all of the part drawn is
         // opaque.
         const std::array<ShapePoint, 4> corners{
             ShapePoint{{0.f, 0.f}, {0.f, 0.f}}, ShapePoint{{0.f, 400.f}, {0.f, 1.f}},
             ShapePoint{{400.f, 400.f}, {1.f, 1.f}}, ShapePoint{{400.f, 0.f}, {1.f, 0.f}}};
         l.AddQuad(RimmedPicture(), corners);
       }},
      {"added",
       [](DrawList& l) {
         l.SetPaint({.additive = 1.f});
         l.AddQuad(OpaquePicture(), CornersOf({{0.f, 0.f}, {400.f, 400.f}}));
       }},
      {"turned",
       [](DrawList& l) {
         // A diamond around (200, 200) that reaches 500 along each axis. The target's corners are
         // 200 + 200 = 400 away by that measure, so it covers the whole target and still hides
         // nothing, because it is turned.
         l.AddQuad(OpaquePicture(), {Vec2{200.f, -300.f}, Vec2{-300.f, 200.f}, Vec2{200.f, 700.f}, Vec2{700.f, 200.f}});
       }},
  };
  for (const auto& [what, add] : cases) {
    SCOPED_TRACE(what);
    // Empties the list, so that index 0 is the middle quad again in each case.
    list.Begin(400, 400);
    AddWhatIsBehind();
    add(list);
    EXPECT_GT(CoveredArea(list, 0), 0.f);
  }
}

TEST_F(DrawListTest, TheMiddleOfARimmedPictureHidesAndAClipLimitsWhatIsHidden) {
  AddWhatIsBehind();
  // Covers the same 100 to 300 as the opaque middle did above, but takes only 0.25 to 0.75 of the
  // picture, so everything drawn is opaque.
  const std::array<ShapePoint, 4> middle{
      ShapePoint{{100.f, 100.f}, {0.25f, 0.25f}}, ShapePoint{{100.f, 300.f}, {0.25f, 0.75f}},
      ShapePoint{{300.f, 300.f}, {0.75f, 0.75f}}, ShapePoint{{300.f, 100.f}, {0.75f, 0.25f}}};
  list.AddQuad(RimmedPicture(), middle);
  EXPECT_EQ(CoveredArea(list, 0), 0.f);

  list.Begin(400, 400);
  AddWhatIsBehind();
  // The clip cuts the cover to 0 to 200 across. Quad 0 still shows from 200 to 250, while the part
  // of quad 1 on the target, 0 to 50, is hidden.
  list.PushClip({{0.f, 0.f}, {200.f, 400.f}});
  list.AddQuad(OpaquePicture(), CornersOf({{0.f, 0.f}, {400.f, 400.f}}));
  list.PopClip();
  EXPECT_GT(CoveredArea(list, 0), 0.f) << "half of it shows beside the clip";
  EXPECT_EQ(CoveredArea(list, 1), 0.f);
}

// A picture that shows only in its left column of cells and its top row: an L.
TextureRegion FramedPicture() {
  TextureRegion region{.texture = 7};
  // Bit row * 8 + column stands for one cell, and row 7 is the top one. The column adds seven
  // cells to the row's eight, as they share a corner: 15 of 64.
  region.shownCells = uint64_t{0xff} << 56;
  for (int row = 0; row < TextureRegion::kCellRows; ++row) region.shownCells |= uint64_t{1} << (row * 8);
  return region;
}

// A cell drawn by two quads counts twice and makes the total too large.
float TotalArea(const DrawList& list) {
  float area = 0.f;
  for (int quad = 0; quad < static_cast<int>(list.Vertices().size() / 4); ++quad) area += CoveredArea(list, quad);
  return area;
}

TEST_F(DrawListTest, OnlyThePartsOfAPictureThatShowAreDrawnAndEachInItsPlace) {
  list.AddQuad(FramedPicture(), CornersOf({{0.f, 0.f}, {400.f, 400.f}}));
  EXPECT_EQ(list.Vertices().size(), 8u) << "the column below the top row, and the top row";
  EXPECT_FLOAT_EQ(TotalArea(list), 15.f / 64.f * 400.f * 400.f);
  for (const Vertex& corner : list.Vertices()) {
    EXPECT_FLOAT_EQ(corner.uv.x, corner.position.x / 400.f);
    EXPECT_FLOAT_EQ(corner.uv.y, corner.position.y / 400.f);
  }

  // Mirrored, as a flipped image is: the left column of the picture is drawn at the right.
  list.Begin(400, 400);
  const std::array<ShapePoint, 4> mirrored{ShapePoint{{400.f, 0.f}, {0.f, 0.f}}, ShapePoint{{400.f, 400.f}, {0.f, 1.f}},
                                           ShapePoint{{0.f, 400.f}, {1.f, 1.f}}, ShapePoint{{0.f, 0.f}, {1.f, 0.f}}};
  list.AddQuad(FramedPicture(), mirrored);
  EXPECT_FLOAT_EQ(TotalArea(list), 15.f / 64.f * 400.f * 400.f);
  for (const Vertex& corner : list.Vertices()) EXPECT_FLOAT_EQ(corner.uv.x, 1.f - corner.position.x / 400.f);

  // A part of the picture, as a slice is, shows where the picture's own cells do.
  list.Begin(400, 400);
  // Only the rightmost column shows. The part is four of the picture's columns wide, so that
  // column fills a quarter of it.
  TextureRegion right = FramedPicture();
  right.shownCells = 0;
  for (int row = 0; row < TextureRegion::kCellRows; ++row) right.shownCells |= uint64_t{1} << (row * 8 + 7);
  list.AddQuad(right.Part({{0.5f, 0.f}, {0.5f, 1.f}}), CornersOf({{0.f, 0.f}, {400.f, 400.f}}));
  EXPECT_FLOAT_EQ(TotalArea(list), 0.25f * 400.f * 400.f) << "the last two of its eight columns";
}

TEST_F(DrawListTest, APictureIsDrawnWholeWhereItsPartsWouldNotMatchIt) {
  const struct {
    const char* what;
    void (*add)(DrawList&);
  } cases[] = {
      {"coloured from corner to corner",
       [](DrawList& l) {
         // White at the left and black at the right: smaller quads would need colours of their own
         // at each cut.
         const std::array<ShapePoint, 4> corners{ShapePoint{{0.f, 0.f}, {0.f, 0.f}, Color::White()},
                                                 ShapePoint{{0.f, 400.f}, {0.f, 1.f}, Color::White()},
                                                 ShapePoint{{400.f, 400.f}, {1.f, 1.f}, Color::Black()},
                                                 ShapePoint{{400.f, 0.f}, {1.f, 0.f}, Color::Black()}};
         l.AddQuad(FramedPicture(), corners);
       }},
      {"turned",
       [](DrawList& l) {
         l.AddQuad(FramedPicture(), {Vec2{200.f, -300.f}, Vec2{-300.f, 200.f}, Vec2{200.f, 700.f}, Vec2{700.f, 200.f}});
       }},
      {"too small to gain",
       [](DrawList& l) {
         // The empty cells come to 49 / 64 of 1600, or 1225 pixels, too few to be worth another
         // quad.
         l.AddQuad(FramedPicture(), CornersOf({{0.f, 0.f}, {40.f, 40.f}}));
       }},
  };
  for (const auto& [what, add] : cases) {
    SCOPED_TRACE(what);
    list.Begin(400, 400);
    add(list);
    EXPECT_EQ(list.Vertices().size(), 4u);
  }
}

}  // namespace
}  // namespace lf
