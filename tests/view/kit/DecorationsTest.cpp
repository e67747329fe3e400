/*
 * Checks the small components that dress up texts, images and figures. Each test spawns a scene
 * from JSON, changes a source such as a text, a language or a group's alpha, and reads the result
 * from the dependent object. Some dependents update during a frame, which is why frames are run
 * between a change and its check.
 */
#include "engine/animation/Figure.h"
#include "engine/text/Localize.h"
#include "engine/text/Text.h"
#include "engine/text/WorldText.h"
#include "engine/ui/Canvas.h"
#include "support/EngineTest.h"
#include "view/kit/decorations/TextDecorations.h"
#include "view/kit/decorations/UI_SkewedImage.h"

namespace lf {
namespace {

class DecorationsTest : public EngineTest {
 protected:
  DecorationsTest() : EngineTest({.systemLanguage = "en"}) {
    // The frame has a pattern for English and for Japanese, and an empty string in the other
    // places, so switching to French finds no frame to use.
    AddContent("text/test", R"({"Test/Word": "word", "Test/Frame": ["[{0}]", "", "", "「{0}」", "", "", ""]})");
  }

  static std::string TextOf(SceneObject* object) { return object->RequireComponent<TextLabel>().GetText(); }
};

TEST_F(DecorationsTest, ABinderShowsRawTextsTermsAndDefaults) {
  SceneObject& box = Spawn(R"({"rect": {}, "UI_TitleContentTextBinder": {"titleLocalize": "A", "contentLocalize": "B"},
      "children": [{"name": "A", "Text": {}, "Localize": {}}, {"name": "B", "Text": {}, "Localize": {}}]})");
  auto& binder = box.RequireComponent<UI_TitleContentTextBinder>();
  // The title is a known term and comes out translated; the content matches no term and is shown
  // unchanged.
  binder.SetText("Test/Word", "as it is");
  EXPECT_EQ(TextOf(box.Find("A")), "word");
  EXPECT_EQ(TextOf(box.Find("B")), "as it is");
  // With an empty term the second argument is shown instead.
  binder.SetTitle("", "default");
  EXPECT_EQ(TextOf(box.Find("A")), "default");
}

TEST_F(DecorationsTest, ADecoratorFramesTheTextAndKeepsItsFrameWhenTheNewOneIsBad) {
  SceneObject& label = Spawn(R"({"rect": {}, "Text": {}, "Localize": "Test/Word", "UI_TextDecorator": "Test/Frame"})");
  RunFrames();
  EXPECT_EQ(TextOf(&label), "[word]");
  Localization::SetLanguage(Language::Japanese);
  EXPECT_EQ(TextOf(&label), "「word」");
  // The error is announced first because the language switch itself raises it.
  ExpectError("No available decorateTerm found");
  Localization::SetLanguage(Language::French);
  EXPECT_EQ(TextOf(&label), "「word」");
}

TEST_F(DecorationsTest, AShadowAndAPlateFollowTheirText) {
  SceneObject& label = Spawn(R"({"WorldText": {"fontSize": 10, "text": "夜"}, "TextShadow": {"shadowTarget": "Shadow"},
      "children": [{"name": "Shadow", "WorldText": {}},
                   {"name": "Plate", "TextLabelSizeChanger": {"textLabel": "..", "scaleRatio": 2}}]})");
  RunFrames();
  EXPECT_EQ(TextOf(label.Find("Shadow")), "夜");
  label.GetComponent<WorldText>()->SetText("夜色");
  RunFrames();
  EXPECT_EQ(TextOf(label.Find("Shadow")), "夜色");
  // Only x is stretched to the width of the text; y and z stay at 1.
  EXPECT_TRUE(Approximately(label.Find("Plate")->GetTransform().LocalScale(), Vec3(4.5f, 1.f, 1.f)));
}

TEST_F(DecorationsTest, ASkewLeavesTheLowerLeftCornerInPlace) {
  SceneObject& image = Spawn(R"({"rect": {"size": [200, 100]}, "UI_SkewedImage": {"skewX": 45, "skewY": -45}})");
  const UiQuad quad = image.RequireComponent<UI_SkewedImage>().Mesh().quads.at(0);
  // Corners run from the lower left clockwise. At 45 degrees each unit of height above that corner
  // adds one to x, and at -45 each unit of width takes one from y: the upper right (100, 50) is
  // 100 up and 200 across, so it lands on (200, -150).
  const Vec2 expected[] = {{-100.f, -50.f}, {0.f, 50.f}, {200.f, -150.f}, {100.f, -250.f}};
  for (int i = 0; i < 4; ++i) EXPECT_LT(Distance(quad.corners[i].position, expected[i]), 0.01f) << i;
}

TEST_F(DecorationsTest, AFigureFollowsTheLanguageAndTheGroupAboveIt) {
  AddContent("templates/sign", R"({"FigureData": {"clips": {}, "skins": {"English": {}, "Korean": {}}}})");
  // Row has no CanvasGroup of its own, so the figure must find the one two levels up.
  SceneObject& group = Spawn(R"({"rect": {}, "CanvasGroup": {}, "children": [{"children": [{"Figure": {"data": "@sign"},
      "LocalizeSkeletonSkin": {}, "UI_SkeletonAlphaWithPreviousCanvasGroup": {}, "name": "Sign"}], "name": "Row"}]})");
  const Figure& figure = *group.GetComponentInChildren<Figure>();
  EXPECT_EQ(figure.Skin(), "English");
  group.GetComponent<CanvasGroup>()->alpha = 0.25f;
  RunFrames();
  Localization::SetLanguage(Language::Korean);
  EXPECT_EQ(figure.Skin(), "Korean");
  EXPECT_EQ(figure.Alpha(), 0.25f);
}

}  // namespace
}  // namespace lf
