/*
 * Visits the stops of a run, such as the shop, the blessings, the shrine, the chests, the altar
 * and the fork, and checks what each gives, charges, saves and leaves behind. The fixture writes a
 * chapter from pattern strings, makes it current and starts a run, after which the tests act
 * through taps or by calling the station's controller directly. A pattern that waits very long is
 * put last when the run must outlive the station; without it the run goes on to the chapter's end,
 * where the chest tests look at what is saved. A second fixture breaks off visits at chosen
 * moments, by giving up or by a reload, and expects a quiet home and a sound next run.
 */
#include <gmock/gmock.h>

#include <set>

#include "economy/chests/ChestSystem.h"
#include "economy/currency/CurrencyManager.h"
#include "economy/passes/VIPFunctionManager.h"
#include "engine/app/Input.h"
#include "engine/assets/Assets.h"
#include "engine/scene/Scenes.h"
#include "engine/text/WorldText.h"
#include "persistence/LocalPrefs.h"
#include "progression/chapters/ChapterDifficultySetting.h"
#include "progression/chapters/ChapterManager.h"
#include "progression/chapters/MainChapter.h"
#include "progression/events/CarnivalChapter.h"
#include "progression/events/EventChapter.h"
#include "screens/run_and_progress/hud/UI_PauseMenu.h"
#include "screens/run_and_progress/stations/UI_ChooseDirectionItemList.h"
#include "stage/NodeStage.h"
#include "stage/StagePatternSelectNextNodeStage.h"
#include "stage/patterns/EventPatterns.h"
#include "stage/patterns/StationPatterns.h"
#include "stage/stations/BlessingDraw.h"
#include "stage/stations/ExtraBonusController.h"
#include "stage/stations/MeditationController.h"
#include "stage/stations/MonsterAltarController.h"
#include "stage/stations/PowerUpController.h"
#include "stage/stations/ShopController.h"
#include "support/EngineTest.h"
#include "support/RunTest.h"
#include "view/ViewController.h"
#include "view/kit/UIManager.h"

namespace lf {
namespace {

// The inner quotes belong to the JSON: this pattern is named by its address, while the others are
// written out as objects.
constexpr const char* kShop = R"("design/stations/shop")";
constexpr const char* kRow =
    R"({ "type": "StagePatternMeditation", "itemDataAddress": "MeditationItemDataGroup_All" })";
constexpr const char* kShrine =
    R"({ "type": "StagePatternExtraBonus", "itemDataAddress": "MeditationItemDataGroup_All" })";
constexpr const char* kTake =
    R"({ "type": "StagePatternMileStone", "chestSettingId": "Stone_S", "chooseItem": "Take" })";
// Confirming this one opens the chest on the spot, whereas the one above puts it among the chests
// brought home.
constexpr const char* kOpen =
    R"({ "type": "StagePatternMileStone", "chestSettingId": "Coin_S", "chooseItem": "InstantOpen", "isShowVictory": false })";
constexpr const char* kLongWait = R"({ "type": "StagePatternEmpty", "delayMargin": [600, 0] })";

class StationsTest : public RunTest {
 protected:
  void SetUp() override { Boot(3); }

  // Starts a run of a chapter with these nodes, of which "A" is the first.
  void PlayNodes(const std::string& nodes) {
    // Each call registers its chapter under a new address, "chapter1", "chapter2" and so on, so
    // that a test which plays several times never meets the nodes of its earlier run.
    const std::string address = Format("chapter{}", ++chapterCount);
    AddContent(address, Format(R"({{ "base": "design/areas/CH00", "id": "CH00_03", "difficultyId": "CH00_03",
                                     "enterStageId": "A", "stages": [{}] }})",
                               nodes));
    ChapterManager::Instance().SetChapter(std::shared_ptr<IMainChapterData>(Assets::Load<MainChapter>(address)));
    StartRun();
  }
  void Play(const std::vector<std::string>& patterns) {
    // All patterns go into one node that leads nowhere, so the last of them is also the end of the
    // chapter.
    PlayNodes(Format(R"({{ "id": "A", "stagePatterns": [{}] }})", Strings::Join(patterns, ",")));
  }

  void EnterShop(int coins) {
    Play({kShop, kLongWait});
    Controller().AddCoin(coins);
    ASSERT_TRUE(Reaches("GameShop"));
    // The page is up before the entry has ended, so both are awaited before a test starts to buy.
    ASSERT_TRUE(RunUntil([] { return Shop().isEnterEnd; }));
  }

  static ShopController& Shop() { return ShopController::Instance(); }
  static const ShopItemDataUsage& Offer(int slot) {
    // The slot is looked up at each call, so after a refill this gives the new ware. The cast is
    // unchecked and relies on the shop displaying wares of this type.
    return static_cast<ShopItemDataUsage&>(*Shop().currentDisplayData.at(slot));
  }
  static const Blessings& OwnedBlessings() { return MeditationController::Instance().ownedMeditationItem; }
  static auto AllBlessings() { return Assets::Load<MeditationItemDataGroup>("design/MeditationItemDataGroup_All"); }
  static float Sum(EffectType type) { return EffectManager::Instance().GetEffectSum(TheHero(), type); }
  static bool IsHeroBack() {
    // The hero must stand at exactly 1.8, so a hero who is still on the way back does not count,
    // even if already visible and able to move.
    return TheHero().IsCanMoving() && TheHero().BodyMeshRenderer().IsEnabled() &&
           TheHero().GetTransform().Position().y == 1.8f;
  }

  int chapterCount = 0;
};

