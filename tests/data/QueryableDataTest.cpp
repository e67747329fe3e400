/*
 * Loads a small group of rows from JSON and checks the ways to look into it: by id, by position,
 * by type and by object. The typed lookups stay quiet about repeated ids, while the index operator
 * logs an error and gives nothing.
 */
#include <gmock/gmock.h>

#include "data/PlaceholderData.h"
#include "engine/assets/Assets.h"
#include "engine/reflect/Type.h"
#include "support/EngineTest.h"

namespace lf {
namespace {

// Virtual, so that a row reaching IQueryableData by a second virtual path still holds one such
// base.
class ISampleChapter : public virtual IQueryableData {};

class SampleRow : public QueryableData {
 public:
  std::string id;
  std::string GetID() const override { return id; }
  static void Describe(Type<SampleRow>& t) { t.Field("id", &SampleRow::id); }
};

class SampleChapterRow : public SampleRow, public ISampleChapter {};

const RegisterTypes<SampleRow, SampleChapterRow> registered;

class QueryableDataTest : public EngineTest {
 protected:
  std::shared_ptr<DataGroup> LoadSampleGroup() {
    // Slot 1 is empty and the id A stands in slots 0 and 3; the tests below count on these
    // positions.
    AddContent("design/samples", R"({"data": [
      {"type": "SampleRow", "id": "A"}, null, {"type": "SampleChapterRow", "id": "B"}, {"type": "SampleRow", "id": "A"}
    ]})");
    return Assets::Load<DataGroup>("design/samples");
  }
};

TEST_F(QueryableDataTest, LookUpsByIdSkipEmptySlotsAndOnlyTheStrictOneMindsRepeats) {
  const auto group = LoadSampleGroup();
  EXPECT_EQ(group->IndexOf(*group->QueryByID<ISampleChapter>("B")), 2);
  EXPECT_EQ(group->TryQueryByID<SampleRow>("A"), group->data[0]);
  EXPECT_FALSE(group->TryQueryByID<SampleRow>("b"));
  // B exists but is no MonsterData, and a wrong type throws.
  EXPECT_THROW(group->QueryByID<MonsterData>("B"), std::logic_error);
  EXPECT_FALSE(WasLogged("QueryableData"));

  ExpectError("QueryableData在查找id時");
  EXPECT_FALSE((*group)["A"]);
  EXPECT_FALSE((*group)["C"]);
  EXPECT_TRUE(group->DataHaveRepeatId());

  group->data.push_back(std::make_shared<DataGroup>());
  // B itself is unique and comes earlier, so the strict lookup must also examine the entries
  // behind a match.
  EXPECT_THROW((*group)["B"], std::logic_error);
}

TEST_F(QueryableDataTest, PositionsCountEmptySlots) {
  const auto group = LoadSampleGroup();
  EXPECT_EQ(group->Count(), 4);
  EXPECT_FALSE(group->GetDataAt<SampleRow>(1));
  EXPECT_THROW((*group)[4], std::out_of_range);
  EXPECT_THROW((*group)[-1], std::out_of_range);
  EXPECT_EQ(group->IndexOf(*group->data[3]), 3);
  // IndexOf goes by identity: a clone with the same id and content is not found.
  EXPECT_EQ(group->IndexOf(*Assets::Clone(*group->data[3])), -1);
  EXPECT_EQ(group->GetData<SampleRow>().size(), 3u);
  EXPECT_EQ(group->GetData<ISampleChapter>().size(), 1u);
}

}  // namespace
}  // namespace lf
