/*
 * Draws small scenes and compares single pixels of the result with expected colours, to check what
 * world renderers, materials, cameras, the blur and the atlas put on the screen. Most tests spawn
 * objects from JSON, look at a world point with SeenAt, change a member and look again, so the
 * steps within a test build on each other. The usual view is 200 pixels square with 20 pixels to a
 * unit and the world's origin in the middle. Two tests leave the screen aside: one holds the
 * direct writers of a folded part against its setters, and the last loads the game's own pictures
 * and materials.
 */
#include <cstring>

#include "engine/app/Screen.h"
#include "engine/reflect/Type.h"
#include "engine/render/Blur.h"
#include "engine/render/ShapeRenderers.h"
#include "engine/render/SpriteParts.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/World.h"
#include "engine/tween/Tween.h"
#include "support/DrawingTest.h"

namespace lf {
namespace {

using testing::HasSubstr;
using testing::Not;
using testing::ThrowsMessage;

// Has no code of its own: being an IRendererHost is enough to take the renderers below it out of
// the world's drawing.
struct Host : Component, IRendererHost {};

class WorldDrawingTest : public DrawingTest {
 protected:
  // `members` is the inside of a JSON object, without its braces.
  SpriteRenderer& SpawnSprite(const std::string& members) {
    return Spawn(R"({"SpriteRenderer": {)" + members + "}}").RequireComponent<SpriteRenderer>();
  }

  // A red part in front of a green one, which shows to its right.
  SortingGroup& SpawnFigure() {
    // The 50 of the front part counts only inside the group; against other sprites the group's 1
    // decides. Layer 12 lets a camera's mask pick the figure out.
    return Spawn(R"({"layer": 12, "SortingGroup": {"sortingOrder": 1}, "children": [
      {"name": "Front", "SpriteRenderer": {"sprite": "white", "color": "#f00", "sortingOrder": 50}},
      {"name": "Back", "Transform": {"x": 1}, "SpriteRenderer": {"sprite": "white", "color": "#0f0"}}]})")
        .RequireComponent<SortingGroup>();
  }
};

TEST_F(WorldDrawingTest, ASpriteStandsUprightAndFollowsItsTransform) {
  // The picture is red and green above, blue and black below, and reaches one unit from its middle
  // to each side.
  SpriteRenderer& sprite = SpawnSprite(R"("sprite": "quarters")");
  EXPECT_THAT(SeenAt(-0.9f, 0.9f), LooksLike("#f00"));
  EXPECT_THAT(SeenAt(-0.9f, -0.9f), LooksLike("#00f"));
  EXPECT_THAT(SeenAt(-1.1f, 0.9f), LooksLike("#000"));

  sprite.flipX = true;
  EXPECT_THAT(SeenAt(-0.9f, 0.9f), LooksLike("#0f0"));
  // Flipped, the upper right corner is red; a quarter turn to the left brings it to the upper
  // left.
  sprite.GetTransform().SetLocalAngle(90.f);
  EXPECT_THAT(SeenAt(-0.9f, 0.9f), LooksLike("#f00"));

  // The camera stands 8.66 units from the origin, so 4.33 is half way to it and 20 lies behind it.
  sprite.GetTransform().SetLocalPosition({0.f, 0.f, -4.33f});
  EXPECT_THAT(SeenAt(-1.9f, 1.9f), LooksLike("#f00")) << "at half the distance it is twice the size";
  sprite.GetTransform().SetLocalPosition({0.f, 0.f, -20.f});
  EXPECT_THAT(SeenAt(-0.2f, 0.2f), LooksLike("#000")) << "behind the camera";
}

