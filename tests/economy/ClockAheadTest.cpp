// A device whose clock once ran years ahead (a dead battery, a bad time server) and then came right, in the whole game.
#include <gmock/gmock.h>

#include "economy/currency/CurrencyManager.h"
#include "economy/mail/MailSystem.h"
#include "economy/passes/BattlePassSystem.h"
#include "economy/passes/MonthPrizeSystem.h"
#include "economy/passes/SevenDayPrizeSystem_v2.h"
#include "economy/store/StoreSystem.h"
#include "engine/core/Clock.h"
#include "progression/achievements/Achievement.h"
#include "progression/achievements/AchievementSystem.h"
#include "progression/events/EventChapterSystemManager.h"
#include "progression/generator/GeneratorSystem.h"
#include "support/GameTest.h"

namespace lf {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ClockAheadTest : public GameTest {
 protected:
  ClockAheadTest() { StartOn(DateTime(2027, 1, 20, 9)); }

  void StartOn(DateTime time) {
    Clock::SetZone("UTC");
    Clock::Fix(time.WithKind(DateTimeKind::Utc));
    Boot(3);
  }
  void RestartOn(DateTime time) {
    Restart();
    StartOn(time);
  }

  // Takes each daily prize that is due, as their pages do, and says which were.
  static std::vector<std::string> TakeDailies() {
    std::vector<std::string> taken;
    SevenDayPrizeSystem_v2& calendar = SevenDayPrizeSystem_v2::Instance();
    const DateTime today = Clock::Today();
    if (calendar.ShouldGetPrize(today)) {
      if (today > calendar.CycleEndDate()) calendar.StartNewCycle(today);
      calendar.GetPrize(today);
      taken.emplace_back("seven-day prize");
    }
    if (TimeBasedStatus& gift = StoreSystem::Instance().GetTimeBasedItem("daily_gems"); gift.VerifyItemCanBaught()) {
      gift.SetNextAvaliableDate(1);
      taken.emplace_back("store gift");
    }
    if (const std::optional<Mails> keys = MailSystem::Instance().TryGetDailyChestKeyMail()) {
      MailSystem::Instance().OpenMail(*keys);
      taken.emplace_back("key mail");
    }
    return taken;
  }
};

TEST_F(ClockAheadTest, DailyPrizesComeBackOnTheDayAfterTheClockCameRight) {
  const auto all = ElementsAre("seven-day prize", "store gift", "key mail");
  EXPECT_THAT(TakeDailies(), all);
  RestartOn(DateTime(2030, 1, 20, 9));
  EXPECT_THAT(TakeDailies(), all);

  // What was taken three years ahead counts as taken today.
  RestartOn(DateTime(2027, 1, 21, 9));
  EXPECT_THAT(TakeDailies(), IsEmpty());
  // The season that ran before the clock jumped goes on.
  EXPECT_EQ(BattlePassSystem::Instance().GetLeftTime(), "28d 14h");

  RestartOn(DateTime(2027, 1, 22, 9));
  EXPECT_THAT(TakeDailies(), all);
  RestartOn(DateTime(2027, 1, 22, 21));
  EXPECT_THAT(TakeDailies(), IsEmpty());
}

// A monthly pass bought, a generator emptied and an event's plays used while the clock ran years ahead: none may wait
// years once it is right, nor pay the day ahead a second time.
TEST_F(ClockAheadTest, TheMonthlyPassTheGeneratorAndEventsCountFromTheDayTheClockCameRight) {
  const auto goldRush = []() -> EventChapterProccess& {
    return EventChapterSystemManager::GetEventChapterProccess("EVGoldRush");
  };
  RestartOn(DateTime(2030, 1, 20, 9));
  MonthPrizeSystem::Instance().EnableMonthyPrize();
  MonthPrizeSystem::Instance().GetPrize();
  ASSERT_FALSE(MonthPrizeSystem::Instance().CheckPrize());
  GeneratorSystem::Instance().ResetProgress();
  ASSERT_FALSE(goldRush().isInfinityTimes);
  while (goldRush().GetIsPlayable()) goldRush().AddPlayTime();

  RestartOn(DateTime(2027, 1, 21, 9));
  EXPECT_FALSE(goldRush().GetIsPlayable());
  EXPECT_FALSE(MonthPrizeSystem::Instance().CheckPrize());
  EXPECT_EQ(MonthPrizeSystem::Instance().GetLeftTime(), TimeSpan::FromDays(MonthPrizeSystem::availableDays));
  EXPECT_EQ(GeneratorSystem::Instance().PassedTime(), 0);

  RestartOn(DateTime(2027, 1, 21, 10));
  EXPECT_EQ(GeneratorSystem::Instance().PassedTime(), std::min(3600, GeneratorSystem::Instance().CurrentMaxDuration()));
  RestartOn(DateTime(2027, 1, 22, 9));
  EXPECT_TRUE(MonthPrizeSystem::Instance().CheckPrize());
  EXPECT_TRUE(goldRush().GetIsPlayable());
}

// A season, a cycle and a monthly pass running when the clock jumps far enough ahead to end the first two: once the
// clock is right again, each goes on as it was, with what was bought and gathered in it.
// A case named by the date that the clock runs ahead to, without its dashes.
std::string DateNamed(const testing::TestParamInfo<std::string>& ahead) {
  std::string name = ahead.param;
  std::erase(name, '-');
  return name;
}

class ClockAheadOnceTest : public ClockAheadTest, public testing::WithParamInterface<std::string> {
 protected:
  static int Tokens() { return CurrencyManager::Instance().GetCurrency(CurrencyType::StoreToken)->amount; }
  static bool IsTaken(int step, bool isExtra) {
    return BattlePassSystem::Instance().GetStatusByIndex(step, isExtra)->IsRewared;
  }
};

TEST_P(ClockAheadOnceTest, WhatTheClockAheadEndedComesBackAsItWas) {
  BattlePassSystem& pass = BattlePassSystem::Instance();
  pass.EnableSpecialPass();
  CurrencyManager::Instance().AddCurrency(CurrencyType::StoreToken, 382, "Test");
  ASSERT_TRUE(pass.GetStatusByIndex(1, true)->GetReward({}));
  MonthPrizeSystem::Instance().EnableMonthyPrize();
  MonthPrizeSystem::Instance().GetPrize();
  ASSERT_THAT(TakeDailies(), testing::Contains("seven-day prize"));
  const auto day = [](DateTime date) { return date.ToString("yyyy-MM-dd"); };
  const std::string seasonEnd = day(BattlePassSystem::Instance().endDate);
  const std::string cycleStart = day(SevenDayPrizeSystem_v2::Instance().CycleStartDate());

  RestartOn(DateTime::Parse(GetParam() + "T09:00:00").value());
  ASSERT_THAT(TakeDailies(), testing::Contains("seven-day prize"));
  ASSERT_FALSE(BattlePassSystem::Instance().specialPass);
  ASSERT_NE(day(SevenDayPrizeSystem_v2::Instance().CycleStartDate()), cycleStart);
  CurrencyManager::Instance().AddCurrency(CurrencyType::StoreToken, 40, "Test");
  ASSERT_TRUE(BattlePassSystem::Instance().GetStatusByIndex(0, false)->GetReward({}));

  RestartOn(DateTime(2027, 1, 21, 9));
  EXPECT_TRUE(BattlePassSystem::Instance().specialPass);
  EXPECT_EQ(day(BattlePassSystem::Instance().endDate), seasonEnd);
  EXPECT_EQ(Tokens(), 382 + 40);
  EXPECT_TRUE(IsTaken(1, true));
  EXPECT_TRUE(IsTaken(0, false));  // paid in the season begun ahead
  EXPECT_FALSE(IsTaken(0, true));
  EXPECT_EQ(day(SevenDayPrizeSystem_v2::Instance().CycleStartDate()), cycleStart);
  EXPECT_EQ(MonthPrizeSystem::Instance().GetDayCount(), 2);
  EXPECT_TRUE(MonthPrizeSystem::Instance().CheckPrize());

  // Brought back once: the next start leaves them as they are.
  RestartOn(DateTime(2027, 1, 22, 9));
  EXPECT_TRUE(BattlePassSystem::Instance().specialPass);
  EXPECT_EQ(Tokens(), 382 + 40);
  EXPECT_EQ(day(SevenDayPrizeSystem_v2::Instance().CycleStartDate()), cycleStart);
  EXPECT_THAT(TakeDailies(), testing::Contains("seven-day prize"));
}

INSTANTIATE_TEST_SUITE_P(YearsOrAMonth, ClockAheadOnceTest, testing::Values("2030-01-20", "2027-02-20"), DateNamed);

// Ahead or not, a season whose days have all gone by the right clock stays ended, and one ended by a clock that has not
// been shown wrong stays ended too.
TEST_F(ClockAheadTest, ASeasonEndedByTheRightClockStaysEnded) {
  BattlePassSystem::Instance().EnableSpecialPass();
  for (const DateTime moment : {DateTime(2030, 1, 20, 9), DateTime(2027, 3, 1, 9), DateTime(2027, 3, 2, 9)}) {
    RestartOn(moment);
    EXPECT_FALSE(BattlePassSystem::Instance().specialPass) << moment.ToString("yyyy-MM-dd");
  }
  BattlePassSystem::Instance().EnableSpecialPass();
  RestartOn(DateTime(2027, 4, 5, 9));
  RestartOn(DateTime(2027, 4, 1, 9));
  EXPECT_FALSE(BattlePassSystem::Instance().specialPass);
}

// A clock ahead for more than a season ends the one that it began as well. Once the clock is right, a month on, the
// season of before is over by its own days, and the one begun ahead has not begun: neither comes back, and what runs
// is the newest season, read within the clock.
TEST_F(ClockAheadTest, ASeasonBegunAheadDoesNotComeBack) {
  BattlePassSystem::Instance().EnableSpecialPass();
  RestartOn(DateTime(2030, 1, 20, 9));
  BattlePassSystem::Instance().EnableSpecialPass();
  RestartOn(DateTime(2030, 2, 21, 9));
  RestartOn(DateTime(2027, 2, 21, 9));
  EXPECT_EQ(BattlePassSystem::Instance().endDate.ToString("yyyy-MM-dd"), "2027-03-23");
  EXPECT_FALSE(BattlePassSystem::Instance().specialPass);
}

// The day's missions claimed before the clock jumped far enough ahead to start them over: once the clock is right again
// on that day, they are claimed as they were and pay no more; a line's count gathered ahead stays. The next day they
// start over as every day.
class ClockAheadMissionsTest : public ClockAheadTest, public testing::WithParamInterface<std::string> {
 protected:
  static std::shared_ptr<Achievement> Find(const AchievementSystem::Lines& lines, const std::string& id) {
    const auto found = std::ranges::find(lines, id, &Achievement::Id);
    return found == lines.end() ? nullptr : *found;
  }
  // Its progress while it is listed as active, or -1.
  static int Progress(const std::string& id) {
    const auto line = Find(AchievementSystem::Instance().GetDailyAchievements(), id);
    return line ? line->progressValue : -1;
  }
  static bool IsClaimed(const std::string& id) {
    return Find(AchievementSystem::Instance().GetAlreadyDailyAchievements(), id) != nullptr;
  }
  // Reports one of each and, if asked, claims the generator's line, as the board's button does.
  static void Play(bool claim = true) {
    AchievementSystem& missions = AchievementSystem::Instance();
    for (const AchievementType type : {AchievementType::ClaimGeneratorCollect, AchievementType::ChestOpen_Any}) {
      missions.UpdateAchievement(type, 1, AchievementProgressUpdateType::Addtive);
    }
    missions.CheckAchievement();
    if (claim)
      missions.GetAchievementReward("D_ClaimGenerator", AchievementSystem::AchievementResetType::Daily, Vec3(0.f));
  }
  static int Coins() { return CurrencyManager::Instance().GetCurrency(CurrencyType::Coin)->amount; }
};

TEST_P(ClockAheadMissionsTest, TheDaysMissionsThatAClockAheadStartedOverComeBackAsTheyWere) {
  Play();
  ASSERT_TRUE(IsClaimed("D_ClaimGenerator"));
  ASSERT_EQ(Progress("D_ChestOpenAny"), 1);

  RestartOn(DateTime::Parse(GetParam() + "T09:00:00").value());
  ASSERT_FALSE(IsClaimed("D_ClaimGenerator"));
  Play(false);  // both reach their targets there, unclaimed
  ASSERT_EQ(Progress("D_ChestOpenAny"), 2);

  RestartOn(DateTime(2027, 1, 20, 18));
  ASSERT_TRUE(IsClaimed("D_ClaimGenerator"));
  EXPECT_EQ(Find(AchievementSystem::Instance().GetAlreadyDailyAchievements(), "D_ClaimGenerator")->progressValue, 1);
  const int coins = Coins();
  Play();
  EXPECT_EQ(Coins(), coins);
  EXPECT_EQ(Progress("D_ChestOpenAny"), 3);  // what it gathered ahead stays

  RestartOn(DateTime(2027, 1, 21, 9));
  EXPECT_FALSE(IsClaimed("D_ClaimGenerator"));
  EXPECT_EQ(Progress("D_ClaimGenerator"), 0);
  Play();
  EXPECT_EQ(Coins(), coins + 200);
}

INSTANTIATE_TEST_SUITE_P(YearsOrAMonth, ClockAheadMissionsTest, testing::Values("2030-01-20", "2027-02-20"), DateNamed);

// Items that the store's own columns do not show wait by the same cycle: home's free gems and a once-a-day pack.
TEST_F(ClockAheadTest, ItemsOutsideTheStoreColumnsComeBackOnTheDayAfterTheClockCameRight) {
  const std::vector<std::string> ids = {"daily_gems", "welcome_ad", "pack_limittest_00"};
  RestartOn(DateTime(2030, 1, 20, 9));
  for (const std::string& id : ids) StoreSystem::Instance().GetTimeBasedItem(id).SetNextAvaliableDate(1);

  for (const auto& [day, due] : {std::pair(21, false), std::pair(22, true)}) {
    RestartOn(DateTime(2027, 1, day, 9));
    for (const std::string& id : ids) {
      EXPECT_EQ(StoreSystem::Instance().GetTimeBasedItem(id).VerifyItemCanBaught(), due) << id << " on day " << day;
    }
  }
}

}  // namespace
}  // namespace lf
