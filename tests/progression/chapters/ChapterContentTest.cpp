/*
 * Walks the design data of the main chapters and the events and checks that it can be played. Both
 * content tests take the same path, from the entries of ChapterManager through CheckChapter to
 * CheckRoads for the graph of nodes and CheckWave for monster waves; events first go through
 * CheckEventRun, which makes an instance as a run does. The last test compares two JSON tables as
 * lines of text. The helpers return void, so a failed ASSERT leaves only that helper and its
 * caller goes on with the next item.
 */
#include <set>
#include <sstream>

#include "engine/app/EngineOptions.h"
#include "engine/assets/Assets.h"
#include "engine/core/Files.h"
#include "engine/text/Localization.h"
#include "progression/chapters/ChapterDifficultySetting.h"
#include "progression/chapters/ChapterManager.h"
#include "progression/chapters/NormalChapterData.h"
#include "progression/events/CarnivalChapter.h"
#include "progression/events/Tower_EventChapter.h"
#include "run/objects/StageObjectTypeData.h"
#include "stage/NodeStage.h"
#include "stage/StagePatternMonster.h"
#include "stage/StageSpawnData.h"
#include "stage/environment/EnvironmentSet.h"
#include "stage/patterns/EventPatterns.h"
#include "support/SaveTest.h"

