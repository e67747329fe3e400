/*
 * Tests how main chapters unlock, are recorded and are looked up, and how node graphs and override
 * chapters are built. Passing a chapter takes two steps: Complete marks a stage in the loaded
 * record, and the chapter counts as passed only after SaveRecordData, so a test can act between
 * the two. Restart and the destruction of the manager's object then show what comes from the
 * store. The graph and override tests use the small kForked chapter, which AddContent offers under
 * an address that Assets::Load reads.
 */
#include "progression/chapters/ChapterManager.h"

#include "engine/assets/Assets.h"
#include "progression/chapters/MainChapter.h"
#include "stage/NodeStage.h"
#include "stage/StagePatternBase.h"
#include "stage/environment/EnvironmentManager.h"
#include "support/SaveTest.h"

namespace lf {
namespace {

// A leads to B, which forks to the last node D directly or through C.
constexpr const char* kForked = R"({ "type": "MainChapter", "id": "Forked", "enterStageId": "A", "environmentId": "W01",
  "stages": [
    { "id": "A", "nextNodeInfos": ["B"], "stagePatterns": [
      { "type": "StagePatternEmpty", "name": "first" }, { "type": "StagePatternMonster" }, { "type": "StagePatternEmpty" } ] },
    { "id": "B", "nextNodeInfos": ["D", "C"] }, { "id": "C", "nextNodeInfos": ["D"] }, { "id": "D" } ] })";

class ChapterManagerTest : public SaveTest {
 protected:
  static ChapterManager& Chapters() { return ChapterManager::Instance(); }
  static std::string Frontier() { return Chapters().GetMinUnPassedMainChapter()->GetID(); }

  // Marks the first of the stages that pass the chapter and returns the chapter unsaved. front
  // needs that list to have an entry.
  static NormalChapterData& Complete(const std::string& id) {
    auto& chapter = dynamic_cast<NormalChapterData&>(*Chapters().GetMainChapter(id)->GetChapterData());
    chapter.SetStageIsPassedRecord(chapter.stageIdOfPassedChapter.front());
    return chapter;
  }
  // Counts from the first chapter on each call, so PassFirst(3) after PassFirst(1) leaves three
  // chapters passed and not four. count must not exceed the size of the group.
  static void PassFirst(int count) {
    for (int i = 0; i < count; ++i) Complete(Chapters().GetMainChapterGroup()[i]->GetID()).SaveRecordData();
  }

  // Makes one setting for stage A per index, in the order given, so a test can pass indices that
  // are unsorted, repeated or too high. The id serves as both the address and the id of the
  // chapter.
  std::shared_ptr<OverrideMainChapter> Override(const std::string& id, const std::vector<int>& indices) {
    std::string settings;
    for (const int index : indices) {
      settings += Format(
          R"({}{{ "stageId": "A", "patternIndex": {}, "pattern": {{ "type": "StagePatternEmpty", "name": "new" }} }})",
          settings.empty() ? "" : ",", index);
    }
    AddContent(
        id, Format(R"({{ "id": "{}", "templateChapter": "forked", "overridePatternSettings": [{}] }})", id, settings));
    return Assets::Load<OverrideMainChapter>(id);
  }
};

TEST_F(ChapterManagerTest, ChaptersUnlockInOrderAndStayPassedAfterARestart) {
  EXPECT_TRUE(Chapters().IsChapterUnlock("CH00_01"));
  EXPECT_FALSE(Chapters().IsChapterUnlock("CH00_02"));
  PassFirst(1);
  EXPECT_TRUE(Chapters().IsChapterUnlock("CH00_02"));
  EXPECT_FALSE(Chapters().GetTopPassedMainChapter());

  PassFirst(3);
  Restart();
  Chapters().Init();
  EXPECT_EQ(Chapters().currentProgressChapterId, "CH01_01");
  EXPECT_EQ(EnvironmentManager::Instance().CurrentEnvironmentID(), "W01");
  EXPECT_TRUE(Chapters().IsAllChapterPassInEnvironment(1));
  EXPECT_FALSE(Chapters().IsAllChapterPassInEnvironment(2));
  // In both checks of this test the easier chapter has the same position one area back: CH01_01
  // leads to CH00_01 here, and CH02_05 to CH01_05 below.
  EXPECT_EQ(Chapters().GetEasierChapterDifficultyId(), "CH00_01");
  EXPECT_FALSE(Chapters().IsShowFinalEventChapter());

  PassFirst(13);
  // The areas have 3, 5 and 5 chapters, so all 13 are passed now, and the frontier rests on the
  // last one instead of being null.
  EXPECT_EQ(Frontier(), "CH02_05");
  EXPECT_EQ(Chapters().GetEasierChapterDifficultyId(), "CH01_05");
  EXPECT_TRUE(Chapters().IsShowFinalEventChapter());

  Chapters().ResetMainChapterToCertainChapter("CH01_02");
  EXPECT_EQ(Frontier(), "CH01_02");
  EXPECT_FALSE(Chapters().IsChapterPassed("CH02_05"));
}

