/*
 * Tests named links from a component to objects below it, looked up by key and cached. An entry
 * given as a bare path takes the last name as its key, and a pair gives key and path. Results
 * depend on the order of lookups, since misses are remembered too.
 */
#include "foundation/ReferenceLinker.h"

#include "engine/scene/RectTransform.h"
#include "support/EngineTest.h"

namespace lf {
namespace {

class ReferenceLinkerTest : public EngineTest {
 protected:
  long ErrorCount() const { return std::ranges::count_if(log, &LogLine::IsError); }

  SceneObject& card = Spawn(R"({ "name": "Card", "ReferenceLinker": ["Price/Text", ["Self", "."]],
                                 "children": [{ "name": "Price", "children": [{ "name": "Text" }] }] })");
  ReferenceLinker& linker = card.RequireComponent<ReferenceLinker>();
};

TEST_F(ReferenceLinkerTest, LinksOfACopyLeadIntoThatCopy) {
  EXPECT_EQ(linker["Text"], card.Find("Price/Text"));
  EXPECT_EQ(linker.Get<ReferenceLinker>("Self"), &linker);
  ReferenceLinker* copy = Instantiate(linker);
  EXPECT_EQ(copy->Get("Text"), copy->Object().Find("Price/Text"));
}

TEST_F(ReferenceLinkerTest, AMissingKeyIsReportedOnceAndStaysMissing) {
  ExpectError("Can not get GameObject with key(Icon) in [Card].");
  EXPECT_EQ(linker.Get<Transform>("Icon"), nullptr);
  // The entry is added after the failed lookup: Has sees it, but Require still meets the
  // remembered miss and throws, without a second error in the log.
  ReferenceLinker::ArrayDictionary::Set(linker.data, "Icon", &card);
  EXPECT_TRUE(linker.Has("Icon"));
  EXPECT_THROW(linker.Require("Icon"), std::runtime_error);
  EXPECT_EQ(ErrorCount(), 1);

  EXPECT_TRUE(ReferenceLinker::ArrayDictionary::Remove(linker.data, "Icon"));
  EXPECT_FALSE(linker.Has("Icon"));
}

TEST_F(ReferenceLinkerTest, TheCacheRemembersOneComponentForEachKey) {
  ExpectError("Can not get Component with key(Text) in [Card].");
  // Two lookups without the cache log two errors; of the two with it only the first logs, which
  // makes three.
  for (const bool useCache : {false, false, true, true}) {
    linker.useCache = useCache;
    EXPECT_EQ(linker.Get<RectTransform>("Text"), nullptr);
  }
  EXPECT_EQ(ErrorCount(), 3);

  EXPECT_NE(linker.Get<Transform>("Self"), nullptr);
  // The cache now holds the Transform for this key, so asking for another type gives null although
  // the card has that component.
  EXPECT_EQ(linker.Get<ReferenceLinker>("Self"), nullptr);
}

}  // namespace
}  // namespace lf
