/*
 * Puts each widget on a canvas, works it with simulated presses, drags and frames, and checks its
 * state, position or mesh. The scrolling tests share a row of cards and read the x of its content,
 * which goes negative as the row moves left. Expected positions follow from the 300-wide cards and
 * the 1000-wide viewport, so changing either size changes those numbers.
 */
#include <algorithm>

#include "engine/render/ParticleSystem.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/graphics/MeshEffects.h"
#include "support/UiTest.h"
#include "view/kit/buttons/HapticButton.h"
#include "view/kit/buttons/UI_BtnVisualControl.h"
#include "view/kit/decorations/RadarChart.h"
#include "view/kit/layout/SceneObjAutoLayout.h"
#include "view/kit/layout/UI_ClacLayoutGroupOnce.h"
#include "view/kit/scrolling/UI_CardScroll.h"
#include "view/kit/scrolling/UI_ScrollSnap.h"
#include "view/kit/toggles/UI_TabControl.h"

namespace lf {
namespace {

class WidgetsTest : public UiTest {
 protected:
  // A row of 300-wide cards in a viewport 1000 wide, with these components beside its scroll view.
  void ShowCards(int count, const std::string& components) {
    // Doubled braces are literal ones for Format; the single pair takes the components.
    Show(Format(R"([{{"name": "Cards", "base": "ui/list_row", "rect": {{"anchor": "center", "size": [1000, 400]}},
                      "set": {{"Content/HorizontalLayout.padding": 0, "Content/HorizontalLayout.spacing": 0}}, {}}}])",
                components));
    for (int i = 0; i < count; ++i) Spawn(R"({"name": "Card", "rect": {"size": [300, 300]}})", &Named("Content"));
    RunFrames(2);
  }
  float ContentX() const { return Named("Content").GetRect().AnchoredPosition().x; }
  // The distance is the same kind of drag whatever the frames, so fewer frames make a faster
  // fling. The three seconds let the row come to rest.
  void Swipe(float distance, int frames) {
    Drag({400.f, 0.f}, {400.f + distance, 0.f}, frames);
    Release();
    RunSeconds(3.f);
  }
};

TEST_F(WidgetsTest, ButtonFollowsItsPaletteAndThrowsSparks) {
  Spawn(R"({"UI_EffectManager": {"AlwaysOnTopTransformPath": "Top", "effectParticle": ["@ui/effects/sparkles"]},
            "children": [{"name": "Top", "rect": {}, "Canvas": {}}]})");
  Show(R"([{"name": "Go", "base": "ui/button_yellow", "rect": {"pos": [100, 200]}}])");
  const UI_BtnVisualControlPalette& palette = *Get<UI_BtnVisualControl>("Go").palette;
  const UiGradient& paint = Get<UiGradient>("Go");
  EXPECT_EQ(paint.Color1(), palette.normalColorV1);

  Press({100.f, 200.f});
  // The pressed colour is added to the normal one and does not replace it.
  EXPECT_EQ(paint.Color2(), palette.normalColorV2 + palette.addPressedColor);
  Release();
  RunFrames(3);
  const ParticleSystem& sparks = *Scenes::FindComponent<ParticleSystem>();
  EXPECT_GT(sparks.ParticleCount(), 0);
  EXPECT_LT(Distance(Vec2(sparks.GetTransform().Position()), ToScreen({100.f, 200.f})), 0.1f);

  Get<Button>("Go").SetInteractable(false);
  RunFrames();
  EXPECT_EQ(paint.Color1(), palette.disabledColorV1);
}

TEST_F(WidgetsTest, HoldingAHapticButtonIsNoClickAndLeavingItIsNoHold) {
  Show(R"([{"name": "Stone", "rect": {"size": [200, 200]}, "HapticButton": {"hapticTarget": "."}}])");
  auto& button = Get<HapticButton>("Stone");
  std::string heard;
  button.onClick.Add(this, [&] { heard += "click "; });
  button.onHaptic.Add(this, [&] { heard += "hold "; });

  Press({0.f, 0.f});
  // After 0.15 seconds the button is still growing; half a second more completes the hold, so the
  // release that follows must not count as a click.
  RunSeconds(0.15f);
  EXPECT_NEAR(button.GetTransform().LocalScale().x, 1.125f, 0.02f);
  RunSeconds(0.5f);
  Release();
  Tap("Stone");
  Press({0.f, 0.f});
  // The pointer leaves before the hold is complete, which cancels both the hold and the click and
  // lets the scale return to 1.
  MoveTo({400.f, 0.f});
  RunSeconds(0.5f);
  Release();
  EXPECT_EQ(heard, "hold click ");
  EXPECT_EQ(button.GetTransform().LocalScale().x, 1.f);
}

