/*
 * Plays small chapters written as JSON through real runs and checks how nodes, waves, time limits
 * and spawning behave. Play() boots the game, registers the chapter, makes it current and starts
 * the run, while WaveAfter() writes a wave whose monster appears after a given distance. The tests
 * then let time pass and read the chapter object they share with the chapter manager, along with
 * the state of the run's controller. The last tests go past the walk and work on the spawner and
 * the wave data directly.
 */
#include <algorithm>

#include "app/ApplicationController.h"
#include "engine/assets/Assets.h"
#include "progression/chapters/ChapterManager.h"
#include "progression/chapters/MainChapter.h"
#include "run/GamePlayController.h"
#include "run/objects/StageObject.h"
#include "run/objects/StageObjectTypeData.h"
#include "stage/NodeStage.h"
#include "stage/StagePatternMonster.h"
#include "stage/StageSpawnController.h"
#include "support/GameTest.h"

namespace lf {
namespace {

constexpr StageObjectEnum kMoth = StageObjectEnum::E000;
// The long delay keeps the node from ending during a test, and the empty pattern spawns nothing,
// so the objects on the field are those the test puts there itself.
constexpr const char* kIdleNode =
    R"({ "id": "A", "stagePatterns": [{ "type": "StagePatternEmpty", "delayMargin": [600, 0] }] })";

class StageTest : public GameTest {
 protected:
  static GamePlayController& Controller() { return GamePlayController::Instance(); }

  // Runs until the first node has been entered.
  void Play(const std::string& nodes) {
    Boot();
    // The nodes are pasted in as comma-separated JSON objects, and one of them must have the id
    // "A", where the chapter enters.
    AddContent("trial", R"({ "base": "design/areas/CH00", "id": "Trial", "difficultyId": "CH00_01", "enterStageId": "A",
      "stageIdOfPassedChapter": ["B"], "isContinueAvailable": false, "stages": [)" +
                            nodes + "] }");
    chapter = Assets::Load<MainChapter>("trial");
    ChapterManager::Instance().SetChapter(std::static_pointer_cast<IMainChapterData>(chapter));
    ApplicationController::Instance().StartGame();
    // The index is negative until the first node is entered, so waiting for zero keeps the tests
    // from reading a stage that is not there yet.
    ASSERT_TRUE(RunUntil([&] { return chapter->currentStageIndex >= 0; }));
  }

  // Nothing appears in it: its one monster is that far away.
  static std::string WaveAfter(int distance) {
    // The doubled braces come out of Format as single ones, and the bare pair takes the distance.
    // With 0 the monster comes at once. With 9000 it stays out of reach: even at the 20 units a
    // second of an empty field it would take 450 seconds.
    return Format(R"({{ "type": "StagePatternMonster", "name": "Wait", "stageData": {{ "type": "StagePatternData",
      "groupPositionDataList": [{{ "data": [[{}, 0, 0]] }}], "groupPositionTypeList": ["E000"] }} }})",
                  distance);
  }

  static std::vector<float> SpawnedXs() {
    std::vector<float> xs;
    for (const StageObject* object : StageObject::GetAllStageObject())
      xs.push_back(object->GetTransform().Position().x);
    return xs;
  }
  static std::vector<std::string> Saved() { return ChapterManager::Instance().GetChapterRecord("Trial").passedStages; }

  // The same object that the manager was given, not a copy, so its current stage and index can be
  // read while the run goes on.
  std::shared_ptr<MainChapter> chapter;
};

