// A device whose clock once ran years ahead (a dead battery, a bad time server) and then came right, in the whole game.
#include <gmock/gmock.h>

#include "economy/mail/MailSystem.h"
#include "economy/passes/BattlePassSystem.h"
#include "economy/passes/MonthPrizeSystem.h"
#include "economy/passes/SevenDayPrizeSystem_v2.h"
#include "economy/store/StoreSystem.h"
#include "engine/core/Clock.h"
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
  EXPECT_EQ(BattlePassSystem::Instance().GetLeftTime(), "29d 14h");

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