TEST_F(WidgetsTest, TabsStepThroughAllAndReturnToTheDefaultAtEachShow) {
  Show(R"([{"name": "Tabs", "base": "ui/tabs", "UI_TabControl": {"defaultSelectToggle": 1}, "children": [
             {"name": "A", "base": "ui/tab"}, {"name": "B", "base": "ui/tab"}, {"name": "C", "base": "ui/tab"}]}])");
  auto& tabs = Get<UI_TabControl>("Tabs");
  std::vector<int> seen;
  tabs.OnTabChange.Add(this, [&] { seen.push_back(tabs.currentSelectedToggleIndex); });
  // The default tab is applied in OnStartShow, so the steps begin at 0 and give 1, 2 and 0.
  // ChangeTo(0) then picks the current tab and reports nothing, the tap on C gives 2, and the new
  // show returns to 1.
  for (int i = 0; i < 3; ++i) tabs.SwitchTab();
  tabs.ChangeTo(0);
  Tap("C");
  tabs.OnStartShow();
  EXPECT_EQ(seen, (std::vector{1, 2, 0, 2, 1}));
  EXPECT_FALSE(Get<Toggle>("C").IsOn());
  ExpectError("toggles length is less than index");
  tabs.ChangeTo(3);
}

TEST_F(WidgetsTest, ToggleLooksFollowTheirToggleAndHidingSwitchesItOff) {
  Show(R"([{"name": "Choice", "rect": {"size": [200, 200]}, "Image": {}, "Toggle": {},
            "UI_Toggle": {"GlowTipObjs": ["Glow"]}, "UI_SwitchToggle": {"imageOn": "On", "imageOff": "Off"},
            "children": [{"name": "Glow"}, {"name": "On"}, {"name": "Off"}]}])");
  const auto shown = [this] {
    std::string names;
    // Reads each child's own flag, so the names can still be checked when the parent is hidden.
    for (const SceneObject* child : Named("Choice").Children()) names += child->IsActiveSelf() ? child->name : "";
    return names;
  };
  EXPECT_EQ(shown(), "Off");
  Tap("Choice");
  EXPECT_EQ(shown(), "GlowOn");
  Named("Choice").SetActive(false);
  EXPECT_EQ(shown(), "Off");
}

TEST_F(WidgetsTest, PagerPadsItsLastPageJumpsOnSwipesAndFollowsAShrinkingList) {
  ShowCards(7, R"("UI_ScrollSnap": {})");
  auto& pager = Get<UI_ScrollSnap>("Cards");
  // Three whole cards fit into 1000, so seven cards make pages of 3, 3 and 1. Three placeholders
  // bring the children to 10, and two of them are active to fill the last page, which makes 9.
  EXPECT_EQ(pager.PageCount(), 3);
  const std::vector<SceneObject*> children = Named("Content").Children();
  EXPECT_EQ(children.size(), 10u) << "a page's worth of placeholders";
  EXPECT_EQ(std::ranges::count_if(children, &SceneObject::IsActiveSelf), 9) << "two of them fill the last page";

  // A page step is 1050, so a slow drag of 400 is less than half of it and falls back, while 700
  // is more than half and moves on.
  Swipe(-400.f, 30);
  EXPECT_NEAR(ContentX(), 0.f, 0.01f);
  Swipe(-700.f, 30);
  EXPECT_NEAR(ContentX(), -1050.f, 0.01f);
  pager.PreviousScreen();
  RunSeconds(3.f);
  // The same pager goes two pages for a shorter but much faster swipe.
  Swipe(-600.f, 5);
  EXPECT_NEAR(ContentX(), -2100.f, 0.01f);

  // Six cards are left, so the last page shown is gone and the pager must move back to the second,
  // at -1050.
  Destroy(&Named("Card"));
  RunSeconds(1.f);
  EXPECT_EQ(pager.PageCount(), 2);
  EXPECT_NEAR(ContentX(), -1050.f, 0.01f);

  // With no active card there are no pages, and a swipe must still be harmless.
  for (SceneObject* card : Named("Content").Children()) card->SetActive(false);
  Swipe(-600.f, 5);
  EXPECT_EQ(pager.PageCount(), 0);
}