TEST_F(StageTest, TheWalkPlaysEachNodeAndSavesThemWhenTheRunEnds) {
  Play(R"({ "id": "A", "nextNodeInfos": ["B"], "stagePatterns": [)" + WaveAfter(0) +
       R"(] }, { "id": "B", "nameKey": "Guardian" })");
  ASSERT_TRUE(RunUntil([] { return !StageObject::IsAllStageObjectEmpty(); }));
  RunSeconds(0.3f);
  EXPECT_TRUE(chapter->isFighting);
  EXPECT_EQ(chapter->currentStage->id, "A") << "a living monster holds its wave";

  ASSERT_TRUE(RunUntil([&] { return chapter->currentStageIndex == 1; }));
  EXPECT_EQ(Controller().chapterInfo.at(0).first, "Trial/Wait");
  // Node A is already behind the run here, yet nothing is recorded: the passed nodes are written
  // when the run ends, not one by one.
  EXPECT_TRUE(Saved().empty());
  AwaitHome();
  EXPECT_EQ(Saved(), (std::vector<std::string>{"A", "B"}));
  EXPECT_TRUE(chapter->IsPassed());
}

TEST_F(StageTest, TheWavesOfANodeShareItsTimeLimitAndAFailedNodeIsNotRecorded) {
  Play(R"({ "id": "A", "fightingTime": 3, "stagePatterns": [)" + WaveAfter(9000) + "," + WaveAfter(9000) + "] }");
  RunSeconds(2.f);
  // Makes the first wave give way to the second. At 2.8 seconds the second wave is on and the run
  // still lives, and at 3.3 it has failed. A limit counted anew for the second wave would have
  // lasted until about 5 seconds.
  Controller().isSkipMonsterLevels = true;
  RunSeconds(0.8f);
  EXPECT_EQ(chapter->currentStage->currentPattern, chapter->currentStage->stagePatterns[1]);
  EXPECT_FALSE(Controller().isFailed);
  RunSeconds(0.5f);
  EXPECT_TRUE(Controller().isFailed);
  // The record is empty before the run ends as well, so the check below has a meaning only after
  // the log tells that the record was dealt with.
  ASSERT_TRUE(RunUntil([&] { return WasLogged("[Trial] chapterRecordData"); }));
  EXPECT_TRUE(Saved().empty());
}

// The current chapter can be another than the run's when a wave starts, one that has never been walked: the wave
// still keeps to its node's time limit.
TEST_F(StageTest, AWaveKeepsToItsNodesLimitWhateverChapterIsCurrent) {
  Play(R"({ "id": "A", "fightingTime": 3, "stagePatterns": [)" + WaveAfter(9000) + "," + WaveAfter(9000) + "] }");
  RunSeconds(1.f);
  ChapterManager& chapters = ChapterManager::Instance();
  chapters.SetChapter(chapters.GetMainChapterGroup().back());
  // The other chapter must have no current stage, or the test would not show that the wave takes
  // its limit from its own node and not from the current chapter.
  ASSERT_FALSE(chapters.currentChapter->currentStage);
  Controller().isSkipMonsterLevels = true;
  RunSeconds(1.8f);
  EXPECT_EQ(chapter->currentStage->currentPattern, chapter->currentStage->stagePatterns[1]);
  EXPECT_FALSE(Controller().isFailed);
  RunSeconds(0.5f);
  EXPECT_TRUE(Controller().isFailed);
}

TEST_F(StageTest, AHeldWaveStandsStillAndAnEmptyFieldIsCrossedAtDoubleSpeed) {
  StagePatternMonster::SetIsWaiting(true);
  Play(R"({ "id": "A", "stagePatterns": [)" + WaveAfter(9000) + "] }");
  // Set once before Play(), so that the wave is held from its start, and once more here, so that
  // the hold stands whatever the boot and the start of the run did to this static flag.
  StagePatternMonster::SetIsWaiting(true);
  const auto distanceInHalfASecond = [&] {
    const float before = Controller().currentGameDistance;
    RunSeconds(0.5f);
    return Controller().currentGameDistance - before;
  };
  EXPECT_EQ(distanceInHalfASecond(), 0.f);
  StagePatternMonster::SetIsWaiting(false);
  // An empty field is crossed at 20 units a second, 10 in half a second. The monster spawned next
  // halves that to 5.
  EXPECT_NEAR(distanceInHalfASecond(), 10.f, 0.5f);
  Controller().SpawnStageObject(kMoth, {2.f, -7.f, 0.f});
  EXPECT_NEAR(distanceInHalfASecond(), 5.f, 0.5f);
}