TEST_F(StationsTest, AWareIsPaidForTakesEffectAndItsSlotIsRefilledAtAHigherPrice) {
  EnterShop(500);
  // Health is lowered so that the full health found after the exit has to come from the visit.
  TheHero().SetCurrentHp(5.f);
  // The effect and the price are copied now, because the slot holds another ware after the
  // purchase.
  const EffectInfo effect = Offer(1).GetLevelData().effects.front();
  const int price = Offer(1).GetLevelData().price;
  const float before = Sum(effect.type);
  Tap("Ware01");
  Tap("Ware01/Buy");
  // Asks for the same slot again right after the purchase. The coins and the count of owned wares
  // below show that this second request is neither charged nor granted.
  Shop().ClickBtnBuy(1);
  EXPECT_EQ(Controller().GetCurrentCoin(), 500 - price);
  EXPECT_GT(Sum(effect.type), before);
  EXPECT_EQ(Shop().ownedShopItem.size(), 1u);

  // Gives the sold slot time to be refilled. The markup then lies on that slot alone: the ware in
  // slot 0, which was not bought, still costs its listed price.
  RunSeconds(1.1f);
  EXPECT_FALSE(Shop().CheckItemIsSoldOut(1));
  EXPECT_GT(Shop().GetCalcedPrice(1, Offer(1)), Offer(1).GetLevelData().price);
  EXPECT_EQ(Shop().GetCalcedPrice(0, Offer(0)), Offer(0).GetLevelData().price);
  // A discount of more than the whole price ends at zero and not at a negative price, which would
  // pay the player for buying.
  Give(EffectType::ShopDiscountRatio, 150);
  EXPECT_EQ(Shop().GetCalcedPrice(0, Offer(0)), 0);

  Tap("Exit");
  EXPECT_TRUE(RunUntil([] { return !Shop().isInStationView && IsHeroBack(); }));
  EXPECT_EQ(TheHero().GetHpRatio(), 1.f);
}

// A ware of whole health or attack says the number that the hero's stat grows by, its ratios and rounding included.
TEST_F(StationsTest, AWareOfHealthOrAttackSaysWhatItGivesTheHero) {
  EnterShop(0);
  // With the hero's ratios left alone, a description that merely quoted the ware's constant could
  // pass. These two make the real gain depend on the hero.
  Give(EffectType::Hp_Ratio, 7);
  Give(EffectType::Atk_Ratio, 13);
  int checked = 0;
  for (const auto& group : Assets::Load<StagePatternShop>("design/stations/shop")->ItemGroupData) {
    for (const int level : {1, 2, 9}) {
      for (const auto& ware : group->GetDataUsage(level)) {
        const EffectInfo& effect = ware->GetLevelData().effects.front();
        const bool isHealth = effect.type == EffectType::Hp_Constant;
        if (!isHealth && effect.type != EffectType::Atk_Constant) continue;
        const auto stat = [isHealth] { return isHealth ? TheHero().GetHp() : static_cast<float>(TheHero().GetAtk()); };
        // The text is taken before the effects are added, since it speaks of the hero as he is
        // then. The effects pile up from ware to ware, so each gain is measured as a difference.
        const std::string says = ware->LocalizedDescriptionFor(TheHero());
        const float before = stat();
        EffectManager::Instance().AddRequestedEffects(TheHero(), ware->GetLevelData().effects);
        // Compares what follows the plus sign. If there were none, find() would return npos,
        // adding 1 would wrap to 0, and the whole text would be compared and fail.
        EXPECT_EQ(says.substr(says.find('+') + 1), Format("{}", RoundToInt(stat() - before)))
            << ware->GetID() << " of level " << level << " says " << says;
        ++checked;
      }
    }
  }
  // Guards against a loop that skips everything and so proves nothing. Six is one ware for each of
  // the two stats at each of the three levels.
  EXPECT_GE(checked, 6);
  Tap("Ware00");
  EXPECT_TRUE(Shows(Offer(0).LocalizedDescriptionFor(TheHero())));
}

