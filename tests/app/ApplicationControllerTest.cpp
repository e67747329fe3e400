#include "app/ApplicationController.h"

#include <gmock/gmock.h>

#include <functional>
#include <map>
#include <optional>

#include "app/SettingManager.h"
#include "app/audio/AudioDefine.h"
#include "app/splash/LoadingManager.h"
#include "app/splash/OpeningAnimation.h"
#include "app/tutorial/TutorialManager.h"
#include "devtools/ProgressShortcuts.h"
#include "economy/chests/ChestSystem.h"
#include "economy/chests/CrownCollectSystem.h"
#include "economy/coupons/CouponSystem.h"
#include "economy/currency/CurrencyManager.h"
#include "economy/mail/MailSystem.h"
#include "economy/passes/SevenDayPrizeSystem_v2.h"
#include "engine/app/Settings.h"
#include "engine/audio/Mixer.h"
#include "engine/core/Clock.h"
#include "engine/core/Time.h"
#include "persistence/GameDataManager.h"
#include "persistence/PrefsMapper.h"
#include "persistence/PrefsProvider.h"
#include "progression/achievements/Achievement.h"
#include "progression/achievements/AchievementSystem.h"
#include "progression/chapters/ChapterManager.h"
#include "progression/generator/GeneratorSystem.h"
#include "progression/road/ChapterPrizeSystem.h"
#include "progression/road/HeroRoadSystem.h"
#include "progression/stones/StoneSystem.h"
#include "services/ServiceAPI.h"
#include "services/ads/AdFactory.h"
#include "support/GameTest.h"
#include "view/ViewController.h"

