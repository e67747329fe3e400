/*
 * Checks how a canvas scales, hit-tests, lays out and draws its graphics. Positions are given in
 * canvas units from the middle and turned into screen positions before a hit test or a pixel read.
 * The first fixture asks for the front graphic by name, while the second adds two small pictures
 * and reads colours from a captured screen.
 */
#include "engine/text/Text.h"
#include "engine/ui/Canvases.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/MeshEffects.h"
#include "engine/ui/layout/Layout.h"
#include "support/Allocations.h"
#include "support/DrawingTest.h"
#include "support/UiTest.h"

namespace lf {
namespace {

class CanvasTest : public UiTest {
 protected:
  std::string HitAt(Vec2 position) const {
    const Graphic* hit = Canvases::TopHit(ToScreen(position));
    return hit ? hit->Object().name : "";
  }
};

TEST_F(CanvasTest, TheReferenceAreaFitsEveryScreen) {
  Show(R"([{"name": "Corner", "rect": {"anchor": "top-right", "size": 100}}])");
  // The scale is the smaller ratio of screen to reference: for 720 by 960 it is min(720 / 1080,
  // 960 / 1920) = 0.5, which gives a canvas of 1440 by 1920 and makes the corner of 100 units 50
  // pixels wide.
  const struct {
    Vec2 screen, canvasSize;
  } cases[] = {{{540, 960}, {1080, 1920}}, {{540, 1260}, {1080, 2520}}, {{720, 960}, {1440, 1920}}};
  for (const auto& [screen, canvasSize] : cases) {
    Screen::SetPhysicalSize(RoundToInt(screen.x), RoundToInt(screen.y));
    RunFrames();
    EXPECT_EQ(canvas.GetRect().Size(), canvasSize);
    EXPECT_EQ(Named("Corner").GetRect().WorldBounds(), (Rect{screen - 50.f, Vec2(50.f)}));
  }
}

TEST_F(CanvasTest, TheFrontGraphicThatTakesHitsIsHit) {
  Show(R"([
    {"name": "Lifted", "rect": {"pos": [300, 0], "size": 100}, "Image": {},
     "Canvas": {"overrideSorting": true, "sortingOrder": 1}},
    {"name": "Back", "Image": {}},
    {"name": "Turned", "rect": {"size": [400, 40]}, "angle": 90, "Image": {}},
    {"name": "Collapsed", "rect": {"size": 400}, "scale": 0, "Image": {}},
    {"name": "Decoration", "Image": {"raycastTarget": false}},
    {"CanvasGroup": {"blocksRaycasts": false}, "children": [{"name": "LetThrough", "Image": {}}]},
    {"rect": {"pos": [0, 500], "size": 100}, "RectMask": {}, "children": [
      {"name": "Masked", "rect": {"size": 400}, "Image": {}}]}])");
  EXPECT_EQ(HitAt({300, 0}), "Lifted");
  // Turned by 90 degrees, the strip is 40 wide and 400 high: it takes (0, 150) and leaves (150, 0)
  // to the graphic behind it.
  EXPECT_EQ(HitAt({0, 150}), "Turned");
  EXPECT_EQ(HitAt({150, 0}), "Back");
  EXPECT_EQ(HitAt({0, 500}), "Masked");
  // This is inside the masked image, which reaches 200 to each side, but outside its mask, which
  // reaches 50.
  EXPECT_EQ(HitAt({100, 500}), "Back");
  // Without its own canvas the first graphic falls back into sibling order, behind "Back".
  Get<Canvas>("Lifted").SetEnabled(false);
  EXPECT_EQ(HitAt({300, 0}), "Back");
}

TEST_F(CanvasTest, ActivationAndReparentingPutAGraphicBackIntoHitTests) {
  Show(R"([{"name": "Page", "children": [{"name": "Card", "Image": {}}]}, {"name": "Other"}])");
  SceneObject& page = Named("Page");
  Image& card = Get<Image>("Card");
  card.RemoveFromHitTests();
  EXPECT_EQ(HitAt({}), "");
  page.SetActive(false);
  page.SetActive(true);
  EXPECT_EQ(HitAt({}), "Card");

  // Taken out once more, so that the next hit can come only from the change of parent.
  card.RemoveFromHitTests();
  page.SetParent(&Named("Other"));
  EXPECT_EQ(HitAt({}), "Card");
  page.SetParent(nullptr);
  EXPECT_EQ(HitAt({}), "");
  EXPECT_FALSE(card.IsVisible());
}

TEST_F(CanvasTest, TellsWhichGraphicsCanBeSeen) {
  // "Peeking" spans 40 to 140 and so overlaps the mask, which ends at 50; "Masked" starts at 150.
  Show(R"([
    {"name": "Plain", "Image": {}},
    {"name": "Inactive", "active": false, "Image": {}},
    {"name": "Clear", "Image": {"alpha": 0}},
    {"name": "OffScreen", "rect": {"pos": [700, 0], "size": 100}, "Image": {}},
    {"CanvasGroup": 0, "children": [
      {"name": "Faded", "Image": {}}, {"name": "Exempt", "Image": {}, "CanvasGroup": {"ignoreParentGroups": true}}]},
    {"rect": {"size": 100}, "RectMask": {}, "children": [
      {"name": "Peeking", "rect": {"pos": [90, 0], "size": 100}, "Image": {}},
      {"name": "Masked", "rect": {"pos": [200, 0], "size": 100}, "Image": {}}]}])");
  std::vector<std::string> seen;
  // Inactive objects are searched too, or the "Inactive" case would never be asked.
  for (const Graphic* graphic : canvas.Object().GetComponentsInChildren<Graphic>(Search::IncludeInactive)) {
    if (graphic->IsVisible()) seen.push_back(graphic->Object().name);
  }
  EXPECT_THAT(seen, testing::ElementsAre("Plain", "Exempt", "Peeking"));
}