TEST_F(StationsTest, TheCoinChestPaysOnlyForAWatchedAdvertisementAndOnlyOnce) {
  EnterShop(0);
  // Without coins the purchase is refused and nothing becomes owned.
  Shop().ClickBtnBuy(0);
  EXPECT_TRUE(Shop().ownedShopItem.empty());
  for (const char* answer : {"Skip", "Finish"}) {
    // In the second round this line also proves that the skipped advertisement of the first one
    // paid nothing.
    EXPECT_EQ(Controller().GetCurrentCoin(), 0);
    Tap("coin_chest_button");
    EXPECT_TRUE(Controller().isPause);
    TapStandIn(answer);
    ASSERT_TRUE(RunUntil([] { return !Controller().isPause; }));
  }
  EXPECT_EQ(Controller().GetCurrentCoin(), Shop().adChestCoin);
  // The chest has paid by now. Showing an advertisement would pause the run, so a run that is not
  // paused tells that this click started none.
  Shop().OnClickCoinChest();
  EXPECT_FALSE(Controller().isPause);
}

TEST_F(StationsTest, TheCoinChestExpires) {
  EnterShop(0);
  RunSeconds(ShopController::adChestDisapearTime);
  // As above, the missing pause is the sign that the late click was ignored.
  Shop().OnClickCoinChest();
  EXPECT_FALSE(Controller().isPause);
}

TEST_F(StationsTest, TheDrawLeavesOutWhatIsFullOrExcludedAndRepeatsNothing) {
  Play({kLongWait});
  EXPECT_EQ(DrawBlessings(*AllBlessings()).size(), 2u);
  Give(EffectType::OneMoreMeditationItem, 1);
  EXPECT_EQ(DrawBlessings(*AllBlessings()).size(), 3u);

  // Fills the effect of one blessing to its limit, so that the draw must leave it out.
  Give(EffectType::Defend, 100);
  std::set<std::string> ids;
  // Asking for 99 takes whatever can be drawn. That must be the whole group less two, the full one
  // and the one named as excluded, and the set of ids is as large as the draw only if nothing came
  // twice.
  const Blessings drawn = DrawBlessings(*AllBlessings(), 99, {"Sunburst"});
  for (const auto& blessing : drawn) ids.insert(blessing->GetID());
  EXPECT_EQ(ids.size(), drawn.size());
  EXPECT_EQ(std::ssize(ids), AllBlessings()->Count() - 2);
  EXPECT_FALSE(ids.contains("AcornShell") || ids.contains("Sunburst"));
  EXPECT_TRUE(ids.contains("Crossroads")) << "one of its two effects still has room";
}

TEST_F(StationsTest, EveryBlessingAndWareWorksInAFight) {
  Play({kLongWait});
  TakeBlessings(AllBlessings()->GetDataUsage(1), "Meditation");
  for (const auto& group : Assets::Load<StagePatternShop>("design/stations/shop")->ItemGroupData) {
    for (const auto& ware : group->GetDataUsage(1)) {
      EffectManager::Instance().AddRequestedEffects(TheHero(), ware->GetLevelData().effects);
    }
  }
  RunSeconds(1.5f);
  for (int i = 0; i < 12; ++i) {
    StageObject& dummy = PlaceDummy(0.f, 0.f);
    // Each dummy is hit once while healthy and once at 1 health, so that effects bound to a hit
    // and those bound to a kill both get their chance to run.
    TheHero().AttackStageObject(dummy);
    dummy.SetCurrentHp(1.f);
    TheHero().AttackStageObject(dummy);
    RunSeconds(0.2f);
  }
  // This one is never attacked by the test itself, so the health it loses shows that the fight
  // goes on working without those direct calls.
  const Ref<StageObject> bystander = &PlaceDummy(1.f, 1.8f);
  RunSeconds(2.f);
  EXPECT_LT(bystander->GetHpRatio(), 1.f);
}