TEST_F(WorldDrawingTest, AMostlyEmptyPictureFillsOnlyAroundWhatItShows) {
  // 8 units across, a pixel of the screen to a pixel of the picture: a square in its upper left corner and a line
  // down the middle of it, on the edge of a cell.
  ContentFiles::Add("art/sparse.svg",
                    "<svg width='160' height='160' data-ppu='20'>"
                    "<rect x='5' y='5' width='10' height='10' fill='#f00'/>"
                    "<rect x='100' width='2' height='160' fill='#0f0'/></svg>");
  SpawnSprite(R"("sprite": "sparse")");
  EXPECT_THAT(SeenAt(-3.5f, 3.5f), LooksLike("#f00"));
  EXPECT_THAT(SeenAt(1.05f, -3.9f), LooksLike("#0f0"));
  EXPECT_THAT(SeenAt(1.05f, 3.9f), LooksLike("#0f0"));
  EXPECT_THAT(SeenAt(-1.f, -1.f), LooksLike("#000"));

  float covered = 0.f;
  const std::span<const Vertex> corners = Graphics::Get().LastFrame().Vertices();
  // Four vertices make a quad and the first and third are opposite corners, so their difference
  // gives its sides in pixels.
  for (size_t quad = 0; quad < corners.size() / 4; ++quad) {
    const Vec2 size = glm::abs(corners[quad * 4 + 2].position - corners[quad * 4].position);
    covered += size.x * size.y;
  }
  // 1 cell and 2 columns of 8 make 17 of 64, about 0.27 of the picture. The line begins at 100,
  // where two cells of 20 meet, so both columns count.
  EXPECT_LT(covered, 0.3f * 160.f * 160.f) << "a cell of the square's and two columns of the line's, of 64";
}

TEST_F(WorldDrawingTest, AWindowShowsAPictureCoarserUntilItsThreadHasRasterisedIt) {
  AddPicture("stripe", "<rect width='40' height='40' fill='#f00'/><rect x='20' width='2' height='40' fill='#0f0'/>");
  SpawnSprite(R"("sprite": "stripe")");
  // Turns world units into pixels of the 200 by 200 screen: x of -0.5 is column 90.
  const auto pixel = [](const Bitmap& screen, float x, float y) {
    return screen.At(FloorToInt(100.f + x * 20.f), FloorToInt(100.f + y * 20.f));
  };
  const Bitmap first = Graphics::Get().DrawFrame(Graphics::Pictures::Spread).Read();
  EXPECT_THAT(pixel(first, -0.5f, 0.5f), LooksLike("#f00")) << "shown at once";
  EXPECT_THAT(pixel(first, 0.f, 0.5f), Not(LooksLike("#0f0"))) << "but too coarse for the stripe";

  // Drawing again before the queue is idle could still find the coarse picture.
  Graphics::Get().GetRasterQueue().WaitUntilIdle();
  EXPECT_THAT(pixel(Graphics::Get().DrawFrame(Graphics::Pictures::Spread).Read(), 0.f, 0.5f), LooksLike("#0f0"));
  EXPECT_THAT(SeenAt(0.f, 0.5f), LooksLike("#0f0")) << "a picture taken is always sharp";
}

