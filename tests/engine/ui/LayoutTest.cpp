/*
 * Checks layout groups by showing small scenes written as JSON and comparing the boxes their
 * children end up with. Box turns a child's rectangle into text measured from the parent's top, so
 * a failure reads as plain numbers. The nested fixture shows one list in its constructor; its
 * tests then change that scene step by step, so later expectations rest on earlier steps.
 */
#include "engine/text/Text.h"
#include "engine/ui/layout/LayoutGroup.h"
#include "support/UiTest.h"

namespace lf {
namespace {

class LayoutTest : public UiTest {
 protected:
  // "left top width height", measured from the upper left corner of the parent.
  std::string Box(const std::string& name) const {
    const RectTransform& rect = Named(name).GetRect();
    const Rect& outer = rect.Object().Parent()->GetRect().LocalRect();
    // Local space grows upwards, so min is the lower left corner; the distance from the top is the
    // parent's top less the child's own top, min.y plus its height.
    const Vec2 min = Vec2(rect.LocalPosition()) + rect.LocalRect().min;
    return Format("{} {} {} {}", RoundToInt(min.x - outer.min.x), RoundToInt(outer.Max().y - min.y - rect.Size().y),
                  RoundToInt(rect.Size().x), RoundToInt(rect.Size().y));
  }
  float Height(const std::string& name) const { return Named(name).GetRect().Size().y; }
};

TEST_F(LayoutTest, ARowPlacesItsChildren) {
  // The first case centres 100 + 20 + 200 = 320 units in 600, so A starts at 140. In the last,
  // padding leaves 200 units between the minimum total of 60 and the preferred total of 340, so
  // both children go halfway: A to 60 + 120 = 180, B to 20.
  const struct {
    const char *settings, *first, *second;
  } cases[] = {
      {R"(20)", "140 70 100 60", "260 50 200 100"},
      {R"({"align": "TopLeft", "padding": [10, 20, 0, 0]})", "10 20 100 60", "110 20 200 100"},
      {R"({"align": "BottomRight", "reverse": true})", "500 140 100 60", "300 100 200 100"},
      {R"({"expand": "Width"})", "75 70 100 60", "325 50 200 100"},
      {R"({"control": "Both", "expand": "Height"})", "0 0 300 200", "300 0 300 200"},
      {R"({"control": "Width", "padding": [0, 0, 400, 0]})", "0 70 180 60", "180 50 20 100"},
  };
  for (const auto& [settings, first, second] : cases) {
    Show(Format(R"([{{"name": "Row", "rect": {{"size": [600, 200]}}, "HorizontalLayout": {}, "children": [
      {{"name": "A", "rect": {{"size": [100, 60]}}, "LayoutElement": {{"minWidth": 60, "preferredWidth": 300}}}},
      {{"name": "Hidden", "active": false, "rect": {{"size": 50}}}},
      {{"name": "Free", "LayoutElement": {{"ignoreLayout": true}}}},
      {{"name": "B", "rect": {{"size": [200, 100], "pivot": [1, 0]}},
        "LayoutElement": {{"preferredWidth": 40, "flexibleWidth": 1}}}}]}}])",
                settings));
    EXPECT_EQ(Box("A"), first) << settings;
    EXPECT_EQ(Box("B"), second) << settings;
    EXPECT_EQ(Box("Free"), "0 0 600 200");
    Destroy(&Named("Row"));
    RunFrames();
  }
}

// Three columns need 320 of the 350 units, a fourth would need 430. The block starts at 15, so
// Fifth, second in the second row, stands at 15 + 110 = 125.
TEST_F(LayoutTest, AGridWrapsAtItsWidthOrAtAFixedCount) {
  Show(R"([{"name": "Grid", "rect": {"size": [350, 0]}, "ContentSizeFitter": "Height",
    "GridLayout": {"cellSize": [100, 50], "spacing": 10}, "children": [{}, {}, {}, {}, {"name": "Fifth"}]}])");
  EXPECT_EQ(Box("Fifth"), "125 60 100 50");
  EXPECT_EQ(Height("Grid"), 110.f);

  Get<GridLayout>("Grid").columns = 2;
  RunFrames();
  EXPECT_EQ(Box("Fifth"), "70 120 100 50");

  Get<GridLayout>("Grid").columns = 0;
  Get<GridLayout>("Grid").rows = 1;
  Get<ContentSizeFitter>("Grid").fit = LayoutAxes::Both;
  RunFrames();
  EXPECT_EQ(Named("Grid").GetRect().Size(), Vec2(540, 50));
}

class NestedLayoutTest : public LayoutTest {
 protected:
  NestedLayoutTest() {
    Show(R"([{"name": "List", "rect": {"size": [400, 0]}, "VerticalLayout": 10, "ContentSizeFitter": "Height",
      "children": [
        {"name": "Plain", "rect": {"size": [400, 100]}},
        {"name": "Section", "rect": {"size": [400, 0]}, "ContentSizeFitter": "Height",
         "VerticalLayout": {"control": "Both"}, "children": [{"name": "Label", "Text": {"text": "Short"}}]},
        {"name": "Last", "rect": {"size": [400, 100]}}]}])");
  }
};

// A line of text is 50 high here: 100 + 10 + 50 + 10 puts Last at 170. Hiding Section also drops
// one gap, which leaves 30 + 10 + 100 = 140.
TEST_F(NestedLayoutTest, FollowsEveryKindOfChangeWithinTheFrame) {
  EXPECT_EQ(Box("Last"), "0 170 400 100");
  Get<Text>("Label").SetText("A text that takes a second line");
  RunFrames();
  EXPECT_EQ(Box("Last"), "0 220 400 100");
  Named("Plain").GetRect().SetSize({400, 30});
  RunFrames();
  EXPECT_EQ(Box("Last"), "0 150 400 100");
  Named("Section").SetActive(false);
  RunFrames();
  EXPECT_EQ(Height("List"), 140.f);
  Named("Last").SetSiblingIndex(0);
  RunFrames();
  EXPECT_EQ(Box("Last"), "0 0 400 100");
}

TEST_F(NestedLayoutTest, RebuildsAtOnceOnRequestAndStaysPutWhileDisabled) {
  Get<Text>("Label").SetText("One<br>Two<br>Three");
  // No frame runs between the new text and the check: three lines make 100 + 10 + 150 + 10 + 100 =
  // 370.
  Layout::RebuildNow(canvas.Object());
  EXPECT_EQ(Height("List"), 370.f);

  Get<VerticalLayout>("List").SetEnabled(false);
  Named("Plain").SetActive(false);
  RunFrames();
  EXPECT_EQ(Box("Last"), "0 270 400 100");
}

}  // namespace
}  // namespace lf
