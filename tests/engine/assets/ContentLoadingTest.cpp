/*
 * Builds objects and assets from JSON and checks what the loader makes of templates, references,
 * tables and mistakes. The types at the top describe their fields by name and are registered with
 * the engine, so that the content can name them. A test adds content under a path, then spawns,
 * loads or clones it and looks at the resulting C++ values. Bad content must throw a ContentError
 * that names the file and the place.
 */
#include <gmock/gmock.h>

#include "engine/assets/Assets.h"
#include "engine/reflect/Type.h"
#include "support/EngineTest.h"

namespace lf {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

LF_ENUM(Fuel, Oil = 1, Wax = 2, Gas = 4);

// Neither a component nor an asset, and not registered: it is read as a plain value inside the
// lists of Lamp and LampRow.
struct Wick {
  int length = 1;
  float burn = 0.f;
  Ref<Transform> tip;
  static void Describe(Type<Wick>& t) {
    t.Field("length", &Wick::length).Field("burn", &Wick::burn).Field("tip", &Wick::tip);
  }
};

struct LampRow : Asset {
  std::vector<Wick> levels;
  // Pointers, so that an entry can be null, shared with another asset, or of a derived type.
  std::vector<std::shared_ptr<LampRow>> rows;
  static void Describe(Type<LampRow>& t) { t.Field("levels", &LampRow::levels).Field("rows", &LampRow::rows); }
};

// Adds no field and inherits Describe, so a test can tell it from LampRow by its dynamic type
// alone.
struct BrightLampRow : LampRow {};

class Lamp : public Component {
 public:
  Fuel fuel = Fuel::Oil;
  Color color;
  std::vector<Wick> wicks;
  Ref<Lamp> other;
  std::shared_ptr<LampRow> row;
  Event<> onLit;
  int turns = 0;

  void Turn(int by) { turns += by; }

  static void Describe(Type<Lamp>& t) {
    t.Field("fuel", &Lamp::fuel).Field("color", &Lamp::color).Field("wicks", &Lamp::wicks).Field("other", &Lamp::other);
    t.Field("row", &Lamp::row).Field("onLit", &Lamp::onLit).Method("Turn", &Lamp::Turn);
  }
};

// A constant at namespace scope, so the types are registered before a test loads content that
// names them.
const RegisterTypes<Lamp, LampRow, BrightLampRow> registered;

using ContentLoadingTest = EngineTest;

TEST_F(ContentLoadingTest, ATemplateExtendsAnotherAndChangesWhatDiffers) {
  AddContent("templates/post", R"({ "Lamp": { "fuel": "Wax", "color": "gold@0.5" }, "pos": [1, 1], "children": [
    { "name": "Arm", "children": [{ "name": "Bulb", "Lamp": {} }] } ] })");
  // The child "Arm" has the name of one in the template and is merged with it, while "Twin"
  // matches none and is added. The paths under "set" reach into the result, including what came
  // from the template.
  SceneObject& post = Spawn(R"({ "base": "post", "Lamp": { "fuel": ["Oil", "Gas"] }, // comments are fine
    "children": [{ "name": "Arm", "scale": 2 }, { "base": "post", "name": "Twin" }],
    "set": { "Arm/Bulb/Lamp.fuel": 2, "Twin.active": false, "Twin.y": 3 } })");

  // A list of names combines their bits: Oil | Gas is 1 | 4 = 5, which has no name of its own.
  EXPECT_EQ(post.GetComponent<Lamp>()->fuel, Fuel(5));
  // The spawned object's own Lamp gives no color, so this is the template's, with the part after
  // the @ as its alpha.
  EXPECT_EQ(post.GetComponent<Lamp>()->color, Color::FromHex("#ffd166")->WithAlpha(0.5f));
  EXPECT_EQ(post.ChildCount(), 2);
  EXPECT_EQ(post.Find("Arm/Bulb")->GetComponent<Lamp>()->fuel, Fuel::Wax);
  // The Bulb sets no scale; the 2 is that of its parent, the Arm.
  EXPECT_EQ(post.Find("Arm/Bulb")->GetTransform().Scale(), Vec3(2.f));
  EXPECT_FALSE(post.Find("Twin")->IsActive());
  // Setting y leaves the template's x of 1 and the z of 0.
  EXPECT_EQ(post.Find("Twin")->GetTransform().LocalPosition(), Vec3(1.f, 3.f, 0.f));
}