TEST_F(WorldDrawingTest, MaterialsColourThePicture) {
  struct Case {
    // What the red upper left and the black lower right quarter of the picture turn into.
    const char *material, *redBecomes, *blackBecomes;
  };
  // In the second case a red pixel takes its red, 80, from `_Color`, and its green, 80, from
  // `_Black`, as it has no green of its own. Where half the alpha is left, white over the blue
  // background gives #8080ff. Grey turns pure red into 4d, about 0.3 of full brightness.
  const Case cases[] = {
      {R"({"_Black": "#fff"})", "#fff", "#fff"},
      {R"({"_Color": "#800000", "_Black": "#008000"})", "#808000", "#008000"},
      {R"({"_Black": "#fff", "_Alpha": 0.5})", "#8080ff", "#8080ff"},
      {R"("grey")", "#4d4d4d", "#000"},
      {R"("additive")", "#f0f", "#00f"},
      {R"({"_SecTex": "white", "_SecTexBlend": 0.5})", "#ff8080", "#808080"},
      {R"({"_MainTex": "white"})", "#fff", "#fff"},
  };
  // Blue tells a see-through or additive result from an opaque one, which a black background could
  // not.
  camera.background = {0.f, 0.f, 1.f};
  for (const Case& test : cases) {
    SpriteRenderer& sprite = SpawnSprite(Format(R"("sprite": "quarters", "material": {})", test.material));
    EXPECT_THAT(SeenAt(-0.5f, 0.5f), LooksLike(test.redBecomes)) << test.material;
    EXPECT_THAT(SeenAt(0.5f, -0.5f), LooksLike(test.blackBecomes)) << test.material;
    // The next sprite would otherwise be blended over this one instead of over the background.
    sprite.SetEnabled(false);
  }
}

TEST_F(WorldDrawingTest, NamedValuesDriveTintsAndSaturation) {
  SpriteRenderer& sprite = SpawnSprite(R"("sprite": "white", "material":
      {"saturationFrom": "Mood", "tints": [{"when": "State", "is": 2, "color": "#f00"}]})");
  // The tint is bound to the value 2, so 1 leaves the sprite white.
  sprite.material.SetFloat("State", 1.f);
  EXPECT_THAT(SeenAt(0.f, 0.f), LooksLike("#fff"));
  sprite.material.SetFloat("State", 2.f);
  EXPECT_THAT(SeenAt(0.f, 0.f), LooksLike("#f00"));
  // Set for all materials and not on the sprite's own. At 0 the tinted red loses its colour and
  // becomes the grey 4d, so saturation applies after the tint.
  GlobalMaterial::SetFloat("Mood", 0.f);
  EXPECT_THAT(SeenAt(0.f, 0.f), LooksLike("#4d4d4d"));
}

TEST_F(WorldDrawingTest, AShineSweepsAcrossAndABackdropShowsThrough) {
  SpriteRenderer& sprite = SpawnSprite(R"("sprite": "white", "color": "#fff", "material": "refraction")");
  EXPECT_THAT(SeenAt(0.f, 0.f), LooksLike("#000"));
  // Until this global texture is set, the refraction material shows black.
  GlobalMaterial::SetTexture("_GameViewRT", std::make_shared<Texture>(Bitmap(4, 4, {0, 255, 0, 255})));
  EXPECT_THAT(SeenAt(0.f, 0.f), LooksLike("#0f0"));

  sprite.sprite = Sprite::Load("quarters");
  sprite.material = Material::Load("shine");
  // The lower right quarter is black, so any red seen there comes from the shine. It has to arrive
  // within 3 seconds and be gone again within 1 more.
  EXPECT_TRUE(RunUntil([] { return SeenAt(0.5f, -0.5f).r > 100; }, 3.f));
  EXPECT_TRUE(RunUntil([] { return SeenAt(0.5f, -0.5f).r == 0; }, 1.f));
}

TEST_F(WorldDrawingTest, SortsByLayerThenOrderThenAge) {
  SpriteRenderer& first = SpawnSprite(R"("sprite": "white", "color": "#f00")");
  SpriteRenderer& second = SpawnSprite(R"("sprite": "white", "color": "#0f0")");
  // Switching a renderer off and on must not make it the youngest; the second sprite stays in
  // front.
  first.SetEnabled(false);
  first.SetEnabled(true);
  EXPECT_THAT(SeenAt(0.f, 0.f), LooksLike("#0f0"));
  first.sortingOrder = 1;
  EXPECT_THAT(SeenAt(0.f, 0.f), LooksLike("#f00"));
  // The layer outranks the order: the first sprite still has the higher `sortingOrder`.
  second.sortingLayer = SortingLayer::Player;
  EXPECT_THAT(SeenAt(0.f, 0.f), LooksLike("#0f0"));
  Destroy(&second.Object());
  RunFrames();
  EXPECT_THAT(SeenAt(0.f, 0.f), LooksLike("#f00"));
}

TEST_F(WorldDrawingTest, AGroupSortsFlashesAndHidesAsOne) {
  SortingGroup& figure = SpawnFigure();
  EXPECT_THAT(SeenAt(0.5f, 0.f), LooksLike("#f00"));
  // Above the group's 1 but below the front part's 50, so it covers the figure only if the group
  // sorts as one.
  SpriteRenderer& cover = SpawnSprite(R"("sprite": "white", "color": "#00f", "sortingOrder": 2)");
  EXPECT_THAT(SeenAt(0.5f, 0.f), LooksLike("#00f"));

  // Looked at 1.5 units to the right, where only the green part is: neither the front part nor the
  // cover reaches beyond 1.
  figure.material.alpha = 0.5f;
  EXPECT_THAT(SeenAt(1.5f, 0.f), LooksLike("#008000"));
  figure.SetEnabled(false);
  EXPECT_THAT(SeenAt(1.5f, 0.f), LooksLike("#000"));

  // The group is switched off at this point, so a cover that joins it disappears.
  cover.Object().SetParent(&figure.Object());
  EXPECT_THAT(SeenAt(0.5f, 0.f), LooksLike("#000")) << "what moves under a group joins it";
  // Without the group the parts sort by their own orders, and the front part's 50 beats the
  // cover's 2.
  DestroyComponent(&figure);
  RunFrames();
  EXPECT_THAT(SeenAt(0.5f, 0.f), LooksLike("#f00")) << "the parts outlive their group";
}

TEST_F(WorldDrawingTest, AFrozenCopyStaysWhereTheFigureWas) {
  SortingGroup& figure = SpawnFigure();
  // Its own place and scale would put the copy between 1 and 5 units up, so anything seen at
  // height 0 shows that the captured places are used instead.
  auto& ghost =
      Spawn(R"({"Transform": {"y": 3, "scale": 2}, "FrozenRenderer": {}})").RequireComponent<FrozenRenderer>();
  ghost.Capture(figure);
  ghost.material.alpha = 0.5f;
  // The copy must hold all it needs, since the figure is gone before the first look at it.
  Destroy(&figure.Object());
  RunFrames();
  EXPECT_THAT(SeenAt(-0.9f, 0.f), LooksLike("#800000"));
  EXPECT_THAT(SeenAt(1.9f, 0.f), LooksLike("#008000"));
}

// A figure whose branch below "Pose" folds into one renderer, unless something names one of its parts.
std::string FoldableFigure(const std::string& more) {
  // `more` goes in front of other members, so it must be empty or end in a comma. The animation
  // drives turns, places, a group's colour, a sprite's colour and whether a part is active, so
  // each of these has to work on folded parts too.
  return R"({)" + more + R"("SortingGroup": {"_Black": "#200"}, "Animator": {"controller": {"always": {"length": 1,
      "Arm.angle": [0, 90], "Front.angle": [30, -30], "Body.y": [0, 0.5], "Skin/SortingGroup._Color": ["#fff", "#f0f"],
      "Tip/SpriteRenderer.color": ["#fff", "#0ff"], "Pose/Body/Hidden.active": [false, false, true]}}},
    "children": [{"name": "Pose", "children": [{"name": "Body", "children": [
      {"name": "Skin", "SortingGroup": {"sortingOrder": 2, "_Color": "#8f8"}, "children": [
        {"name": "Arm", "pos": [0.5, 0], "children": [
          {"name": "Tip", "x": 0.5, "scale": 0.5, "SpriteRenderer": {"sprite": "quarters", "sortingOrder": 1}}]},
        {"name": "Under", "SpriteRenderer": {"sprite": "white", "color": "#00f", "flipX": true}}]},
      {"name": "Front", "scaleX": -1, "angle": 30, "SpriteRenderer": {"sprite": "quarters", "sortingOrder": 1}},
      {"name": "Hidden", "active": false, "y": -1, "SpriteRenderer": {"sprite": "white", "color": "#ff0"}}]}]}]})";
}

TEST_F(WorldDrawingTest, AFoldedFigureLooksAndMovesAsItsObjectsDid) {
  // Counts transforms, inactive ones included, or the part that starts hidden would be missed.
  const auto objectCount = [](const SceneObject& top) {
    return top.GetComponentsInChildren<Transform>(Search::IncludeInactive).size();
  };
  const size_t templateObjects = objectCount(World::Get().TemplateRoot());
  SceneObject& folded = Spawn(FoldableFigure(""));
  // The binding names "Tip", which keeps this figure's branch as objects. Otherwise both figures
  // are the same.
  SceneObject& objects = Spawn(FoldableFigure(R"("TimelinePlayer": {"bindings": {"Held": "Tip"}},)"));
  // The figures stand 5 units apart, which is 100 pixels, so each pixel of the left half has its
  // counterpart 100 columns to the right.
  folded.GetTransform().SetPosition({-2.5f, 0.f, 0.f});
  objects.GetTransform().SetPosition({2.5f, 0.f, 0.f});
  const SceneObject& pose = *folded.Find("Pose");
  ASSERT_NE(pose.GetComponent<SpriteParts>(), nullptr);
  EXPECT_EQ(pose.ChildCount(), 0);
  // Body, Skin, Arm, Tip, Under, Front and Hidden: everything below "Pose", whether it draws or
  // only carries others.
  EXPECT_EQ(pose.GetComponent<SpriteParts>()->FoldedCount(), 7);
  EXPECT_EQ(objects.Find("Pose")->GetComponent<SpriteParts>(), nullptr) << "a part that is named stays an object";
  EXPECT_EQ(objectCount(World::Get().TemplateRoot()), templateObjects + objectCount(folded) + objectCount(objects))
      << "the objects that were folded are freed";

  auto& ghost = Spawn(R"({"FrozenRenderer": {}})").RequireComponent<FrozenRenderer>();
  // The steps add up: the figures are compared at 0, 0.3 and 1.1 seconds, the last beyond the
  // animation's length of 1.
  for (const float seconds : {0.f, 0.3f, 0.8f}) {
    RunSeconds(seconds);
    const Bitmap screen = Graphics::Get().CaptureScreen();
    // Two empty halves would be equal too, so the pixels that are not plain black are counted.
    int painted = 0;
    for (int y = 0; y < 200; ++y) {
      for (int x = 0; x < 100; ++x) {
        const Color32 left = screen.At(x, y), right = screen.At(x + 100, y);
        const bool isSame = std::abs(left.r - right.r) <= 4 && std::abs(left.g - right.g) <= 4 &&
                            std::abs(left.b - right.b) <= 4 && std::abs(left.a - right.a) <= 4;
        ASSERT_TRUE(isSame) << "at " << x << ", " << y << " after " << seconds << " s";
        painted += screen.At(x, y) != Color32{0, 0, 0, 255};
      }
    }
    EXPECT_GT(painted, 400) << seconds;
  }
  std::vector<FrozenQuad> foldedQuads, objectQuads;
  folded.RequireComponent<SortingGroup>().Freeze(foldedQuads);
  objects.RequireComponent<SortingGroup>().Freeze(objectQuads);
  // The loop below uses one index for both lists, so it needs them equally long. It also asks for
  // the same drawing order.
  ASSERT_EQ(foldedQuads.size(), objectQuads.size());
  for (size_t i = 0; i < foldedQuads.size(); ++i) {
    EXPECT_EQ(foldedQuads[i].sprite, objectQuads[i].sprite) << i;
    EXPECT_EQ(foldedQuads[i].color, objectQuads[i].color) << i;
    // Column 3 of the matrix is the place, and -2.5 less 2.5 is the -5 taken off here.
    EXPECT_LT(glm::length(foldedQuads[i].toWorld[3] - objectQuads[i].toWorld[3] - Vec4(-5.f, 0.f, 0.f, 0.f)), 1e-4f);
  }
  ghost.Capture(folded.RequireComponent<SortingGroup>());
  EXPECT_EQ(ghost.Quads().size(), foldedQuads.size());
}

// A pose writes the members of folded parts without their setters; what it leaves must be what the setter leaves.
TEST(SpritePart, APoseWritesEachMemberAsItsSetterDoes) {
  const TypeInfo& type = TypeOf<SpritePart>();
  int written = 0;
  for (const Member& member : type.members) {
    // Null for a member that a pose cannot write; such members are skipped.
    const SpritePart::Writer write = SpritePart::WriterOf(member.name);
    if (!write) continue;
    ++written;
    // Fractions, negative numbers, a negative zero and values far beyond a full turn, where a
    // shortcut could round or wrap differently from the setter.
    for (const Vec4& numbers : {Vec4(0.3f, -1.7f, 2.5f, 0.6f), Vec4(200.f, 0.f, -0.f, 1.f), Vec4(-725.5f)}) {
      SpritePart byWriter, bySetter;
      write(&byWriter, numbers);
      const TweenNumbers value{numbers};
      // A type has one description, so comparing addresses tells the types apart. SetRaw reads
      // through an untyped pointer, hence a value of exactly the member's type in each branch.
      if (member.type == &ValueTypeOf<float>()) {
        const float raw = value.As<float>();
        member.SetRaw(&bySetter, &raw);
      } else if (member.type == &ValueTypeOf<Vec3>()) {
        const Vec3 raw = value.As<Vec3>();
        member.SetRaw(&bySetter, &raw);
      } else {
        ASSERT_EQ(member.type, &ValueTypeOf<Color>()) << member.name;
        const Color raw = value.As<Color>();
        member.SetRaw(&bySetter, &raw);
      }
      // Compares bytes, because == would take 0 and -0 for equal.
      EXPECT_EQ(std::memcmp(&byWriter.position, &bySetter.position, sizeof(Vec3)), 0) << member.name;
      EXPECT_EQ(std::memcmp(&byWriter.rotation, &bySetter.rotation, sizeof(Quat)), 0) << member.name;
      EXPECT_EQ(std::memcmp(&byWriter.scale, &bySetter.scale, sizeof(Vec3)), 0) << member.name;
      EXPECT_EQ(byWriter.color, bySetter.color) << member.name;
      EXPECT_EQ(byWriter.materialColor, bySetter.materialColor) << member.name;
      EXPECT_EQ(byWriter.materialAlpha, bySetter.materialAlpha) << member.name;
    }
  }
  // Guards the loop above, which would pass without checking anything if no member had a writer.
  EXPECT_EQ(written, 11) << "the place, turn, size and colours of a part have writers";
}

TEST_F(WorldDrawingTest, ASlicedSpriteKeepsItsBorder) {
  AddPicture("frame",
             "<rect width='40' height='40' fill='#f00'/><rect x='10' y='10' width='20' height='20' fill='#00f'/>",
             "data-border='12' data-pivot='0 0.5'");
  // The pivot puts the left edge at 0. The red rim of 10 pixels keeps its 0.5 units, so blue
  // begins before 0.6; stretched from 2 units to 4.5 the rim would reach 1.1.
  SpawnSprite(R"("sprite": "frame", "drawMode": "Sliced", "size": [4.5, 2])");
  EXPECT_THAT(SeenAt(-0.1f, 0.f), LooksLike("#000"));
  EXPECT_THAT(SeenAt(0.4f, 0.f), LooksLike("#f00"));
  EXPECT_THAT(SeenAt(0.6f, 0.f), LooksLike("#00f"));
  EXPECT_THAT(SeenAt(4.1f, 0.f), LooksLike("#f00"));
}

TEST_F(WorldDrawingTest, LinesAndPolygonsCoverTheirShapes) {
  // The first point is given twice, so one stretch of the line has no length and no direction. The
  // picture spans the whole line: red over its left half, green over its right.
  Spawn(R"({"LineRenderer": {"points": [[-4, 3], [-4, 3], [0, 3], [4, 3]], "width": 2, "sprite": "quarters"},
            "PolygonRenderer": {"points": [[0, 0], [2, 0], [0, -2]], "color": "#ff0"}})");
  EXPECT_THAT(SeenAt(-3.f, 3.8f), LooksLike("#f00"));
  EXPECT_THAT(SeenAt(3.f, 3.8f), LooksLike("#0f0"));
  EXPECT_THAT(SeenAt(3.f, 4.2f), LooksLike("#000"));
  // The slanted side of the triangle runs where x - y is 2: this point has 1.4 and lies inside,
  // the next has 2.6 and lies outside.
  EXPECT_THAT(SeenAt(0.7f, -0.7f), LooksLike("#ff0"));
  EXPECT_THAT(SeenAt(1.3f, -1.3f), LooksLike("#000"));
}

TEST_F(WorldDrawingTest, ATrailFollowsItsObjectAndRunsOut) {
  SceneObject& comet = Spawn(R"({"TrailRenderer": {"time": 0.5, "width": 1}})");
  // Moves from 0 to 3 in steps of 0.25, with frames run at each so that the trail can pick up the
  // places between.
  for (int step = 0; step <= 12; ++step) {
    comet.GetTransform().SetLocalPosition({step * 0.25f, 0.f, 0.f});
    RunFrames();
  }
  EXPECT_THAT(SeenAt(1.f, 0.3f), LooksLike("#fff"));
  // Longer than the trail's 0.5 seconds, with the object at rest.
  RunSeconds(0.6f);
  EXPECT_THAT(SeenAt(1.f, 0.3f), LooksLike("#000"));
}

TEST_F(WorldDrawingTest, AHostDrawsItsRenderersInScreenPixelsUnderItsClip) {
  SceneObject& canvas = *SceneObject::Create("Canvas");
  canvas.AddComponent<Host>();
  SortingGroup& figure = SpawnFigure();
  figure.Object().SetParent(&canvas);
  // Under a host the figure is no longer drawn by the camera; it shows only once the host draws
  // it.
  EXPECT_THAT(SeenAt(0.f, 0.f), LooksLike("#000"));

  // From here a unit is 20 pixels around the middle of the screen, the same as in the world, so
  // SeenAt still finds the figure.
  canvas.GetTransform().SetLocalPosition({100.f, 100.f, 0.f});
  canvas.GetTransform().SetLocalScale(20.f);
  Graphics::Get().drawOverlay.Add(this, [&](DrawList& list) {
    // Covers the rows from 100 up, the upper half. The figure reaches into both halves, so the
    // second look below finds it cut off.
    list.PushClip({{0.f, 100.f}, {200.f, 100.f}});
    for (WorldRenderer* renderer : canvas.GetComponentsInChildren<WorldRenderer>()) renderer->DrawOnCanvas(list, 0.5f);
    list.PopClip();
  });
  EXPECT_THAT(SeenAt(-0.5f, 0.5f), LooksLike("#800000"));
  EXPECT_THAT(SeenAt(-0.5f, -0.5f), LooksLike("#000"));
}

TEST_F(WorldDrawingTest, ACameraRendersOneLayerIntoATexture) {
  SpawnFigure().GetTransform().SetLocalPosition({0.f, 3.f, 0.f});
  SpawnSprite(R"("sprite": "white")");
  // Shares the first camera's object and so its place, which keeps the middle of the texture at
  // the world's origin.
  Camera& extra = *camera.Object().AddComponent<Camera>();
  extra.targetTexture = std::make_shared<Texture>(50, 50);
  extra.cullingMask = Camera::MaskOf(12);
  extra.Render();
  const Bitmap picture = extra.targetTexture->Read();
  // 50 pixels for 10 units are 5 to a unit: 3 units up is row 25 + 15. The white sprite at the
  // origin is outside the mask and leaves its pixel transparent.
  EXPECT_THAT(picture.At(25, 40), LooksLike("#f00"));
  EXPECT_THAT(picture.At(25, 25), LooksLike("#0000"));
  EXPECT_EQ(Camera::Main(), &camera);
}

TEST_F(WorldDrawingTest, ScreenAndWorldPointsConvertBothWays) {
  Screen::SetRenderScale(0.5f);
  EXPECT_EQ(Graphics::Get().CaptureScreen().Width(), 100);
  // At half scale a unit is 10 pixels: 50 + 25 is 75 and 50 - 50 is 0. The third number is the
  // distance from the camera, which the way back needs.
  EXPECT_LT(Distance(camera.WorldToScreenPoint({2.5f, -5.f, 0.f}), {75.f, 0.f, 8.66f}), 0.01f);
  camera.GetTransform().SetLocalEuler({10.f, 20.f, 30.f});
  const Vec3 point{1.f, 2.f, 3.f};
  EXPECT_LT(Distance(camera.ViewportToWorldPoint(camera.WorldToViewportPoint(point)), point), 0.001f);
}

TEST_F(WorldDrawingTest, BlurSoftensEdgesAndKeepsBrightness) {
  Texture picture(256, 256);
  picture.Update(0, 0, Bitmap(128, 256, {255, 255, 255, 255}));
  // Source and target are the same texture, so the blur must not read what it has already
  // overwritten.
  Blur(picture, picture);
  const Bitmap blurred = picture.Read();
  EXPECT_THAT(blurred.At(10, 128), LooksLike("#fff"));
  // On the edge between white and black about half the light is left; 12 pixels beyond it some
  // must still arrive, and far from it nothing may change.
  EXPECT_NEAR(blurred.At(128, 128).r, 128, 12);
  EXPECT_GT(blurred.At(140, 128).r, 20);
  EXPECT_THAT(blurred.At(245, 128), LooksLike("#000"));
}

TEST_F(WorldDrawingTest, BlurDownSamplesWithTapsThatReachBetweenThePixels) {
  // A plain copy to a quarter of the size would read only the middle columns of each four.
  Texture picture(8, 8);
  picture.Update(0, 0, Bitmap(1, 8, {255, 255, 255, 255}));
  Texture small(2, 2);
  Blur(picture, small, {.halvings = 2, .spread = 3.f, .passes = 0});
  // The lit column counts for an eighth, 255 / 8 or about 32; an even mean of four columns would
  // give 64.
  EXPECT_NEAR(small.Read().At(0, 0).r, 32, 4);
  EXPECT_THAT(small.Read().At(1, 0), LooksLike("#000"));
}

// A picture put into the atlas as it is says nothing of which parts of it are transparent, so a large quad of it, such
// as a dialog's dimming, is drawn whole.
TEST_F(WorldDrawingTest, APlainPictureInTheAtlasIsDrawnWholeOverALargeQuad) {
  Atlas& atlas = Graphics::Get().GetAtlas();
  const TextureRegion seeThrough = atlas.Add(Bitmap(4, 4, {255, 255, 255, 128})).region;
  for (const TextureRegion& region : {seeThrough, atlas.White()}) {
    DrawList list;
    list.Begin(256, 256);
    list.AddQuad(region, CornersOf({{0.f, 0.f}, {256.f, 256.f}}), Color::Black().WithAlpha(0.5f));
    // Four vertices are a single quad, so nothing was divided into cells.
    EXPECT_EQ(list.Vertices().size(), 4u);
  }
}

TEST_F(WorldDrawingTest, SpritesOnManyAtlasPagesShareADrawCallAndSurviveItsEmptying) {
  Atlas& atlas = Graphics::Get().GetAtlas();
  const Bitmap wholePage(Atlas::kMaxPictureSize, Atlas::kMaxPictureSize, {255, 0, 255, 255});
  SpawnSprite(R"("sprite": "quarters", "sortingOrder": 1)");
  // Puts "quarters" on the first page before the filler takes up the next one.
  Graphics::Get().DrawFrame();
  const AtlasEntry filler = atlas.Add(wholePage);
  EXPECT_THAT(SeenAt(-0.5f, 0.5f), LooksLike("#f00"));

  ContentFiles::Add("art/sky.svg",
                    "<svg width='2046' height='2046' data-ppu='20'><path d='M0 0H2046V2046H0Z' fill='#0f0'/></svg>");
  SpawnSprite(R"("sprite": "sky", "material": "additive")");
  EXPECT_THAT(SeenAt(3.f, 3.f), LooksLike("#0f0"));
  EXPECT_EQ(atlas.PageCount(), 3);
  // The two sprites lie on different pages and one of them is additive, yet a single batch holds
  // both.
  EXPECT_EQ(Graphics::Get().LastFrame().Batches().size(), 1u);

  while (atlas.PageCount() <= Atlas::kPageBudget) atlas.Add(wholePage);
  // The loop has pushed the atlas over its budget. Drawing empties it, and the pictures in use
  // must come back by themselves.
  EXPECT_THAT(SeenAt(-0.5f, 0.5f), LooksLike("#f00"));
  EXPECT_THAT(SeenAt(3.f, 3.f), LooksLike("#0f0"));
  EXPECT_FALSE(atlas.Holds(filler));
  // Only the two sprites' pictures return, on a page each. The fillers are not drawn by anything
  // and stay out.
  EXPECT_EQ(atlas.PageCount(), 2);
}

TEST_F(WorldDrawingTest, BadPicturesAndMaterialsAreNamed) {
  AddPicture("bent", "", "data-pivot='left'");
  // Errors in a picture name its file; errors in a material name the member, down to the unknown
  // key.
  const std::pair<std::string, std::string> cases[] = {
      {R"("sprite": "nowhere")", "art/nowhere.svg"},
      {R"("sprite": "bent")", "art/bent.svg: data-pivot"},
      {R"("material": "velvet")", "SpriteRenderer.material"},
      {R"("material": {"_Colour": "#fff"})", "material._Colour"},
  };
  for (const auto& test : cases) {
    EXPECT_THAT([&] { SpawnSprite(test.first); }, ThrowsMessage<ContentError>(HasSubstr(test.second)));
  }
}

TEST_F(WorldDrawingTest, EveryPictureAndMaterialOfTheGameLoads) {
  for (const std::string& address : ContentFiles::List("art", ".svg")) {
    // Cuts at the first slash only, so a picture in a subfolder keeps the rest of its path.
    EXPECT_NO_THROW(Sprite::Load(address.substr(address.find('/') + 1))) << address;
  }
  for (const std::string& address : ContentFiles::List("materials", ".json")) {
    // A material equal to a default one would mean that its file sets nothing.
    EXPECT_NE(Material::Load(address.substr(address.find('/') + 1)), Material{}) << address;
  }
}

}  // namespace
}  // namespace lf