TEST_F(StageTest, AWaveWithBadDataIsReportedAndDoesNotHoldTheRun) {
  ExpectError("has no layout");
  Play(
      R"({ "id": "A", "stagePatterns": [{ "type": "StagePatternMonster", "stageData": { "type": "StagePatternData" } }] })");
  EXPECT_TRUE(RunUntil([&] { return WasLogged("Stage[A] is passed!!"); }));
}

TEST_F(StageTest, EntriesOfOneFrameTakeDifferentRailsAndDesignatedOnesAreMirrored) {
  Play(kIdleNode);
  StageSpawnRawData wave{std::vector(6, StageSpawnItemData{.monsterType = kMoth})};
  // The first entry has its place designated, at 0.5, and the other five leave theirs to the
  // spawner. With no distance between the six, they are all due in the single frame resumed below.
  wave.spawnList.front() = {0.f, true, 0.5f, kMoth};
  StageSpawnController spawner(Controller(), wave, Controller().currentGameDistance, 30, 3.f);
  ResumableTask(spawner.GetEnumerator(true)).Resume(kFrame);

  std::vector<float> xs = SpawnedXs();
  ASSERT_EQ(xs.size(), 6u);
  // The place 0.5 comes out at -1.05, which is -0.5 times 2.1: its sign is turned.
  EXPECT_NEAR(xs.front(), -1.05f, 1e-4f);
  // Which entry gets which rail is left open, so the five are sorted before they are compared with
  // the rails at -1.68, -0.84, 0, 0.84 and 1.68. The designated one stays out of the sort.
  std::sort(xs.begin() + 1, xs.end());
  for (int rail = 0; rail < 5; ++rail) EXPECT_NEAR(xs[rail + 1], -1.68f + 0.84f * rail, 1e-4f);
  StageSpawnController::Rails taken{true, true, true, true, true};
  EXPECT_EQ(StageSpawnController::ChooseRailIndex(taken), -1);

  const int weight = GamePlayController::GetStageObjectTypeData()->GetData(kMoth).unitCoinCount_Weight;
  // The promised 30 coins are shared out by weight, so the unit value times the weight of six
  // moths gives the whole sum back. With a weight of 1 the unit would be 5.
  EXPECT_FLOAT_EQ(StageSpawnController::GetCurrentCoinUnitValue() * 6 * weight, 30.f);
}

TEST_F(StageTest, AWaveWithoutWeightsPaysNothingAndMayNotPromiseCoins) {
  Boot();
  const StageSpawnRawData hearts{{{.monsterType = StageObjectEnum::R001}}};
  // The spawner is gone after this statement, but the unit values it worked out are static and can
  // still be read. With no weight to share by, they are zero, even for the skill power of 1 asked
  // for here. Promised coins throw instead, as the last check shows.
  StageSpawnController(Controller(), hearts, 0.f, 0, 1.f);
  EXPECT_EQ(StageSpawnController::GetCurrentCoinUnitValue(), 0.f);
  EXPECT_EQ(StageSpawnController::GetSkillPowerUnitValue(), 0.f);
  EXPECT_THROW(StageSpawnController(Controller(), hearts, 0.f, 5, 0.f), std::runtime_error);
}

TEST_F(StageTest, EachRoundOfARepeatedWaveStartsAfterTheInterval) {
  AddContent("wave", R"({ "repeatTime": 2, "repeatInterval": 10, "groupPositionTypeList": ["E000", "E001"],
    "groupPositionDataList": [{ "data": [[5, 0], [1, 1, 0.5]] }] })");
  // The interval of 10 is added to the first entry of each round, the first round included, which
  // makes 5 into 15. The second entry keeps its own distance of 1. The second number of an entry
  // picks its type from the list.
  EXPECT_EQ(Assets::Load<RepeatStagePatternData>("wave")->ToString(),
            "[ Stage Patterns ]\n[000] E000 = 15m\n[001] E001 = 1m\n[002] E000 = 15m\n[003] E001 = 1m\n");
}

}  // namespace
}  // namespace lf