TEST_F(ContentLoadingTest, ACopysInnerReferencesPointIntoTheCopy) {
  AddContent("templates/spare", R"({ "Lamp": { "other": "@spare" } })");
  // "Right" is found by name although it lies deeper, under "Arm"; ".." is the parent of the
  // object that holds the wick; and "@spare" means the template itself, not a copy of it.
  SceneObject& post = Spawn(R"({ "children": [
    { "name": "Left", "Lamp": { "other": "Right", "wicks": [{ "tip": ".." }], "onLit": { "call": "Right/Lamp.turn", "arg": 2 } } },
    { "name": "Arm", "children": [{ "name": "Right", "Lamp": { "other": "@spare" } }] } ] })");
  Lamp& left = post.Find("Left")->RequireComponent<Lamp>();
  Lamp& right = post.Find("Arm/Right")->RequireComponent<Lamp>();

  EXPECT_EQ(left.other, &right);
  EXPECT_EQ(left.wicks.at(0).tip, &post.GetTransform());
  EXPECT_EQ(&right.other->Object(), &Assets::Template("spare"));
  // The call written in content must outlast this, which clears listeners added by code. It is
  // written "turn" and still reaches the method registered as "Turn", with 2 as its argument.
  left.onLit.RemoveAllListeners();
  left.onLit.Invoke();
  EXPECT_EQ(right.turns, 2);
}

TEST_F(ContentLoadingTest, ObjectsOfOneSceneReferToOneAnotherAcrossItsFiles) {
  AddContent("scenes/Street", R"({ "children": [{ "each": "scenes/Street" }] })");
  // First refers to an object from another file of the folder, and neither file gives a name: the
  // objects are found by their file names.
  AddContent("scenes/Street/First", R"({ "Lamp": { "other": "Second" } })");
  AddContent("scenes/Street/Second", R"({ "Lamp": {} })");
  Scenes::Load("Street");
  RunFrames();
  ASSERT_TRUE(Scenes::FindObject("First"));
  EXPECT_EQ(Scenes::FindObject("First")->GetComponent<Lamp>()->other->Object().name, "Second");
}

TEST_F(ContentLoadingTest, AssetsAreSharedPolymorphicAndGrowTheirTables) {
  // One level written out and three that the count makes give four. The burn grows by adding
  // alone: 0.5, 0.75, 1.
  AddContent("design/plain", R"({ "type": "LampRow", "levels": [{ "length": 7 },
    { "count": 3, "first": { "length": 10, "burn": 0.5 }, "grow": { "length": { "add": 1, "mul": 1.5 }, "burn": { "add": 0.25 } } }] })");
  AddContent(
      "design/lamps",
      R"({ "rows": ["design/plain", null, { "type": "BrightLampRow", "base": "design/plain", "name": "Bright" }] })");

  // The file names no type, so the type asked for decides what is made.
  const auto table = Assets::Load<LampRow>("design/lamps");
  EXPECT_EQ(table->rows[0], Assets::Load<LampRow>("design/plain"));
  EXPECT_EQ(table->rows[1], nullptr);
  // An asset written inside another file is reached by that file's path, a # and its name.
  EXPECT_EQ(table->rows[2], Assets::Load<BrightLampRow>("design/lamps#Bright"));
  // The file's own type is LampRow, and an asset is not turned into a derived type that it does
  // not have.
  EXPECT_THROW(Assets::Load<BrightLampRow>("design/plain"), ContentError);

  // A file that a list takes in whole is the asset of that file, the one that naming it gives.
  AddContent("design/kinds/wax", R"({ "type": "LampRow", "levels": [{ "length": 2 }] })");
  AddContent("design/kinds/gas", R"({ "type": "BrightLampRow" })");
  AddContent("design/kinds/every", R"({ "type": "LampRow", "rows": ["design/kinds/wax"] })");
  AddContent("design/every", R"({ "type": "LampRow", "rows": [{ "each": "design/kinds" }] })");
  const auto every = Assets::Load<LampRow>("design/every");
  // The files come in by name: every, gas, wax. The checks below rely on that order.
  ASSERT_EQ(every->rows.size(), 3u);
  EXPECT_TRUE(std::dynamic_pointer_cast<BrightLampRow>(every->rows[1]));
  EXPECT_EQ(every->rows[2], Assets::Load<LampRow>("design/kinds/wax"));
  EXPECT_EQ(every->rows[0]->rows[0], every->rows[2]);

  // The argument's static type is LampRow, yet the copy must keep the derived type. Its levels
  // come from "design/plain", the base of Bright.
  const std::shared_ptr<LampRow> copy = Assets::Clone(*table->rows[2]);
  EXPECT_TRUE(std::dynamic_pointer_cast<BrightLampRow>(copy));
  ASSERT_EQ(copy->levels.size(), 4u);
  // The third grown level, two steps on from 10. Multiplying first would give 10 * 1.5 + 1 = 16
  // and then 25, so 27 shows that the adding comes before the multiplying.
  EXPECT_EQ(copy->levels[3].length, 27);
  EXPECT_EQ(copy->levels[3].burn, 1.f);
}

