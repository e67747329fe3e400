/*
 * Checks that a fixed Clock moves with the frames, and that its conversions between UTC and local
 * time follow the rules of a POSIX zone string.
 */
#include "engine/core/Clock.h"

#include "engine/core/Time.h"
#include "support/EngineTest.h"

namespace lf {
namespace {

using ClockTest = EngineTest;

TEST_F(ClockTest, AFixedClockFollowsUnscaledFrameTimeAndSkips) {
  // Time passes before the clock is fixed, so it must count from the call to Fix.
  RunSeconds(1.f);
  const DateTime start(2027, 1, 4, 9);
  Clock::Fix(start);
  EXPECT_EQ(Clock::UtcNow(), start);

  Time::SetScale(0.f);
  RunSeconds(2.f);
  Clock::Skip(TimeSpan::FromHours(24));
  EXPECT_NEAR((Clock::UtcNow() - start.AddDays(1)).TotalSeconds(), 2., 0.05);
}

TEST_F(ClockTest, TodayIsTheZonesDay) {
  Clock::Fix(DateTime(2027, 1, 4, 20));
  // POSIX counts offsets west of Greenwich, so -8 is eight hours ahead: 20:00 becomes 04:00 on the
  // next day.
  Clock::SetZone("<+08>-8");
  EXPECT_EQ(Clock::Now(), DateTime(2027, 1, 5, 4));
  EXPECT_EQ(Clock::Today(), DateTime(2027, 1, 5));
  EXPECT_EQ(Clock::Today().Kind(), DateTimeKind::Local);
  // There is no earlier time to convert to, so the smallest value stays as it is.
  EXPECT_EQ(Clock::ToUtc(DateTime::MinValue()), DateTime::MinValue());
}

TEST_F(ClockTest, ConversionsUseTheOffsetOfTheirOwnInstant) {
  Clock::Fix(DateTime(2027, 1, 4));
  // The clock stands in January, yet a July date takes the summer offset. On 28 March 2027 local
  // time jumps from 2:00 to 3:00, so 1:30 and 3:30 lie one hour apart.
  Clock::SetZone("CET-1CEST,M3.5.0,M10.5.0/3");
  const std::pair<DateTime, DateTime> localAndUtc[] = {
      {{2026, 7, 1}, {2026, 6, 30, 22}},
      {{2027, 3, 28, 1, 30}, {2027, 3, 28, 0, 30}},
      {{2027, 3, 28, 3, 30}, {2027, 3, 28, 1, 30}},
      {{2027, 10, 31, 1, 30}, {2027, 10, 30, 23, 30}},
  };
  for (const auto& [local, utc] : localAndUtc) {
    EXPECT_EQ(Clock::ToUtc(local).ToString(), utc.ToString());
    EXPECT_EQ(Clock::ToLocal(utc).ToString(), local.ToString());
  }
}

TEST_F(ClockTest, AMidnightThatTheZoneLeavesOutStaysOnItsDay) {
  // Summer time starts here at 0:00 on the first Sunday of September, 5 September 2027, so that
  // day begins at 1:00. The conversion must not slip back to the evening of the 4th.
  Clock::SetZone("<-04>4<-03>,M9.1.0/0,M4.1.0/0");
  const DateTime midnight(2027, 9, 5);
  EXPECT_EQ(Clock::ToLocal(Clock::ToUtc(midnight)).Date(), midnight);
}

}  // namespace
}  // namespace lf