namespace lf {
namespace {

using testing::Contains;
using testing::HasSubstr;

using ApplicationControllerTest = GameTest;

bool IsPlaying(SoundId music) { return !Mixer::Get().Playing(music).empty(); }

void ShowPage(const char* page) { ViewController::FullPageChanger().SetPage(page).Show(); }

int MissionProgress(const std::string& line) {
  for (const auto& achievement : AchievementSystem::Instance().GetAchievements()) {
    if (achievement->Id == line) return achievement->progressValue;
  }
  return -1;
}

size_t LiveComponents() { return Scenes::FindComponents<Component>(Search::IncludeInactive).size(); }

TEST_F(ApplicationControllerTest, NewPlayerSeesTheStoryOutAndArrivesHomeWithMusic) {
  Scenes::Load("Splash");
  RunSeconds(20.f);
  EXPECT_TRUE(IsPlaying(AudioDefine::Events::BGM_Music_StoryOpening));
  EXPECT_FALSE(IsPlaying(AudioDefine::Events::BGM_Music_Main));

  TutorialManager::Instance()._activeTutorial = false;
  ASSERT_TRUE(Reaches("EmptyWelcome"));
  RunSeconds(3.f);
  EXPECT_FALSE(Scenes::FindComponent<OpeningAnimation>());
  EXPECT_FALSE(IsPlaying(AudioDefine::Events::BGM_Music_StoryOpening));
  EXPECT_TRUE(IsPlaying(AudioDefine::Events::BGM_Music_Main));
  EXPECT_THAT(TakeCalls(), testing::IsSupersetOf({HasSubstr("22222"), HasSubstr("77777")}));
}

// A manager whose start throws keeps its defaults for this game, and says so; the game still comes home, and the
// next start finds the player as before. The first ones start before any other, the later ones read records and
// outside data; several keep records of other kinds than their own (the stones, the missions, the seven-day prize),
// which must stay as they were too. The characters, the holdings and the chapters are used by the managers after them
// as they start: these start again as for a new player. What a manager without its data leads others to report comes
// with the case.
TEST_F(ApplicationControllerTest, AManagerThatCannotStartLeavesTheWayHomeOpen) {
  Boot(2);
  CurrencyManager::Instance().AddCurrency(CurrencyType::Coin, 500, "test");
  const int coins = CurrencyManager::Instance().GetCurrency(CurrencyType::Coin)->amount;
  TutorialManager::Instance().FinishedTutorialIdList.push_back("a tutorial done");
  PrefsMapper::Save(TutorialManager::Instance());
  StoneStatus stone = PrefsMapper::Load<StoneStatus>("S01");
  stone.currentLevel = 3;
  PrefsMapper::Save(stone);
  StoneInstallSlotData slots;
  slots.currentInstalledStonesJson = R"(["S01"])";
  PrefsMapper::Save(slots);
  SevenDayPrizeSystem_v2::Instance().StartSystem();
  const DateTime cycleStart = SevenDayPrizeSystem_v2::Instance().CycleStartDate();
  // What the game may do next with what a manager holds, which must not reach the save when it could not start.
  const auto installAStone = [] { StoneSystem::Instance().runtimeStoneInstallSlotData.SaveSlotStatus(); };
  const auto earnAnything = [] {
    for (const CurrencyStatus& holding : CurrencyManager::Instance().GetAllCurrency()) PrefsMapper::Save(holding);
  };
  // The day's prize, taken again by a calendar that does not know it was taken, would be kept.
  const auto claimTheDayAndEndTheWeek = [] {
    SevenDayPrizeSystem_v2& calendar = SevenDayPrizeSystem_v2::Instance();
    EXPECT_FALSE(calendar.ShouldGetPrize(Clock::Today()));
    calendar.GetPrize(Clock::Today());
    calendar.StartNewCycle(Clock::Today());
  };
  const struct {
    const char* manager;
    std::function<void()> then;
    std::vector<const char*> consequences;
  } cases[] = {
      {"EffectManager", {}, {}},
      {"CharacterManager", {}, {}},
      {"CurrencyManager", earnAnything, {}},
      {"ChapterManager", {}, {}},
      {"StoneSystem", installAStone, {}},
      {"AchievementSystem", {}, {}},
      {"MailSystem", {}, {}},
      {"StoreSystem", {}, {}},
      {"CloudSaveAndAuthManager", {}, {}},
      {"TutorialManager", {}, {}},
      {"SevenDayPrizeSystem_v2", claimTheDayAndEndTheWeek, {}},
      {"HeroRoadSystem", {}, {}},
  };
  for (const auto& [manager, then, consequences] : cases) {
    SCOPED_TRACE(manager);
    Restart();
    Settings::Override("startUp.failingManager", Format("\"{}\"", manager));
    ExpectError(Format("{} could not start", manager));
    for (const char* consequence : consequences) ExpectError(consequence);
    EXPECT_NO_THROW(Boot());
    // As a tutorial that ends does.
    PrefsMapper::Save(TutorialManager::Instance());
    if (then) then();
    RunFrames();
  }
  Restart();
  const size_t seen = log.size();
  Boot();
  EXPECT_TRUE(std::none_of(log.begin() + seen, log.end(), [](const LogLine& line) { return line.IsError(); }));
  EXPECT_EQ(CurrencyManager::Instance().GetCurrency(CurrencyType::Coin)->amount, coins);
  EXPECT_THAT(TutorialManager::Instance().FinishedTutorialIdList, Contains("a tutorial done"));
  EXPECT_TRUE(ChapterManager::Instance().IsChapterPassed(ChapterManager::Instance().GetMainChapterGroup()[1]->GetID()));
  ASSERT_TRUE(StoneSystem::Instance().GetStoneById("S01"));
  EXPECT_EQ(StoneSystem::Instance().GetStoneById("S01")->currentLevel, 3);
  EXPECT_TRUE(StoneSystem::Instance().runtimeStoneInstallSlotData.IsStoneInstalled("S01"));
  EXPECT_TRUE(SevenDayPrizeSystem_v2::Instance().IsSystemStart());
  EXPECT_EQ(SevenDayPrizeSystem_v2::Instance().CycleStartDate(), cycleStart);
}

// A claim whose mark is held back would keep its prize and not the mark, and the prize would be taken again in the next
// game: while a manager cannot start, its claims pay nothing and spend nothing, and the next start finds the player's
// holdings as they were.
TEST_F(ApplicationControllerTest, AManagerThatCannotStartPaysNoPrizeWhoseMarkItWouldNotKeep) {
  Boot(3);
  // Enough for what the claims may cost, such as the generator's next level.
  for (const CurrencyStatus& holding : CurrencyManager::Instance().GetAllCurrency()) {
    CurrencyManager::Instance().AddCurrency(holding.currencyData->type, 100000, "test");
  }
  RunFrames();
  const auto holdings = [] {
    std::map<std::string, int> held;
    for (const CurrencyStatus& holding : CurrencyManager::Instance().GetAllCurrency()) {
      held[holding.Id()] = holding.amount;
    }
    return held;
  };
  const std::map<std::string, int> before = holdings();
  Mails letter;
  letter.id = "a letter";
  letter.normalizePrizes = {{CurrencyType::Coin, 100}};
  const struct {
    const char* manager;
    std::function<void()> claim;
  } cases[] = {
      {"MailSystem", [&] { MailSystem::Instance().OpenMail(letter); }},
      {"CouponSystem", [] { CouponSystem::Instance().RedeemCoupon("WICK4GLOW"); }},
      {"ChapterPrizeSystem", [] { PrefsMapper::Load<ChapterPrizeStatus>("CH00_03").Reward("CH00_03_S4", {}); }},
      {"HeroRoadSystem", [] { HeroRoadSystem::Instance().Reward("CH00_03", {}); }},
      {"ChestSystem", [] { ChestSystem::Instance().OpenChestByUnlockKey("Coin_S", "", -1); }},
      {"GeneratorSystem", [] { EXPECT_FALSE(GeneratorSystem::Instance().LevelUp()); }},
      // As the mail page does it: the button takes the crystals, then the mail pays for them.
      {"TalentManager",
       [] {
         if (const std::optional<Mails> crystals = MailSystem::Instance().TryGetConvertCrystalMail()) {
           crystals->OnClickMessageButton();
           MailSystem::Instance().OpenMail(*crystals);
         }
       }},
      {"CrownCollectSystem",
       [] {
         CrownCollectSystem::Instance().AddStar(CrownCollectSystem::maxStar);
         CrownCollectSystem::Instance().GetReward();
       }},
  };
  for (const auto& [manager, claim] : cases) {
    SCOPED_TRACE(manager);
    Restart();
    Settings::Override("startUp.failingManager", Format("\"{}\"", manager));
    ExpectError(Format("{} could not start", manager));
    Boot();
    claim();
    RunSeconds(5.f);
  }
  Restart();
  Boot();
  EXPECT_EQ(holdings(), before);
}

// The other way round: with the holdings held back, a claim whose mark is kept would lose its prize. The day's prize
// waits for a game that can keep both.
TEST_F(ApplicationControllerTest, AGameThatCannotKeepTheHoldingsLeavesTheDaysPrizeForTheNext) {
  Boot(3);
  const auto calendarRecord = [] {
    std::vector<std::pair<std::string, PrefValue>> record;
    const std::optional<PrefEntries> entries = PrefsProvider::GetAllKeysAndValues();
    for (const auto& [key, value] : entries.value()) {
      if (key.find("SevenDay") != std::string::npos) record.emplace_back(key, value);
    }
    return record;
  };
  SevenDayPrizeSystem_v2::Instance().StartNewCycle(Clock::Today());
  ASSERT_TRUE(SevenDayPrizeSystem_v2::Instance().ShouldGetPrize(Clock::Today()));
  RunFrames();
  const auto before = calendarRecord();
  ASSERT_FALSE(before.empty());
  Restart();
  Settings::Override("startUp.failingManager", "\"CurrencyManager\"");
  ExpectError("CurrencyManager could not start");
  Boot();
  SevenDayPrizeSystem_v2& calendar = SevenDayPrizeSystem_v2::Instance();
  EXPECT_FALSE(calendar.ShouldGetPrize(Clock::Today()));
  const SevenDayPrizeSystem_v2::Claimed claimed = calendar.GetPrize(Clock::Today());
  EXPECT_TRUE(claimed.prizes.empty());
  EXPECT_TRUE(claimed.chests.empty());
  RunFrames();
  Restart();
  Boot();
  EXPECT_EQ(calendarRecord(), before);
}

// Only design data can make one that the others need fail again on no record: the game then stays on the splash, and
// the save keeps what the player had.
TEST_F(ApplicationControllerTest, AManagerThatTheOthersNeedAndCannotStartAtAllKeepsTheSplash) {
  Boot(2);
  CurrencyManager::Instance().AddCurrency(CurrencyType::Coin, 500, "test");
  const char* key = "__entity.CurrencyStatus.C_Coin.amount";
  const int coins = PrefsProvider::GetInt(key, 0);
  ASSERT_GT(coins, 0);
  Restart();
  AddContent("design/CurrencyDatas", R"({"type": "DataGroup", "data": [
    {"type": "Currency", "kind": "Coin", "textSpriteIndex": 10}, {"type": "Currency", "kind": "Coin"}]})");
  ExpectError("CurrencyManager could not start, and starts again on no record: The currency table lists Coin twice");
  ExpectError("The currency table lists Coin twice");
  Scenes::Load("Splash");
  RunSeconds(30.f);
  EXPECT_TRUE(LoadingManager::Instance());
  EXPECT_FALSE(ApplicationController::Instance().IsAtHome());
  EXPECT_EQ(PrefsProvider::GetInt(key, 0), coins);
  Restart();
  ServiceAPI::Instance();
  EXPECT_EQ(PrefsProvider::GetInt(key, 0), coins);
}