TEST_F(StationsTest, ABlessingFromTheRowAndOneTakenDuringTheShrinesEntryAreKept) {
  VIPFunctionManager::Instance().isExtraBonus = true;
  Play({kRow, kShrine, kLongWait});
  // The longer time allowed covers the row of blessings, which the run has to pass before it comes
  // to the shrine.
  ASSERT_TRUE(RunUntil([] { return CurrentPage() == "MaditationEX"; }, 30.f));
  EXPECT_EQ(OwnedBlessings().size(), 1u);
  ExtraBonusController& shrine = ExtraBonusController::Instance();
  // A precondition: the choice must fall into the entry, or the test would not cover that case. Of
  // the two calls that follow one counts, which takes the owned blessings from 1 to 2.
  ASSERT_FALSE(shrine.isEnterEnd);
  shrine.ChooseFree();
  shrine.ChooseFree();
  EXPECT_EQ(OwnedBlessings().size(), 2u);
  EXPECT_TRUE(Reaches("PlayEmpty"));
  EXPECT_TRUE(RunUntil(IsHeroBack));
}

TEST_F(StationsTest, BuyingTheFeatureAtTheShrineLeavesOnlyTheFreeButtonThereAndAtTheNext) {
  Play({kShrine, kShrine, kLongWait});
  Tap("Unlock");
  Tap("BtnBuy");
  Tap("SystemDialog/Body/Panel/First");
  ASSERT_TRUE(Reaches("GetReward"));
  // The press is held while the reward page changes to its result, and the release comes after
  // that.
  Input::PostPointerButton(true);
  ASSERT_TRUE(Reaches("GetReward_Result"));
  Input::PostPointerButton(false);
  Tap("LeaveBtn");
  // The number is how many blessings are owned after each shrine. The second round shows that the
  // purchase still holds at a shrine entered later.
  for (const size_t taken : {1u, 2u}) {
    ASSERT_TRUE(RunUntil([] { return CurrentPage() == "MaditationEX" && Shows("Free"); }));
    Settle();
    EXPECT_FALSE(Shows("Dive on") || Shows("No more ads") || Shows("Receive"));
    Tap("RefreshNormal");
    EXPECT_EQ(OwnedBlessings().size(), taken);
    ASSERT_TRUE(Reaches("PlayEmpty"));
  }
}

TEST_F(StationsTest, OneChestIsOpenedOnceAndTheNextIsBroughtHome) {
  Play({kOpen, kTake});
  ASSERT_TRUE(Reaches("ChooseChest"));
  const auto& chests = ChestSystem::Instance().chestSystemStatus;
  MileStoneController::Instance().Confirm();
  RunSeconds(0.6f);
  // The second confirmation comes while the first is still being carried out. The single id
  // checked below tells that it opened no further chest.
  MileStoneController::Instance().Confirm();
  ASSERT_TRUE(Reaches("GetReward"));
  Input::PostPointerButton(true);
  ASSERT_TRUE(Reaches("GetReward_Result"));
  Input::PostPointerButton(false);
  Tap("LeaveBtn");
  EXPECT_EQ(chests.alreadyOpenedChestId.size(), 1u);

  ASSERT_TRUE(RunUntil([] { return Shows("Carry this chest home"); }));
  Tap("BtnConfirm");
  // The hero is gone once the run has been cleared away, so the chest is looked for among the
  // stacked ones after the end.
  ASSERT_TRUE(RunUntil([] { return !Controller().hero; }));
  EXPECT_EQ(chests.currentStackingChestId.front(), "Stone_S");
}

// The chest opened at the chapter's very end is written with the run's result, so that a kill after that write
// leaves the run done: its coins, the chapter's record and the chest's prizes together, and nothing of them after it.
TEST_F(StationsTest, AChestOpenedAtTheChaptersEndIsWrittenWithTheRunsResult) {
  Play({kOpen});
  Controller().AddCoin(40);
  ASSERT_TRUE(Reaches("ChooseChest"));
  CurrencyStatus& coins = *CurrencyManager::Instance().GetCurrency(CurrencyType::Coin);
  const auto kept = [&coins] {
    // The tuple holds copies and not references, so a result kept in a variable stays as it was at
    // that moment and can be compared with a later one.
    return std::tuple(coins.amount, ChapterManager::Instance().GetChapterRecord("CH00_03").passedStages,
                      ChestSystem::Instance().chestSystemStatus.alreadyOpenedChestId);
  };
  // The count is read before the confirmation, so the first write after it is the one that gets
  // examined. The record and the opened chest must both be in place by then, not after some later
  // write.
  const int writes = LocalPrefs::WriteCount();
  MileStoneController::Instance().Confirm();
  ASSERT_TRUE(RunUntil([writes] { return LocalPrefs::WriteCount() > writes; }));
  const auto firstWrite = kept();
  EXPECT_THAT(std::get<1>(firstWrite), testing::Contains("A"));
  EXPECT_EQ(std::get<2>(firstWrite).size(), 1u);

  ASSERT_TRUE(Reaches("GetReward"));
  Input::PostPointerButton(true);
  ASSERT_TRUE(Reaches("GetReward_Result"));
  Input::PostPointerButton(false);
  Tap("LeaveBtn");
  AwaitHome();
  // Nothing may be added between that first write and home: a chest paid or a run counted a second
  // time would show here.
  EXPECT_EQ(kept(), firstWrite);
}