namespace lf {
namespace {

class ChapterContentTest : public SaveTest {};

void CheckWave(const StagePatternMonster& wave) {
  const auto* data = dynamic_cast<const StagePatternData*>(wave.stageData.get());
  ASSERT_TRUE(data);
  const auto kinds = Assets::Load<StageObjectTypeData>("design/StageObjectTypeData");
  for (const auto& layout : data->groupPositionDataList) {
    int coinWeight = 0;
    for (const auto& place : layout->data) {
      // A place names its monster by an index into groupPositionTypeList. This has to be an
      // ASSERT, as the next line reads the list at that index without a check.
      ASSERT_LT(place.groupIndex, std::ssize(data->groupPositionTypeList));
      const StageObjectEnum kind = data->groupPositionTypeList[place.groupIndex].monsterType;
      EXPECT_TRUE(kinds->GetData(kind).objectTemplate) << EnumName(kind);
      EXPECT_NE(kind, StageObjectEnum::Item_Coin);
      EXPECT_LE(std::abs(place.x), 1.f);
      coinWeight += kinds->GetData(kind).unitCoinCount_Weight;
    }
    // The weights are summed for each layout by itself, as one layout with carriers does not help
    // another. Weights of 0 and 2 pass with a giveCoinRatio of 0.5; weights of 0 and 0 pass only
    // with a ratio of 0.
    EXPECT_TRUE(coinWeight > 0 || wave.giveCoinRatio == 0.f) << "nothing carries its coins";
  }
}

// Follows each road depth first. path and isPassed are copies, so a branch knows only the nodes
// behind it: two roads may meet again at one node, and a pass on one road does not count for its
// sibling. reached is shared by reference and gathers the ids of all roads.
void CheckRoads(const NormalChapterData& chapter, const std::string& id, std::set<std::string> path, bool isPassed,
                std::set<std::string>& reached) {
  const auto node = chapter.GetStageById(id);
  ASSERT_TRUE(node) << "no node " << id;
  // insert gives false for an id that is already on this road. The ASSERT then returns, which is
  // also what ends the recursion when the graph has a cycle.
  ASSERT_TRUE(path.insert(id).second) << "a cycle through " << id;
  reached.insert(id);
  // Once set, isPassed stays set for the rest of the road, so the passing stage may come before
  // the last node.
  for (const std::string& passing : chapter.stageIdOfPassedChapter) isPassed = isPassed || passing == id;
  EXPECT_TRUE(isPassed || !node->nextNodeInfos.empty()) << "the road that ends at " << id << " passes nothing";
  for (const auto& next : node->nextNodeInfos) CheckRoads(chapter, next.stageId, path, isPassed, reached);
}

void CheckChapter(const NormalChapterData& chapter) {
  EXPECT_GT(chapter.DifficultyDetail().hpBase, 0.f);
  Assets::Load<EnvironmentSetGroup>("design/EnvironmentSetGroup")->GetEnvironmentSet(chapter.environmentId);
  std::set<std::string> reached;
  CheckRoads(chapter, chapter.enterStageId, {}, false, reached);
  // reached holds distinct ids and stages counts nodes. With five nodes of which two share an id,
  // reached has four entries at most, and the sizes differ just as they do for a node that no road
  // leads to.
  EXPECT_EQ(reached.size(), chapter.stages.size()) << "a node is out of reach, or two share an id";

  for (const auto& node : chapter.stages) {
    // Holds both ways: a node without a key shows no name, and a node with a key must have a text
    // for it.
    EXPECT_EQ(node->nameKey.empty(), node->LocalizedName().empty()) << node->id;
    for (const auto& pattern : node->stagePatterns) {
      SCOPED_TRACE(node->id + "/" + pattern->name);
      EXPECT_TRUE(pattern->IsDataValid());
      if (const auto* wave = dynamic_cast<const StagePatternMonster*>(pattern.get())) CheckWave(*wave);
    }
  }
}

TEST_F(ChapterContentTest, EveryMainChapterIsSoundAndFollowsTheOneBefore) {
  const ChapterManager& chapters = ChapterManager::Instance();
  // A lower bound, so that chapters can be added, while an empty or shortened list cannot pass by
  // giving the loop nothing to check.
  ASSERT_GE(chapters.GetMainChapterGroup().size(), 13u);
  std::string previous;
  std::set<std::string> headings;
  for (const auto& entry : chapters.GetMainChapterGroup()) {
    SCOPED_TRACE(entry->GetID());
    const int group = entry->GetChapterEnvironmentGroupId();
    const int position = chapters.GetMainChapterIndex(entry->GetID()).position;
    // The group counts from 1 and the id is built from an area that counts from 0, hence the minus
    // one.
    EXPECT_EQ(entry->GetID(), ChapterManager::GetMainChapterIDByIntInt(group - 1, position));
    // exchange returns the id of the entry before and stores this one in the same step. For the
    // first entry it returns an empty string, so that entry must name no previous chapter.
    EXPECT_EQ(entry->GetFacotryPreviousChapterId(), std::exchange(previous, entry->GetID()));
    EXPECT_NE(entry->GetLocalizedName(), "");
    headings.insert(entry->GetLocalizedIndexText());
    // The set grows only on a new heading. Its size follows the group only if groups come as 1, 2,
    // 3 without a gap and all entries of a group share one heading.
    EXPECT_EQ(std::ssize(headings), group) << "each area has one heading of its own";
    CheckChapter(dynamic_cast<NormalChapterData&>(*entry->GetChapterData()));
  }
}

bool SpendsAPlay(const NodeStage& node) { return !node.GetData<StagePatternSpendEventPlayTime>().empty(); }

// One run of the entry, as it would be drawn now.
void CheckEventRun(IEventChapterData& entry) {
  const auto chapter = std::dynamic_pointer_cast<NormalChapterData>(entry.GetChapterData()->CreateInstance());
  chapter->ChangeDifficultyId(chapter->GetDifficultyId());
  EXPECT_NE(chapter->GetLocalizedName(), "");
  // An endless chapter is checked by its appearStages and not by roads, so it returns before
  // CheckChapter. Each of its nodes needs at least one monster wave and must not spend a play.
  if (const auto* endless = dynamic_cast<InfiniteStage_EventChapter*>(chapter.get())) {
    for (const auto& node : endless->appearStages) {
      const auto waves = node->GetData<StagePatternMonster>();
      EXPECT_FALSE(waves.empty() || SpendsAPlay(*node));
      for (const auto& wave : waves) CheckWave(*wave);
    }
    return;
  }
  // Comes before the check, so that CheckChapter sees the nodes as they stand once the chapter is
  // entered.
  chapter->OnEnterChapter();
  CheckChapter(*chapter);
  // The two sides must agree: the first node spends a play exactly when the event limits its
  // plays.
  EXPECT_EQ(SpendsAPlay(*chapter->EnterStage()), entry.GetPlayTimeLimit() != EventPlayTimeLimit::Infinite);
}

TEST_F(ChapterContentTest, EveryEventIsSoundAtEveryLevelAndInEveryDraw) {
  constexpr int kDraws = 30;
  ASSERT_GE(ChapterManager::Instance().GetEventChapterGroup().size(), 8u);
  for (const auto& entry : ChapterManager::Instance().GetEventChapterGroup()) {
    SCOPED_TRACE(entry->GetID());
    EXPECT_FALSE(dynamic_cast<ScheduledEvent&>(*entry).IsDateDataListError());
    auto* tower = dynamic_cast<Tower_EventChapter*>(entry.get());
    // The bound is included. A tower is checked at each level from 0 to MaxIndex, and another
    // event is drawn 31 times, for rounds 0 to 30.
    for (int round = 0; round <= (tower ? tower->MaxIndex() : kDraws); ++round) {
      if (tower) tower->SetCurrentLevelIndex(round);
      CheckEventRun(*entry);
      // Leaves after the first run and before the checks below, so this entry needs no picture or
      // texts.
      if (entry->GetID() == "CharacterDemo") break;
      EXPECT_TRUE(entry->GetEventPicture());
      EXPECT_TRUE(Localization::HasTerm(entry->GetEventPictureLocalizeTerm()));
      EXPECT_TRUE(Localization::HasTerm(entry->GetInfoDescriptionTerm()));
    }
  }
}

// The journeys that must fall in the tutorial play on a copy of the difficulty table, whose first dive is fiercer. Any
// other row that differs would have them play another game than the players'.
TEST_F(ChapterContentTest, TheJourneysFierceTableDiffersFromTheGamesInTheFirstDiveOnly) {
  // Keeps the lines of a table except comment lines and the row of CH00_01. The row is found line
  // by line, so each row has to stay on one line with its id written in just this form.
  const auto rows = [](const std::string& address) {
    std::vector<std::string> kept;
    std::istringstream text(Files::Read(SourceFolder() + "/" + address).value_or(""));
    for (std::string line; std::getline(text, line);) {
      if (!line.starts_with("//") && line.find(R"("id": "CH00_01")") == std::string::npos) kept.push_back(line);
    }
    return kept;
  };
  const std::vector<std::string> game = rows("content/design/ChapterDifficultySetting.json");
  // A file that cannot be read gives no rows, and two empty lists would be equal. This keeps the
  // comparison below from passing on nothing.
  EXPECT_GT(game.size(), 20u);
  EXPECT_EQ(rows("tests/journeys/fierce/design/ChapterDifficultySetting.json"), game);
}

}  // namespace
}  // namespace lf
