/*
 * Tests the rules of events: when they are open, how many plays a day gives, how towers climb and
 * reset, and how drawn chapters and scores come out. The clock is fixed, so the day is an input of
 * each test. StartOn sets the day and then calls Init on the event system, while RestartOn first
 * drops the loaded state, so that only stored values carry over. Entries are reached by reference
 * through ChapterManager and are fetched again after a restart.
 */
#include "engine/assets/Assets.h"
#include "engine/core/Clock.h"
#include "engine/text/Localization.h"
#include "progression/chapters/ChapterManager.h"
#include "progression/chapters/MainChapter.h"
#include "progression/events/CarnivalChapter.h"
#include "progression/events/EventChapterSystemManager.h"
#include "progression/events/PickOneChapter_EventChapter.h"
#include "progression/events/Tower_EventChapter.h"
#include "run/GamePlayController.h"
#include "stage/NodeStage.h"
#include "support/SaveTest.h"

namespace lf {
namespace {

class EventRulesTest : public SaveTest {
 protected:
  EventRulesTest() { StartOn(4); }

  // A day of January 2027, whose 4th is a Monday.
  static void StartOn(int day) {
    Clock::SetZone("UTC");
    Clock::Fix(DateTime(2027, 1, day, 10, 0, 0, DateTimeKind::Utc));
    // Has to follow the clock, as Init acts on the day it finds. That is how StartOn(7) alone
    // resets the tower further down.
    EventChapterSystemManager::Instance().Init();
  }
  void RestartOn(int day) {
    Restart();
    StartOn(day);
  }

