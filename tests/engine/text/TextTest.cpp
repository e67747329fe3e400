/*
 * Checks how text is drawn, rebuilt, fitted and styled on a square canvas of 200 units. Each test
 * spawns a text from JSON members and then reads back pixels, build counts, sizes or settings. The
 * rebuild and fitting tests run frames between a change and its check, so that the change can take
 * effect.
 */
#include "engine/text/Text.h"

#include "engine/app/Screen.h"
#include "engine/text/Localization.h"
#include "engine/text/WorldText.h"
#include "support/DrawingTest.h"

namespace lf {
namespace {

// Leaves the mesh as it is and counts how often it is handed over, so a rise in the count means a
// rebuild.
class MeshBuildCounter : public MeshEffect {
 public:
  void ModifyMesh(UiMesh&) override { ++builds; }
  int builds = 0;
};

class TextTest : public DrawingTest {
 protected:
  Text& SpawnText(const std::string& members) { return Spawn("{" + members + "}", &canvas).RequireComponent<Text>(); }

  SceneObject& canvas = Spawn(R"({"rect": {}, "Canvas": {"referenceSize": [200, 200]}})");
};

// The square is 0.8 em across, so its edge is 2 units from the middle of the screen at a size of 100 pixels.
TEST_F(TextTest, DrawsTheFillOverItsOutlineInTheUiAndInTheWorld) {
  const std::string look = R"("text": "<color=#f00>■", "outline": 0.2, "outlineColor": "#00f")";
  const auto expectOutlinedSquare = [] {
    EXPECT_THAT(SeenAt(0.f, 0.f), LooksLike("#f00"));
    EXPECT_THAT(SeenAt(1.8f, 1.8f), LooksLike("#f00"));
    EXPECT_THAT(SeenAt(2.5f, 0.f), LooksLike("#00f"));
    EXPECT_THAT(SeenAt(0.f, -2.5f), LooksLike("#00f"));
    EXPECT_THAT(SeenAt(3.3f, 0.f), LooksLike("#000"));
  };
  SpawnText(R"("rect": {"size": 200}, "Text": {"fontSize": 100, )" + look + "}");
  expectOutlinedSquare();
  // The UI text has to go first, or it could satisfy the second round of checks in place of the
  // world text.
  canvas.SetActive(false);
  Spawn(R"({"WorldText": {"fontSize": 50, )" + look + "}}");
  expectOutlinedSquare();
}

TEST_F(TextTest, InlinePicturesKeepTheirColoursAndAnUnknownOneIsReported) {
  AddContent("design/text_glyphs", R"({"3": "quarters"})");
  Text& text = SpawnText(R"("rect": {"size": 200}, "Text": {"fontSize": 100, "color": "#00f", "text": "<sprite=3>"})");
  // The text colour is blue, so red here shows that the picture is not tinted by it.
  EXPECT_THAT(SeenAt(-1.f, 1.f), LooksLike("#f00"));

  ExpectError("\"4\" is missing");
  text.SetText("<sprite=4>");
  EXPECT_THAT(SeenAt(-1.f, 1.f), LooksLike("#000"));
}

TEST_F(TextTest, IsBuiltAgainOnlyWhenSomethingChanged) {
  Text& text = SpawnText(R"("rect": {"size": 200}, "Text": {"text": "骨"})");
  const auto& counter = *text.Object().AddComponent<MeshBuildCounter>();
  const auto buildsAfterAFrame = [&] {
    RunFrames();
    Graphics::Get().DrawFrame();
    return counter.builds;
  };
  EXPECT_EQ(buildsAfterAFrame(), 1);
  // Setting the same string and changing the scale must leave the running total at 1.
  text.SetText("骨");
  text.GetTransform().SetLocalScale(1.1f);
  EXPECT_EQ(buildsAfterAFrame(), 1);
  Localization::SetLanguage(Language::ChineseSimplified);
  EXPECT_EQ(buildsAfterAFrame(), 2) << "the character has another form there";
  Screen::SetPhysicalSize(400, 400);
  EXPECT_EQ(buildsAfterAFrame(), 3) << "a finer screen needs finer glyphs";
}

TEST_F(TextTest, AFitterFollowsTheWrappedText) {
  Text& text = SpawnText(R"("rect": {"size": [100, 0]}, "Text": {"text": "夜"}, "ContentSizeFitter": {})");
  RunFrames();
  EXPECT_EQ(text.GetRect().Size().y, 50.f);
  text.SetText("夜夜夜夜夜");
  RunFrames();
  // Two characters fit the width of 100, so five wrap into 2, 2 and 1: three lines of 50.
  EXPECT_EQ(text.GetRect().Size().y, 150.f);
  EXPECT_EQ(text.Arranged().Scale(), 1.f);
}

TEST_F(TextTest, MembersAfterAStyleOverrideIt) {
  AddContent("design/text_styles", R"({"loud": {"fontSize": 90, "color": "#f00"}})");
  Text& text = SpawnText(R"("rect": {}, "Text": {"style": "loud", "fontSize": 30})");
  EXPECT_EQ(text.FontSize(), 30.f);
  EXPECT_EQ(text.GetColor(), (Color{1.f, 0.f, 0.f}));
  // Only "loud" was added, so there is no style for this short form to find.
  EXPECT_THROW(SpawnText(R"("Text": "quiet")"), ContentError);
}

}  // namespace
}  // namespace lf