// A clean quit while the chapter's goal waits for the player keeps the run as its end would: its coins and the
// chapter's record, with the chest opened or taken along as its pattern has it. The next start finds them all.
TEST_F(StationsTest, AQuitAtTheGoalKeepsTheRunsResultAndItsChest) {
  // Of the game that is running: a restart makes it anew.
  const auto stacked = [] {
    // The stack has four places, and a free one holds an empty id, so four less the free ones is
    // the number of chests.
    return 4 - std::ranges::count(ChestSystem::Instance().chestSystemStatus.currentStackingChestId, "");
  };
  const auto coins = [] { return CurrencyManager::Instance().GetCurrency(CurrencyType::Coin)->amount; };
  for (const bool isOpened : {true, false}) {
    Play({isOpened ? kOpen : kTake});
    Controller().AddCoin(40);
    ASSERT_TRUE(Reaches("ChooseChest"));
    // Read anew in each round, because the second one starts from what the first has saved. The
    // run's 40 coins are not among these yet.
    const int coinsBefore = coins();
    const auto stackedBefore = stacked();
    Restart();
    Boot();

    const std::string how = isOpened ? "opened" : "taken";
    EXPECT_THAT(ChapterManager::Instance().GetChapterRecord("CH00_03").passedStages, testing::Contains("A")) << how;
    // A chest that is opened takes no place in the stack, and one taken along fills exactly one.
    EXPECT_EQ(stacked(), stackedBefore + (isOpened ? 0 : 1)) << how;
    if (isOpened) {
      EXPECT_GT(coins(), coinsBefore + 40) << "the run's coins and the chest's";
    } else {
      // A chest that is brought home unopened pays nothing yet, so the sum is exact here, while
      // the opened one adds an amount of its own.
      EXPECT_EQ(coins(), coinsBefore + 40);
    }
  }
}

// Once the goal's chest has kept the run's result, giving the run up could only leave a record and a count that say
// it was won: the pause stays shut, a give-up asked for from a menu opened before is refused, and the run ends won.
TEST_F(StationsTest, ARunWhoseResultTheGoalsChestKeptIsNotGivenUp) {
  Play({kOpen});
  ASSERT_TRUE(Reaches("ChooseChest"));
  GamePlayController& run = Controller();
  const int writes = LocalPrefs::WriteCount();
  MileStoneController::Instance().Confirm();
  // The write tells that the result has been kept, and from there on the run must refuse to be
  // given up.
  ASSERT_TRUE(RunUntil([writes] { return LocalPrefs::WriteCount() > writes; }));

  EXPECT_TRUE(run.isLockPauseButton);
  run.ExitGamePlay();
  EXPECT_FALSE(run.isExiting || run.isFailed) << "the run goes on to its end, won";
  // Opens the menu directly, since the pause button is locked by now. This stands for a menu that
  // was already open when the result was kept.
  UI_PauseMenu::Open(UI_PauseMenu::kChapterTab);
  ASSERT_TRUE(RunUntil([] { return ViewController::Instance().IsOverPageLive(ViewPages::PauseMenu); }));
  UIManager::Instance().OnGamePlayExitButton();
  EXPECT_FALSE(run.isPause) << "its give-up resumes the run";
  ASSERT_TRUE(Reaches("GetReward"));
  Input::PostPointerButton(true);
  ASSERT_TRUE(Reaches("GetReward_Result"));
  Input::PostPointerButton(false);
  Tap("LeaveBtn");
  AwaitHome();
  EXPECT_TRUE(ChapterManager::Instance().IsChapterPassed("CH00_03"));
}

// The carnival's score goes to its board at the run's end. A clean quit at its goal stands for that end, also once the
// goal's chest is opened and has kept the rest of the result, as when the game closes over the chest's prizes.
TEST_F(StationsTest, AQuitAtTheCarnivalsGoalReportsItsScore) {
  AddContent("carnival", Format(R"({{ "base": "design/events/entries/2_Carnival", "enterStageId": "A",
                                      "stages": [{{ "id": "A", "stagePatterns": [{}] }}] }})",
                                kOpen));
  for (const bool isOpened : {false, true}) {
    ChapterManager::Instance().SetChapter(
        std::shared_ptr<IEventChapterData>(Assets::Load<CarnivalChapter>("carnival")));
    StartRun();
    ASSERT_TRUE(Reaches("ChooseChest"));
    if (isOpened) {
      MileStoneController::Instance().Confirm();
      ASSERT_TRUE(Reaches("GetReward"));
    }
    // Empties the list of recorded calls, so that the score found below was reported by the quit
    // and not by anything before it.
    TakeCalls();
    Restart();
    const std::string how = isOpened ? "opened" : "not opened";
    EXPECT_THAT(TakeCalls(), testing::Contains("gameService: score 0 on lantern_carnival")) << how;
    // Starts the game again after the restart, as the next round needs a running one.
    Boot(3);
  }
}