TEST_F(ApplicationControllerTest, ReturningPlayerGetsNoStoryAndCanStartARun) {
  Boot(1);
  EXPECT_EQ(Mixer::Get().PlayCount(AudioDefine::Events::BGM_Music_StoryOpening), 0);
  EXPECT_EQ(CurrentPage(), "Welcome");

  ApplicationController::Instance().StartGame();
  ASSERT_TRUE(Reaches("Play"));
  EXPECT_FALSE(ApplicationController::Instance().IsAtHome());
}

TEST_F(ApplicationControllerTest, FirstRunGivesASlowDeviceTheLowQuality) {
  for (const char* line : {"BenchMark Start", "BenchMark Done", "平均FPS"}) ExpectError(line);
  using Quality = SettingManager::QualityLevel;
  for (const auto& [frameRate, quality] : {std::pair(30, Quality::High), std::pair(20, Quality::Low)}) {
    Restart();
    Boot();
    GameDataManager::SetHaveAutoBenchmark(false);
    ApplicationController::Instance().StartGame();
    for (int frame = 0; frame < 15 * frameRate; ++frame) engine->RunFrame(1.f / static_cast<float>(frameRate));
    EXPECT_EQ(SettingManager::Instance().Quality(), quality);
    EXPECT_TRUE(GameDataManager::HaveAutoBenchmark());
  }
}