TEST_F(CanvasTest, AStillScreenNeitherLaysOutAgainNorAllocates) {
  Show(R"([{"ScrollView": {}, "RectMask": {}, "children": [
    {"name": "Content", "rect": "stretch-top", "ContentSizeFitter": "Height",
     "VerticalLayout": {"control": "Both", "expand": "Width", "padding": 13.7}, "children": [
      {"name": "Label", "Text": {"text": "A text that is long enough to need a second line on this screen, or a third"}},
      {"Image": "ui/button_green", "UiShadow": {}, "Button": {}, "HorizontalLayout": 10, "children": [
        {"rect": {}, "Image": "ui/red_dot"}, {"rect": {}, "ContentSizeFitter": "Both", "Text": {"text": "Go"}}]}]}]}])");
  const auto runAndDraw = [&](int frames) {
    for (int i = 0; i < frames; ++i) {
      RunFrames();
      Graphics::Get().DrawFrame();
    }
  };
  MoveTo({0, 800});
  // The first frames may still lay out and allocate; counting starts once they are through.
  runAndDraw(3);
  const int rebuilds = Layout::RebuildCount();
  const size_t allocations = AllocationCount();
  runAndDraw(30);
  EXPECT_EQ(AllocationCount() - allocations, 0u);
  EXPECT_EQ(Layout::RebuildCount(), rebuilds);

  // A real change must move both counters, which shows that they count at all. One new text costs
  // one rebuild in three frames, not one per frame.
  Get<Text>("Label").SetText(std::string(500, 'a'));
  runAndDraw(3);
  EXPECT_EQ(Layout::RebuildCount(), rebuilds + 1);
  EXPECT_GT(AllocationCount(), allocations);
}

class CanvasDrawingTest : public UiTest {
 protected:
  CanvasDrawingTest() : UiTest(Drawing::OffScreen) {
    // The first picture is blue in a red border 20 wide; the second is red on the left and green
    // on the right.
    ContentFiles::Add("art/framed.svg", R"(<svg width="60" height="60" data-border="20">
      <rect width="60" height="60" fill="#f00"/><rect x="20" y="20" width="20" height="20" fill="#00f"/></svg>)");
    ContentFiles::Add("art/halves.svg", R"(<svg width="200" height="100">
      <rect width="100" height="100" fill="#f00"/><rect x="100" width="100" height="100" fill="#0f0"/></svg>)");
  }

  Color32 SeenAt(Vec2 position) const {
    return Graphics::Get().CaptureScreen().At(FloorToInt(ToScreen(position).x), FloorToInt(ToScreen(position).y));
  }
};