// An endless chapter has no end to reach: a chest opened at the last pattern of one of its nodes keeps no result, the
// walk goes on, and the run can still be given up.
TEST_F(StationsTest, AChestOpenedInAnEndlessChapterKeepsNoResult) {
  AddContent("endless", Format(R"({{ "base": "design/events/entries/6_Abyss", "isContinueAvailable": true,
                                     "appearStages": [{{ "stagePatterns": [{}] }}] }})",
                               kOpen));
  ChapterManager::Instance().SetChapter(
      std::shared_ptr<IEventChapterData>(Assets::Load<InfiniteStage_EventChapter>("endless")));
  StartRun();
  ASSERT_TRUE(Reaches("ChooseChest"));
  MileStoneController::Instance().Confirm();
  ASSERT_TRUE(Reaches("GetReward"));
  Input::PostPointerButton(true);
  ASSERT_TRUE(Reaches("GetReward_Result"));
  Input::PostPointerButton(false);
  Tap("LeaveBtn");
  ASSERT_TRUE(RunUntil([] {
    const auto& stage = ChapterManager::Instance().currentChapter->currentStage;
    // The pointer is tested before its id is read, since there may be no current stage at the
    // moment of asking. Reaching this node shows that the walk went on after the chest.
    return stage && stage->id == "S01";
  }));

  GamePlayController& run = Controller();
  // The opposite of the chapter with an end: the pause is not locked, and the request to give up
  // is accepted.
  EXPECT_FALSE(run.isLockPauseButton);
  run.ExitGamePlay();
  EXPECT_TRUE(run.isExiting);
  AwaitHome();
}

TEST_F(StationsTest, TheChosenRoadOfAForkIsTaken) {
  // The two ways to name a next node are mixed on purpose: B is a bare id and C an object with a
  // title. The title is a key, and the road is tapped below by the text shown for it.
  PlayNodes(Format(R"({{ "id": "A", "nextNodeInfos": ["B", {{ "stageId": "C", "title": "Road_Market" }}] }},
                      {{ "id": "B", "stagePatterns": [{0}] }}, {{ "id": "C", "stagePatterns": [{0}] }})",
                   kLongWait));
  ASSERT_TRUE(Reaches("ChooseDirection"));
  RunSeconds(0.3f);
  TapText("Market Road");
  Tap("Go");
  EXPECT_TRUE(RunUntil([] { return ChapterManager::Instance().currentChapter->currentStage->id == "C"; }));
}

TEST_F(StationsTest, TheMeditationMenuOffersMoreForAnAdvertisementAndGivesTheChosenOne) {
  Play({kLongWait});
  MeditationController& station = MeditationController::Instance();
  // The station is entered by hand and not by a pattern, so its blessings must be set before
  // Enter().
  station.itemData = AllBlessings();
  station.Enter();
  ASSERT_TRUE(Reaches("Meditation"));
  Tap("AdRefreshReward");
  TapStandIn("Finish");
  // Index 3 is the fourth offer, chosen after the advertisement has been watched. The last check
  // compares pointers, so the hero must own the very blessing that was on display.
  Tap("Blessing03");
  Tap("Exit");
  ASSERT_TRUE(RunUntil([&] { return !station.isInStation; }));
  EXPECT_EQ(OwnedBlessings().at(0), station.currentDisplayData.at(3));
}

TEST_F(StationsTest, TheAltarTakesAnAnswerOnlyOnceItIsInView) {
  Play({R"({ "type": "StagePatternMonsterAltar" })", kLongWait});
  MonsterAltarController& altar = MonsterAltarController::Instance();
  ASSERT_TRUE(RunUntil([&] { return altar.isInStation; }));
  // This answer comes before the page is in view and must be ignored. Were it taken, the station
  // could leave before the tap below finds its button.
  altar.ClickBtn(true);
  ASSERT_TRUE(Reaches("MonsterAltar"));
  Tap("Answer");
  EXPECT_TRUE(RunUntil([&] { return !altar.isInStationView && IsHeroBack(); }));
}