TEST_F(WidgetsTest, FlungCardsComeToRestOnACardInsideTheRow) {
  ShowCards(6, R"("ScrollView": {"movement": "Unrestricted"},
                  "UI_CardScroll": {"scroll": ".", "content": "Content", "direction": "Horizontal"})");
  auto& cards = Get<UI_CardScroll>("Cards");
  cards.targetCell = &Named("Card").GetRect();
  // Each fling starts where the one before came to rest: from -900 a speed of -500 is too weak to
  // leave the card. The fast ones stop at the ends, the last of the six cards being at 5 * 300 =
  // 1500.
  for (const auto& [speed, rest] : {std::pair{-1700.f, -900.f}, {-500.f, -900.f}, {-9000.f, -1500.f}, {9000.f, 0.f}}) {
    cards.scroll->velocity.x = speed;
    // Setting the velocity and then raising the pointer stands for a finger that lets go at that
    // speed.
    cards.OnPointerUp({});
    RunSeconds(2.1f);
    EXPECT_EQ(ContentX(), rest) << speed;
  }
  // A slow drag of 400 settles on the nearest card, as 300 is closer than 600.
  Swipe(-400.f, 120);
  EXPECT_EQ(ContentX(), -300.f);

  cards.direction = {};
  EXPECT_ANY_THROW(cards.FreshCellRect());
}

TEST_F(WidgetsTest, OneShotLayoutLeavesChildrenFreeUntilItsNextPass) {
  Show(R"([{"name": "Row", "HorizontalLayout": {}, "UI_ClacLayoutGroupOnce": {}, "children": [
             {"name": "A", "rect": {"size": [100, 100]}}, {"name": "B", "rect": {"size": [100, 100]}}]}])");
  const Transform& b = Named("B").GetTransform();
  Named("A").SetActive(false);
  RunFrames(2);
  // Two 100-wide children centred in the row stand at -50 and 50. Hiding A does not move B until
  // OnBeforeShow asks for another pass, which centres B alone at 0.
  EXPECT_EQ(b.LocalPosition().x, 50.f);
  Get<UI_ClacLayoutGroupOnce>("Row").OnBeforeShow();
  RunFrames();
  EXPECT_EQ(b.LocalPosition().x, 0.f);
}

TEST_F(WidgetsTest, ObjectsMoveToTheSpotForTheScreensShape) {
  Show(R"([{"name": "Room", "children": [{"name": "Lamp"}, {"name": "Wide"}, {"name": "Normal"}, {"name": "Slim"}],
            "SceneObjAutoLayout": {"layoutElements": [
              {"Obj": "Lamp", "WideLoc": "Wide", "NormalLoc": "Normal", "SlimLoc": "Slim"}]}}])");
  // Height over width is about 1.78, 2.22 and 1.33 here. Lamp changes its parent at each step, so
  // no check can pass on the result of the one before.
  for (const auto& [height, spot] : {std::pair{1920, "Normal"}, {2400, "Slim"}, {1440, "Wide"}}) {
    Screen::SetPhysicalSize(1080, height);
    Get<SceneObjAutoLayout>("Room").AutoLayoutElement();
    EXPECT_EQ(Named("Lamp").Parent()->name, spot);
  }
}

TEST_F(WidgetsTest, RadarChartPutsEachValueOnItsAxisClockwiseFromTheTop) {
  Show(R"([{"name": "Chart", "rect": {"size": [400, 200]}, "Image": {}, "RadarChart": {}}])");
  auto& chart = Get<RadarChart>("Chart");
  const auto quads = [&] { return Get<Graphic>("Chart").Mesh().quads; };
  // Until values are set the image draws its usual single quad.
  EXPECT_EQ(quads().size(), 1u);

  chart.SetParameters({1.f, 0.5f, 0.25f, 1.f});
  // The axes reach the edges of the 400 by 200 rectangle, so a full value is 100 up or down and
  // 200 sideways: 0.5 to the right gives 100, and 0.25 down gives -25.
  const std::vector<Vec2> expected{{0.f, 100.f}, {100.f, 0.f}, {0.f, -25.f}, {-200.f, 0.f}};
  ASSERT_EQ(quads().size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) EXPECT_LT(Distance(quads()[i].corners[1].position, expected[i]), 0.01f);

  // A start angle of 90 degrees turns the first axis from the top to the right, where a full value
  // reaches 200.
  chart.SetStartAngleDegree(90.f);
  EXPECT_NEAR(quads()[0].corners[1].position.x, 200.f, 0.01f);
  chart.SetInnerRatio(0.5f);
  // An inner ratio doubles the quads, two for each of the four values.
  EXPECT_EQ(quads().size(), 8u);
  // An empty list draws nothing at all, unlike a chart whose values were never set.
  chart.SetParameters({});
  EXPECT_TRUE(quads().empty());
}

}  // namespace
}  // namespace lf