TEST_F(CanvasDrawingTest, ImagesAreSlicedFilledAndFitted) {
  // Each image reaches 200 units from the middle. A border of 20 stretches to 133 in the simple
  // type, so (-100, 0) is red there. Tiles are 200 wide, which puts (-50, 50) in a green half. A
  // clockwise fill starts at the top, and 0.3 of a turn is 108 degrees: (150, -20) lies at about
  // 98 and is filled, (150, -80) at about 118 and is not.
  const struct {
    const char* image;
    Vec2 position;
    const char* color;
  } cases[] = {
      {R"("framed")", {-190, 0}, "#f00"},
      {R"("framed")", {0, 0}, "#00f"},
      {R"({"sprite": "framed", "type": "Simple"})", {-100, 0}, "#f00"},
      {R"({"sprite": "halves", "type": "Tiled"})", {-50, 50}, "#0f0"},
      {R"({"sprite": "halves", "preserveAspect": true})", {-100, 150}, "#000"},
      {R"({"sprite": "halves", "fillAmount": 0.5})", {-20, 0}, "#f00"},
      {R"({"sprite": "halves", "fillAmount": 0.5})", {20, 0}, "#000"},
      {R"({"fill": "FromTop", "fillAmount": 0.25})", {0, 150}, "#fff"},
      {R"({"fill": "Clockwise", "fillAmount": 0.3})", {190, 190}, "#fff"},
      {R"({"fill": "Clockwise", "fillAmount": 0.3})", {150, -20}, "#fff"},
      {R"({"fill": "Clockwise", "fillAmount": 0.3})", {150, -80}, "#000"},
      {R"({"fill": "CounterClockwise", "fillAmount": 0.3})", {-100, 100}, "#fff"},
  };
  for (const auto& [image, position, color] : cases) {
    SceneObject& object = Spawn(Format(R"({{"rect": {{"size": 400}}, "Image": {}}})", image), &canvas.Object());
    EXPECT_THAT(SeenAt(position), LooksLike(color)) << image;
    // Hidden so that it cannot show behind the next image.
    object.SetActive(false);
  }
}

TEST_F(CanvasDrawingTest, GroupsFadeAndMasksCutGraphicsAndWorldRenderers) {
  Show(R"([{"rect": {"size": 200}, "CanvasGroup": 0.5, "RectMask": {}, "children": [
    {"rect": {"pos": [0, 200], "size": 400}, "Image": {}},
    {"Transform": {"pos": [0, -100], "scale": 332}, "SpriteRenderer": {"sprite": "halves"}}]}])");
  // White at half strength over black gives #808080, and x = 150 lies in the image but outside the
  // mask, which ends at 100. The sprite has to follow both rules too, though it is a world
  // renderer.
  EXPECT_THAT(SeenAt({0, 50}), LooksLike("#808080"));
  EXPECT_THAT(SeenAt({150, 50}), LooksLike("#000"));
  EXPECT_THAT(SeenAt({50, -50}), LooksLike("#008000"));
  EXPECT_THAT(SeenAt({150, -50}), LooksLike("#000"));
}

TEST_F(CanvasDrawingTest, MeshEffectsFollowTheirSettings) {
  Show(R"([
    {"name": "Flipped", "rect": {"pos": [0, 500]}, "Image": "halves", "UiFlip": {}},
    {"name": "Shaded", "rect": {"size": 400}, "Image": {},
     "UiGradient": {"color1": "#f00", "color2": "#00f"}, "UiShadow": {"color": "#0f0", "offset": [0, -40]}}])");
  EXPECT_THAT(SeenAt({0, 198}), LooksLike("#f00"));
  EXPECT_THAT(SeenAt({0, -198}), LooksLike("#00f"));
  // The shadow reaches from -240 to 160, so below -200 it shows alone, in its own colour and not
  // the gradient's.
  EXPECT_THAT(SeenAt({0, -220}), LooksLike("#0f0"));
  EXPECT_THAT(SeenAt({-50, 500}), LooksLike("#f00"));

  Get<UiFlip>("Flipped").SetHorizontal(true);
  Get<UiGradient>("Shaded").SetEnabled(false);
  // Both changes must show in the next capture without the objects being spawned again.
  EXPECT_THAT(SeenAt({-50, 500}), LooksLike("#0f0"));
  EXPECT_THAT(SeenAt({0, 198}), LooksLike("#fff"));
}

}  // namespace
}  // namespace lf