template <class Station>
bool IsAt() {
  // As a template it gives each station a plain function whose address fits into the table of
  // halts.
  return Station::Instance().isInStation;
}

// A station or a fork, and the answer that sets the most going.
struct Halt {
  const char* pattern;  // none for a fork
  bool (*hasBegun)();
  void (*answer)();
};

// The lambdas capture nothing, so they turn into function pointers and the table can be constant.
// The fork has no station of its own and is recognised by the name of the current page.
constexpr Halt kHalts[] = {
    {kShop, IsAt<ShopController>,
     [] {
       // Buys and leaves in the same breath, so that the purchase and the departure are under way
       // together when the visit is broken off.
       ShopController::Instance().ClickBtnBuy(0);
       ShopController::Instance().OnClickExitBtn();
     }},
    {kRow, IsAt<PowerUpController>, [] { PowerUpController::Instance().SetInStation(false); }},
    {kShrine, IsAt<ExtraBonusController>, [] { ExtraBonusController::Instance().ChooseFree(); }},
    {kTake, IsAt<MileStoneController>, [] { MileStoneController::Instance().Confirm(); }},
    {kOpen, IsAt<MileStoneController>, [] { MileStoneController::Instance().Confirm(); }},
    {nullptr, [] { return ViewController::Instance().currentViewPage->name == "ChooseDirection"; },
     [] {
       const auto roads = ViewController::Instance().GetInjectionInstance<UI_ChooseDirectionItemList>();
       // Takes the first road, which leads to node B.
       roads->patternSelectNextNodeStage->SetNextNodeStage(0);
     }},
};

class InterruptedVisitTest : public StationsTest {
 protected:
  // From this moment on a visit includes the answer. For example, 0.4 waits 0.4 seconds and gives
  // none, 2 answers and stops at once, and 2.9 answers after 2 seconds and runs on for 0.9.
  static constexpr float kAnswerMoment = 2.f;

  // Plays up to `moment` seconds into the visit.
  void VisitUntil(const Halt& halt, float moment) {
    if (halt.pattern) {
      Play({halt.pattern, kLongWait});
    } else {
      PlayNodes(Format(R"({{ "id": "A", "nextNodeInfos": ["B", "C"] }}, {{ "id": "B", "stagePatterns": [{0}] }},
                          {{ "id": "C", "stagePatterns": [{0}] }})",
                       kLongWait));
    }
    // The runs of this fixture follow one another in the same test, so wares or blessings left
    // over from a broken visit would be seen here.
    EXPECT_TRUE(Shop().ownedShopItem.empty() && OwnedBlessings().empty());
    // Pays for the purchase that the shop's answer makes; without coins it would be refused and
    // leave less to break off.
    Controller().AddCoin(500);
    ASSERT_TRUE(RunUntil(halt.hasBegun));
    RunSeconds(std::min(moment, kAnswerMoment));
    if (moment < kAnswerMoment) return;
    halt.answer();
    RunSeconds(moment - kAnswerMoment);
  }

  void ExpectQuietHome() {
    ASSERT_TRUE(Reaches("Welcome"));
    // Gives routines left over from the visit time to change the page or to bring a station back,
    // which the checks below would catch.
    RunSeconds(1.5f);
    EXPECT_EQ(CurrentPage(), "Welcome");
    for (const StageStation* station : Scenes::FindComponents<StageStation>()) {
      // Looks at every station found in the scenes and not just at the one visited.
      EXPECT_FALSE(station->isInStation || station->isInStationView || station->stationRoot->IsActive());
    }
    AwaitHome();
  }
};

TEST_F(InterruptedVisitTest, GivingUpAtAnyMomentLeavesHomeAndTheNextRunSound) {
  // Six halts at seven moments make 42 runs in one game, so each starts from what the one before
  // has left.
  for (const Halt& halt : kHalts) {
    // The arrival, the page coming in, the page up before the entry's end and after it, the answer, the departure.
    for (const float moment : {0.1f, 0.4f, 0.9f, 1.7f, kAnswerMoment, 2.2f, 2.9f}) {
      // The loop goes by reference, so subtracting the array gives the halt's index for the
      // message of a failure.
      SCOPED_TRACE(Format("halt {} at {} s", &halt - kHalts, moment));
      // A fatal failure inside the helper ends the helper alone. This wrapper ends the test too,
      // instead of letting it go on from a visit that never began.
      ASSERT_NO_FATAL_FAILURE(VisitUntil(halt, moment));
      Controller().ExitGamePlay();
      ASSERT_NO_FATAL_FAILURE(ExpectQuietHome());
    }
  }
}