TEST_F(ChapterManagerTest, AskingBeforeTheChapterIsLeftDoesNotKeepItUnpassed) {
  NormalChapterData& chapter = Complete("CH00_01");
  // Asked on purpose between the mark and the save. If this answer were kept, the question after
  // the save would get it again.
  EXPECT_FALSE(Chapters().IsChapterPassed("CH00_01"));
  chapter.SaveRecordData();
  EXPECT_TRUE(Chapters().IsChapterPassed("CH00_01"));
}

TEST_F(ChapterManagerTest, ARecordLoadedBeforeAReloadDoesNotOverwriteAReplacedSave) {
  NormalChapterData& chapter = Complete("CH00_01");
  // Writes to the store past the loaded chapter, whose own record still holds the stage that
  // Complete marked.
  ChapterRecordData{"CH00_01", {"Downloaded"}}.Save();
  Destroy(&Chapters().Object());
  RunFrames();

  // The save comes after the manager's object is gone. If it wrote, the stage marked at the start
  // would replace Downloaded.
  chapter.SaveRecordData();
  EXPECT_EQ(Chapters().GetChapterRecord("CH00_01").passedStages, std::vector<std::string>{"Downloaded"});
}

TEST_F(ChapterManagerTest, PositionsAndIdsAgree) {
  const auto [position, count, last] = Chapters().GetMainChapterIndex("CH01_03");
  EXPECT_EQ(std::tuple(position, count, last), std::tuple(3, 5, "CH01_05"));
  // The hundreds are the area counted from 1 and the rest is the position: 203 is area 2, position
  // 3, so CH01_03. Below 100 there is no area, which gives Tutorial, and 912 has no chapter, which
  // gives a text made of its numbers.
  EXPECT_EQ(Chapters().GetChapterIDByAchievementLevelIndex(203), "CH01_03");
  EXPECT_EQ(Chapters().GetChapterIDByAchievementLevelIndex(99), "Tutorial");
  EXPECT_EQ(Chapters().GetChapterIDByAchievementLevelIndex(912), "8_12:CH08_12");
  EXPECT_EQ(Chapters().GetNextMainChapter(Chapters().GetMainChapter("CH00_03"))->GetID(), "CH01_01");

  // An unknown id logs an error and counts as not passed; it does not throw.
  ExpectError("Nowhere");
  EXPECT_FALSE(Chapters().IsChapterPassed("Nowhere"));
}

TEST_F(ChapterManagerTest, DepthsFollowTheLongestRoadAndTheLookAheadSeesForks) {
  AddContent("forked", kForked);
  const auto chapter = Assets::Load<MainChapter>("forked");
  chapter->currentStage = chapter->EnterStage();
  chapter->currentStageIndex = 0;
  // The longest road, A B C D, has four nodes, and the current index is 0. D therefore lies at
  // depth 3 counted from 0, although the direct road from B would give 2.
  EXPECT_EQ(chapter->GetCurrentAndMaxDepth(), std::pair(0, 4));
  EXPECT_EQ(chapter->FindNodeMaxDepthInChapter(*chapter->GetStageById("D")), 3);
  const auto& patterns = chapter->currentStage->stagePatterns;
  EXPECT_EQ(chapter->GetNextPatternRoadNodeType(*patterns[0]), RoadNodeType::Monster);
  // After the monster, A has only an empty pattern left, and B, its one next node, has no
  // patterns. The answer comes from the two roads that leave B.
  EXPECT_EQ(chapter->GetNextPatternRoadNodeType(*patterns[1]), RoadNodeType::Fork);
}

TEST_F(ChapterManagerTest, AnOverrideEditsItsOwnCopyAndRefusesGaps) {
  AddContent("forked", kForked);
  // Stage A has patterns 0 to 2. Index 0 replaces the first, and 3 and 4 extend the list to five;
  // 4 is given first, so the order of the settings must not matter.
  const auto entry = Override("longer", {4, 0, 3});
  const auto built = entry->GetChapterData();
  EXPECT_EQ(built, entry->GetChapterData());
  EXPECT_EQ(built->GetID(), "longer");
  EXPECT_EQ(built->environmentId, "W01");
  const auto patterns = built->GetStageNodes()[0]->stagePatterns;
  const auto designed = entry->templateChapter->stages[0]->stagePatterns;
  ASSERT_EQ(patterns.size(), 5u);
  EXPECT_EQ(patterns[0]->name, "new");
  // The list of patterns is copied but its entries are shared: an untouched pattern is the same
  // object as in the template.
  EXPECT_EQ(patterns[1], designed[1]);
  EXPECT_EQ(designed.size(), 3u);
  EXPECT_EQ(designed[0]->name, "first");

  // With three patterns, index 5 would leave 3 and 4 unfilled. The next line names one index
  // twice, which is refused as well.
  EXPECT_THROW(Override("gap", {5})->GetChapterData(), std::runtime_error);
  EXPECT_THROW(Override("twice", {1, 1})->GetChapterData(), std::runtime_error);
}

}  // namespace
}  // namespace lf