TEST_F(ApplicationControllerTest, NewAreaIsIntroducedOnce) {
  Boot(3);
  const char* key = ApplicationController::Key_LastEnvironmentId;
  const int reached = PrefsProvider::GetInt(key, 0);
  PrefsProvider::SetInt(key, reached - 1);
  for (int start = 0; start < 2; ++start) {
    ApplicationController::ReloadGame();
    AwaitHome();
    EXPECT_EQ(PrefsProvider::GetInt(key, 0), reached);
    EXPECT_EQ(Mixer::Get().PlayCount(AudioDefine::Events::Level_ChapterTransition), 1);
  }
}

TEST_F(ApplicationControllerTest, ComingHomeReportsTheFurthestChapterToTheMissions) {
  const struct {
    int passedChapters;
    int levelValue;  // area number times 100 plus the chapter's place in its area
    int areaValue;   // the areas passed in full
  } cases[] = {{0, 0, 0}, {2, 102, 0}, {4, 201, 1}};
  for (const auto& [passedChapters, levelValue, areaValue] : cases) {
    SCOPED_TRACE(passedChapters);
    Restart();
    Boot(passedChapters);
    ApplicationController::ReloadGame();
    AwaitHome();
    EXPECT_EQ(MissionProgress("A_MainChapterLevelClear"), levelValue);
    EXPECT_EQ(MissionProgress("A_MainChapterEnvironmentClear"), areaValue);
  }
}