TEST_F(InterruptedVisitTest, AReloadLeavesHomeAndTheNextRunSound) {
  for (const Halt& halt : kHalts) {
    SCOPED_TRACE(Format("halt {}", &halt - kHalts));
    // Stops a tenth of a second after the answer, while what it started is still going on, and
    // reloads the game instead of giving up.
    ASSERT_NO_FATAL_FAILURE(VisitUntil(halt, kAnswerMoment + 0.1f));
    Reload();
    Boot();
    ASSERT_NO_FATAL_FAILURE(ExpectQuietHome());
  }
}

// A pattern of another kind matches no branch and is passed over. The level matters, as wares and
// blessings are built for the difficulty of the chapter they stand in.
void CheckStation(const StagePatternBase& pattern, int difficultyLevel) {
  if (const auto* shop = dynamic_cast<const StagePatternShop*>(&pattern)) {
    for (const auto& group : shop->ItemGroupData) {
      for (const auto& ware : group->GetDataUsage(difficultyLevel)) EXPECT_GT(ware->GetLevelData().price, 0);
    }
  } else if (const auto* offer = dynamic_cast<const StagePatternBlessing*>(&pattern)) {
    // Ends this check alone when there is no group of blessings, before the loop would use it. The
    // other patterns are still looked at.
    ASSERT_TRUE(offer->ItemData());
    for (const auto& blessing : offer->ItemData()->GetDataUsage(difficultyLevel)) {
      EXPECT_FALSE(blessing->GetLevelData().effects.empty());
    }
  } else if (const auto* milestone = dynamic_cast<const StagePatternMileStone*>(&pattern)) {
    EXPECT_TRUE(ChestSetting::Instance().IsChestSettingExsit(milestone->chestSettingId));
    EXPECT_NE(milestone->chooseItem, MileStoneController::ChooseResult::None);
  }
}

TEST_F(StationsTest, EveryStationOfTheMainChaptersHasSomethingToOffer) {
  for (const auto& entry : ChapterManager::Instance().GetMainChapterGroup()) {
    const auto chapter = entry->GetChapterData();
    for (const auto& node : chapter->GetStageNodes()) {
      SCOPED_TRACE(node->id);
      for (const auto& pattern : node->stagePatterns)
        CheckStation(*pattern, chapter->DifficultyDetail().difficultyLevel);
    }
  }
}

TEST_F(StationsTest, TheShortStepsHealSpeakAndNoteTheirFinds) {
  Play({R"({ "type": "StagePatternRecover" })",
        R"({ "type": "StagePatternFoundOwnedChest", "chestSettingId": "Stone_M" })",
        R"({ "type": "StagePatternFoundRedeemeChest" })", R"({ "type": "StagePatternSpendEventPlayTime" })",
        R"({ "type": "StagePatternTimeConvert" })",
        R"({ "type": "StagePatternText", "text": "Stage\\nClear", "during": [0.1, 1, 0.1] })", kLongWait});
  // Done before the run reaches the first step, so the full health found later has to come from
  // the healing step.
  TheHero().SetCurrentHp(5.f);
  // The text is the last step before the long wait, so once it shows, the steps before it have had
  // their turn. In the raw string its break is an escaped backslash and an n, which JSON reads as
  // those two characters, and the step turns them into a real line break.
  ASSERT_TRUE(RunUntil([] { return Controller().whiteHintText->GetText() == "Stage\nClear"; }));
  EXPECT_EQ(TheHero().GetHpRatio(), 1.f);
  EXPECT_EQ(Controller().ownedChestIdInGameplay, "Stone_M");
  EXPECT_TRUE(Controller().isRedeemeEnable);
  EXPECT_FALSE(Controller().isAddedPlayTime) << "a main chapter has no plays to spend";
  // 75.5 seconds are 1 minute, 15 seconds and 500 thousandths, each padded with zeros.
  EXPECT_EQ(StagePatternTimeConvert::TimeText(75.5f), "<mspace=0.6em>01:15.500");
}

using MissingStationTest = EngineTest;

TEST_F(MissingStationTest, AskingForAStationThatTheSceneLacksIsReportedAndEndsTheCall) {
  EXPECT_EQ(ShopController::Existing(), nullptr) << "a caller that can do without hears nothing";
  // Both errors must be announced before the call. Instance() reports the missing station and then
  // throws, so its caller never gets a reference to nothing.
  ExpectError("[Singleton] Cannot find ShopController in the scene");
  ExpectError("Can not get Instance : [ShopController]");
  EXPECT_ANY_THROW(ShopController::Instance());
}

}  // namespace
}  // namespace lf