TEST_F(ContentLoadingTest, BadContentIsReportedWithItsFileAndPlace) {
  // Each message is a part of the whole error: the path down to the member, with list places
  // counted from zero, and the reason. The last two are both loops, one through "base" and one
  // through a child, and are told apart.
  const std::pair<const char*, const char*> cases[] = {
      {"{\n \"name\": }", "bad.json: parse error at line 2"},
      {R"({ "tag": "a", "tag": "b" })", R"(the key "tag" is written twice)"},
      {R"({ "children": [{}, { "Lamb": {} }] })", R"(bad.json: children[1].Lamb: unknown component)"},
      {R"({ "size": 3 })", "bad.json: size: an object has no such member"},
      {R"({ "Lamp": { "fule": 1 } })", R"(Lamp.fule: Lamp has no member "fule")"},
      {R"({ "Lamp": { "fuel": "Coal" } })", R"(Lamp.fuel: "Coal" is not one of: Oil Wax Gas)"},
      {R"({ "Lamp": { "color": "mauve" } })", R"(Lamp.color: "mauve" is neither)"},
      {R"({ "Lamp": { "wicks": [{ "length": 1.5 }] } })", "Lamp.wicks[0].length: expected a whole number"},
      {R"({ "Lamp": { "other": "Nobody" } })", R"(Lamp.other: there is no "Nobody")"},
      {R"({ "Lamp": { "other": "A" }, "children": [{ "name": "A" }] })", "which has no such Lamp"},
      {R"({ "Lamp": { "other": "@nothing" } })", "Lamp.other: templates/nothing.json: there is no such"},
      {R"({ "Lamp": { "row": "design/nothing" } })", "Lamp.row: design/nothing.json: there is no such"},
      {R"({ "Lamp": { "onLit": "Lamp.Explode" } })", R"(has no "Explode")"},
      {R"({ "set": { "X.angle": 1 }, "children": [{ "name": "A", "children": [{ "name": "X" }] },
                                                   { "name": "B", "children": [{ "name": "X" }] }] })",
       "could be bad/A/X or bad/B/X"},
      {R"({ "rect": { "anchor": "middle" } })", R"(rect.anchor: unknown anchor "middle")"},
      {R"({ "base": "bad" })", "base: the bases go round in a circle"},
      {R"({ "children": [{ "base": "bad" }] })", "the templates contain one another"},
  };
  for (const auto& [json, message] : cases) {
    // Each round writes over the same template, so a failed load must leave nothing behind that
    // the next one would get instead.
    AddContent("templates/bad", json);
    EXPECT_THAT([] { Assets::Template("bad"); }, ThrowsMessage<ContentError>(HasSubstr(message))) << json;
  }
}

}  // namespace
}  // namespace lf