// At start-up the way home ends before home is asked for, and home's page comes up in the frame that asks for it. The
// missions, which are checked as a page becomes current, must know the chapters by then: at 30 and at 60 frames a
// second, and also when the way home's first frame comes after a long one, which plays the whole way home at once. Its
// hurry is spent on its own pages. Each start finds one chapter more passed than the missions were told of.
TEST_F(ApplicationControllerTest, AtStartUpHomeComesUpAfterTheChaptersAreReported) {
  const struct {
    float step;
    float firstStepHome;  // the frame in which the way home begins
  } cases[] = {{1.f / 30.f, 1.f / 30.f}, {1.f / 60.f, 1.f / 60.f}, {1.f / 30.f, 0.1f}, {1.f / 60.f, 0.1f}};
  int passedChapters = 1;
  for (const auto& [step, firstStepHome] : cases) {
    SCOPED_TRACE(testing::Message() << step << " " << firstStepHome);
    Restart();
    Boot();
    ProgressShortcuts::PassMainChapters(++passedChapters);
    const int reportedBefore = MissionProgress("A_MainChapterLevelClear");
    ApplicationController::ReloadGame();
    const auto runUntil = [&, step](const std::function<bool()>& condition) {
      for (int frame = 0; frame < 900 && !condition(); ++frame) engine->RunFrame(step);
      return condition();
    };
    ASSERT_TRUE(runUntil([] { return LoadingManager::Instance() && !LoadingManager::IsReadyToPlayMusic(); }));
    ASSERT_TRUE(runUntil(LoadingManager::IsReadyToPlayMusic));
    int reportedAtHome = -1;
    ViewController::Instance().OnViewPageChange.Add(this, [&](const ViewController::ViewPageEventArgs& change) {
      if (change.currentViewPage->name == "Welcome") reportedAtHome = MissionProgress("A_MainChapterLevelClear");
    });
    engine->RunFrame(firstStepHome);
    ASSERT_TRUE(runUntil([] { return CurrentPage() == "Welcome" && ViewController::Instance().IsStill(); }));
    EXPECT_NE(reportedAtHome, reportedBefore);
    EXPECT_EQ(reportedAtHome, MissionProgress("A_MainChapterLevelClear"));
    EXPECT_EQ(ViewController::Instance().hurriedChanges, 0);
  }
}