  // The cast is to a reference, so an entry of another type throws std::bad_cast instead of giving
  // null.
  template <class T>
  static T& Entry(const std::string& id) {
    return dynamic_cast<T&>(*ChapterManager::Instance().GetEventChapter(id));
  }
  static EventChapterProccess& GoldRush() { return EventChapterSystemManager::GetEventChapterProccess("EVGoldRush"); }
};

TEST_F(EventRulesTest, WindowsOpenInCyclesAndEndNoLaterThanTheirLastDay) {
  // Open for 3 days and closed for 4, so each cycle takes 7 days. The first opening is January 2
  // to 4 and ends at the start of the 5th, the second is 9 to 11. The one from the 30th would run
  // through February 1 but is cut after the 31st. On closed days the table expects the end of the
  // first opening.
  const EventSchedule::Windows windows{{"2021/1/2", "2021/1/31", 3, 4}};
  const struct {
    DateTime day;
    bool isOpen;
    DateTime end;
  } cases[] = {{{2021, 1, 1}, false, {2021, 1, 5}}, {{2021, 1, 2}, true, {2021, 1, 5}},
               {{2021, 1, 5}, false, {2021, 1, 5}}, {{2021, 1, 11, 23}, true, {2021, 1, 12}},
               {{2021, 1, 31}, true, {2021, 2, 1}}, {{2021, 2, 1}, false, {2021, 1, 5}}};
  for (const auto& [day, isOpen, end] : cases) {
    const EventSchedule::ActiveDateInfo info = EventSchedule::GetActiveDateInfo(windows, day).at(0);
    EXPECT_EQ(info.isOpen, isOpen) << day.ToString();
    EXPECT_EQ(info.end.ToString(), end.ToString()) << day.ToString();
  }
  // From 10:00 on the 4th to the start of the 5th is 14 hours. From 23:00 on the 2nd it is 2 days
  // and 1 hour, and only the whole days are shown.
  EXPECT_EQ(EventSchedule::GetTimeDescriptionByActiveDate(windows, {2021, 1, 4, 10}), "Ends in 14 h");
  EXPECT_EQ(EventSchedule::GetTimeDescriptionByActiveDate(windows, {2021, 1, 2, 23}), "Ends in 2 d");
  EXPECT_ANY_THROW(EventSchedule::GetDate("2021-01-02"));
}

TEST_F(EventRulesTest, WeekDaysCountOnlyWithoutWindows) {
  using enum EventAppearDayOfWeek;
  EXPECT_TRUE(EventSchedule::DefaultIsActive(Monday | Friday, {}));
  EXPECT_FALSE(EventSchedule::DefaultIsActive(Sunday | Tuesday, {}));
  // The fixed day is Monday the 4th, so the weekday fits, but a window is given and opens only on
  // the 5th: the window decides.
  EXPECT_FALSE(EventSchedule::DefaultIsActive(Monday, {{"2027/1/5", "2027/2/1"}}));
  // No weekday is set and the first window is long over. One open window is enough, and its last
  // day, the 4th, still counts.
  EXPECT_TRUE(EventSchedule::DefaultIsActive({}, {{"2026/1/1", "2026/2/1"}, {"2027/1/1", "2027/1/4"}}));
  EXPECT_EQ(EventSchedule::GetTimeDescriptionByWeekDay(Friday | Monday), "Mon , Fri");
  Localization::SetLanguage(Language::Japanese);
  EXPECT_EQ(EventSchedule::GetTimeDescriptionByWeekDay(Friday | Monday), "月、金");
}

TEST_F(EventRulesTest, PlaysAndTheAdvertisementComeBackOnlyOnALaterDay) {
  GoldRush().AddPlayTime();
  GoldRush().AdResetLimitPlayTime();
  // The advertisement gives back the play that was used. The two plays after it use up the day,
  // with the advertisement spent as well.
  EXPECT_EQ(GoldRush().PlayRemainTime(), 2);
  GoldRush().AddPlayTime();
  GoldRush().AddPlayTime();
  // The same day again, then a clock turned back, then the first day once more. None of them may
  // restore the plays or allow a second advertisement, which the loop asks for each time.
  for (const int day : {4, 3, 4}) {
    RestartOn(day);
    GoldRush().AdResetLimitPlayTime();
    EXPECT_FALSE(GoldRush().GetIsPlayable()) << day;
  }
  RestartOn(5);
  EXPECT_EQ(GoldRush().PlayRemainTime(), 2);
  EXPECT_FALSE(GoldRush().isAdReseted);
  EXPECT_ANY_THROW(EventChapterSystemManager::GetEventChapterProccess("CH00_01"));
}

TEST_F(EventRulesTest, TowerStopsAtItsTopAndAResetDateActsOnce) {
  // Four wins are more than the tower has room for: the index stops at 2, the last floor.
  for (int win = 0; win < 4; ++win) Entry<Tower_EventChapter>("EVCrownTrial").MoveToNextLevel();
  RestartOn(5);
  auto& tower = Entry<Tower_EventChapter>("EVCrownTrial");
  // The date of the 4th does not reset the tower at the check on the 5th. The 6th falls between
  // the starts on the 5th and the 7th and does so. The win after it must survive the 8th, as a
  // date that has acted does not act again.
  tower.resetDateList = {"2027/1/4", "2027/1/6"};
  tower.OnDayCheck();
  EXPECT_EQ(tower.GetCurrentLevelIndex(), 2);
  StartOn(7);
  EXPECT_EQ(tower.GetCurrentLevelIndex(), 0);
  tower.MoveToNextLevel();
  StartOn(8);
  EXPECT_EQ(tower.GetCurrentLevelIndex(), 1);
}

TEST_F(EventRulesTest, LevelsRepeatTheirChaptersUnderTheirOwnIdAndDifficulty) {
  auto& tower = Entry<Tower_EventChapter>("EVEndlessTower");
  tower.SetCurrentLevelIndex(1);
  const auto second = tower.GetChapterData();
  tower.SetCurrentLevelIndex(4);
  const auto fifth = tower.GetChapterData();
  // Levels 1 and 4 lead to the same nodes. second is kept while the tower moves on, and its id
  // must still be Spire02 afterwards, so the levels cannot share one chapter object that is
  // renamed.
  EXPECT_EQ(fifth->GetStageNodes(), second->GetStageNodes());
  EXPECT_EQ(second->GetID(), "Spire02");
  EXPECT_EQ(fifth->GetID(), "Spire05");
  EXPECT_GT(fifth->DifficultyDetail().hpBase, second->DifficultyDetail().hpBase);
  EXPECT_EQ(tower.GetLocalizedName(), "Midnight Spire Lv. 5");
}

TEST_F(EventRulesTest, LeaderboardTowerStoresEachRunsScoreAndABrokenBoardEndsNoRun) {
  auto& tower = Entry<Leaderboard_Tower_EventChapter>("EVEndlessTower");
  const auto floor = tower.GetChapterData();
  GamePlayController& run = GamePlayController::Instance();
  const auto best = [] { return PrefsProvider::GetInt(Leaderboard_Tower_EventChapter::towerKey, 0); };

  PrefsProvider::SetInt(Leaderboard_Tower_EventChapter::towerKey, 5);  // so that the board does not open
  tower.OnChapterResult(*floor);
  EXPECT_EQ(best(), 2) << "a win on the first floor reaches the second, and a lower score replaces the stored one";
  // The win above moved the tower up a floor. Back at index 0, the lost run reports floor 1, as a
  // loss does not climb.
  tower.SetCurrentLevelIndex(0);  // as a reset date does
  run.isFailed = true;
  tower.OnChapterResult(*floor);
  EXPECT_EQ(best(), 1) << "a lost run reports too";

  // Floors that cannot be counted: the board is passed over, and the run goes on to its end.
  tower.levelChapterFactory = floor;
  EXPECT_NO_THROW(tower.OnChapterResult(*floor));
  // The score of the lost run is still there, so a board that fails writes nothing.
  EXPECT_EQ(best(), 1);
}

TEST_F(EventRulesTest, PickOneLeavesTheChapterOfAnOverrideEntryAlone) {
  auto& door = Entry<PickOneChapter_EventChapter>("EVMysteryDoor");
  const auto entry = std::make_shared<OverrideMainChapter>();
  entry->id = "CH03_01";
  entry->templateChapter = Assets::Load<MainChapter>("design/chapters/CH00_01");
  // With one entry in the pool the draw can only pick this one.
  door.chapterPool = {entry};
  EXPECT_EQ(door.GetChapterData()->GetID(), "EVMysteryDoor");
  // An override entry hands out the same built chapter on each call. If the door put its own id on
  // that object, the entry would answer with EVMysteryDoor from then on.
  EXPECT_EQ(entry->GetChapterData()->GetID(), "CH03_01");
  door.chapterPool.clear();
  EXPECT_ANY_THROW(door.GetChapterData());
}

TEST_F(EventRulesTest, CarnivalScoreIsCutTowardZero) {
  CarnivalChapter carnival;
  EXPECT_EQ(carnival.ConvertLeftTimeToScore(2.5f), std::pair(0, 52));
  // A time below zero is a valid input. It puts points into the first half of the pair, which
  // stays 0 when time is left.
  EXPECT_EQ(carnival.ConvertLeftTimeToScore(-1.5f), std::pair(52, 21));
}

}  // namespace
}  // namespace lf
