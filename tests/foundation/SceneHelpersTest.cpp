/*
 * Covers helpers that work on scene objects and described types: anchor presets, aligning, sprite
 * lists, reading members by reflection and cheat entries. The tests are independent, and each
 * builds what it needs. The scene tests run on the engine fixture, while the last two need only
 * plain objects.
 */
#include "engine/assets/Assets.h"
#include "engine/reflect/Type.h"
#include "engine/render/Sprite.h"
#include "engine/scene/RectTransform.h"
#include "foundation/CheatManager.h"
#include "foundation/Utility.h"
#include "foundation/helpers/BrindleAlignUtility.h"
#include "foundation/helpers/DesignValues.h"
#include "foundation/helpers/RectTransformExtensions.h"
#include "foundation/helpers/ReflectionUtility.h"
#include "support/EngineTest.h"

namespace lf {
namespace {

using SceneHelpersTest = EngineTest;

TEST_F(SceneHelpersTest, EveryAnchorPresetReadsBackButTheTwoWithoutAnchors) {
  using namespace RectTransformExtensions;
  RectTransform& rect = SceneObject::CreateWithRect("Box")->GetRect();
  for (const AnchorPresets preset : EnumValues<AnchorPresets>()) {
    // These anchors match no preset, so a preset that sets none, such as BottomStretch, reads back
    // as UnKnown. Position is reset too, because SetAnchor adds its offset: 1 + 5 = 6.
    rect.SetAnchors(Vec2(0.2f), Vec2(0.8f));
    rect.SetAnchoredPosition({1, 1});
    SetAnchor(rect, preset, 5, 0);
    EXPECT_EQ(GetAnchorPresets(rect), preset == AnchorPresets::BottomStretch ? AnchorPresets::UnKnown : preset);
    EXPECT_EQ(rect.AnchoredPosition(), Vec2(6, 1));
  }
  SetPivot(rect, PivotPresets::BottomCenter);
  // A value outside the presets leaves the pivot as the line before set it.
  SetPivot(rect, PivotPresets{9});
  EXPECT_EQ(rect.Pivot(), Vec2(0.5f, 0));
}

TEST_F(SceneHelpersTest, AlignsAndSpreadsAlongOneAxis) {
  using namespace BrindleAlignUtility;
  std::vector<Transform*> row;
  for (const Vec3& position : {Vec3(4, 1, 0), Vec3(0, 3, 1), Vec3(12, 2, 2), Vec3(0, 2, 3)}) {
    row.emplace_back(&SceneObject::Create("Item")->GetTransform())->SetPosition(position);
  }
  // Average keeps the outermost two, 0 and 12, and spreads the four at steps of 12 / 3 = 4. The
  // two items at 0 keep their order in the list, so the second stays and the fourth goes to 4.
  SetHorizontalAlign(row, AlignHorizontal::Average);
  SetVerticalAlign(row, AlignVertical::Top);
  const Vec3 expected[] = {{8, 3, 0}, {0, 3, 1}, {12, 3, 2}, {4, 3, 3}};
  for (size_t i = 0; i < row.size(); ++i) EXPECT_TRUE(Approximately(row[i]->Position(), expected[i])) << i;

  // A single item has no gaps to share, so spreading it throws, while an empty list is accepted
  // for a plain alignment.
  EXPECT_THROW(SetVerticalAlign({row[0]}, AlignVertical::Average), std::invalid_argument);
  EXPECT_NO_THROW(SetHorizontalAlign({}, AlignHorizontal::Left));
}

TEST_F(SceneHelpersTest, ASpriteListGivesNothingOutsideItself) {
  EXPECT_EQ(SpriteList().GetRandom(), nullptr);
  AddContent("design/coins", R"({ "spriteList": ["currency/Coin"] })");
  const auto list = Assets::Load<SpriteList>("design/coins");
  EXPECT_NE(list->GetRandom(), nullptr);
  // With one sprite only index 0 is valid; both neighbours give null and do not throw.
  EXPECT_EQ(list->Get(-1), nullptr);
  EXPECT_EQ(list->Get(1), nullptr);
}

struct MarkedRecord {
  int level = 7;
  std::string note;

  static void Describe(Type<MarkedRecord>& t) {
    // Stored marks level while Field leaves note unmarked, which is what the filter below tells
    // apart.
    t.Field("note", &MarkedRecord::note).Stored("level", &MarkedRecord::level);
  }
};

TEST(ReflectionUtility, ReadsAMemberOnlyAsItsOwnType) {
  const MarkedRecord record;
  const AnyObject object = AnyObject::Of(record);
  // The lookup succeeds with a prefix before the type's name, and an unknown name gives null.
  EXPECT_EQ(Utility::GetType("Game.MarkedRecord"), object.type);
  EXPECT_EQ(Utility::GetType("Game.Nothing"), nullptr);

  const auto stored = ReflectionUtility::FilterWithAttribute(object.type->members, &Member::isStored);
  ASSERT_EQ(stored.size(), 1u);
  EXPECT_EQ(ReflectionUtility::GetValue<int>(*stored[0], object), 7);
  // An int is not converted to float on reading; the type asked for has to match exactly.
  EXPECT_THROW(ReflectionUtility::GetValue<float>(*stored[0], object), std::logic_error);
}

TEST(CheatKeyGroup, ChainedEntriesKeepTheirOrder) {
  CheatKeyGroup group("Hero");
  // RegCheat must return the group itself, or the later entries would be added to a copy. An entry
  // without a key keeps its place among the others.
  group.RegCheat('E', "a", {}).RegCheat(std::nullopt, "b", {}).RegCheat('X', "c", {});
  std::string descriptions;
  for (const CheatKeyGroup::ActionStruct& entry : group) descriptions += entry.description;
  EXPECT_EQ(descriptions, "abc");
}

}  // namespace
}  // namespace lf