// The managers ask the page controller for its screens as they start, so they start only once all of the pages'
// unique parts are made. Those and the game scene are spread over the frames in which the cover comes in, at the
// test driver's frame of 1/30 s too, and the sweep still starts on its own time, just over 0.8 s after the jingle.
TEST_F(ApplicationControllerTest, TheManagersStartAfterThePagesPartsAndTheSweepKeepsItsTime) {
  Boot(3);
  ApplicationController::ReloadGame();
  std::optional<float> jingleAt;
  bool wereMadeAtInit = false;
  int initCount = 0;
  Log::Subscribe(this, [&](const LogLine& line) {
    if (line.text == "[Splash] The logo has played") jingleAt = Time::Now();
    if (line.text != "ApplicationController Init") return;
    ++initCount;
    wereMadeAtInit = ViewController::Instance().AreUniquePartsMade();
  });
  constexpr float kStep = 1.f / 30.f;
  const auto runUntil = [&](const std::function<bool()>& condition) {
    for (int frame = 0; frame < 300 && !condition(); ++frame) engine->RunFrame(kStep);
    return condition();
  };
  ASSERT_TRUE(runUntil([] { return LoadingManager::Instance() && !LoadingManager::IsReadyToPlayMusic(); }));
  int framesMakingParts = 0;
  ASSERT_TRUE(runUntil([&] {
    const ViewController* pages = ViewController::Existing();
    if (pages && Scenes::IsLoaded("Game") && !pages->AreUniquePartsMade()) ++framesMakingParts;
    return LoadingManager::IsReadyToPlayMusic();
  }));
  ASSERT_TRUE(jingleAt.has_value());
  EXPECT_EQ(initCount, 1);
  EXPECT_TRUE(wereMadeAtInit);
  EXPECT_GE(framesMakingParts, 2);
  // The sweep covers the screen 0.4 s after it starts, and it starts in the first frame past the jingle's 0.8 s.
  EXPECT_LE(Time::Now() - *jingleAt, 0.8f + 0.4f + 1.5f * kStep);
}

TEST_F(ApplicationControllerTest, NewDayAsksForAReloadOnlyAfterTheTutorial) {
  Boot(2);
  Clock::Skip(TimeSpan::FromHours(24));
  EXPECT_FALSE(ApplicationController::Instance().ChangeDateCheck());

  Restart();
  Clock::Fix({2027, 1, 4, 12, 0, 0, DateTimeKind::Utc});
  Boot(3);
  EXPECT_FALSE(ApplicationController::Instance().ChangeDateCheck());
  Clock::Skip(TimeSpan::FromHours(24));
  ShowPage(ViewPages::Setting);
  Settle();
  EXPECT_FALSE(Shows("A new day"));
  ShowPage(ViewPages::Mission);
  ASSERT_TRUE(Reaches("MessageBox"));

  const Ref<ApplicationController> yesterdays = &ApplicationController::Instance();
  TapText("Confirm");
  AwaitHome();
  EXPECT_TRUE(yesterdays.IsDestroyed());
  EXPECT_FALSE(ApplicationController::Instance().ChangeDateCheck());
}

TEST_F(ApplicationControllerTest, AdvertisementIsFramedBySilenceAndTheLoadingOverlay) {
  Boot(1);
  RunSeconds(2.f);
  AdFactory::Instance().ShowRewardedAds({});
  ASSERT_TRUE(Reaches("Loading"));
  EXPECT_TRUE(Mixer::Get().Bus("bus:/BGM").muted);

  TapStandIn("Finish");
  RunSeconds(2.f);
  EXPECT_FALSE(Mixer::Get().Bus("bus:/BGM").muted);
  EXPECT_FALSE(ViewController::Instance().IsOverPageLive(ViewPages::Loading, true));
  EXPECT_THAT(TakeAnalytics(), Contains(HasSubstr("RV_finish")));

  // One that fails is over before the overlay has come.
  AdFactory::Instance().OnBeforeAdShow();
  AdFactory::Instance().OnAfterAdShow();
  RunSeconds(2.f);
  EXPECT_FALSE(ViewController::Instance().IsOverPageLive(ViewPages::Loading, true));
}

TEST_F(ApplicationControllerTest, TwentyReloadsLeaveAsManyObjectsAsOne) {
  Boot(1);
  // Every other one strikes during a page change, each time a little later.
  const auto reload = [this](int round) {
    if (round % 2 == 1) {
      ShowPage(ViewPages::Store);
      RunFrames(round / 2);
    }
    ApplicationController::ReloadGame();
    AwaitHome();
  };
  reload(0);
  const size_t afterOne = LiveComponents();
  for (int round = 1; round < 20; ++round) reload(round);
  EXPECT_EQ(LiveComponents(), afterOne);
  EXPECT_EQ(Mixer::Get().Playing(AudioDefine::Events::BGM_Music_Main).size(), 1u);
}

}  // namespace
}  // namespace lf
