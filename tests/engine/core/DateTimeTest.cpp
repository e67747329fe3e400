/*
 * Checks the calendar type from three sides: its tick count and fields, arithmetic that crosses
 * months or runs off the calendar, and the reading of texts. Results are mostly compared with
 * values built from plain numbers, so the constructor and equality carry the other checks.
 */
#include "engine/core/DateTime.h"

#include <gtest/gtest.h>

namespace lf {
namespace {

TEST(DateTime, CountsTicksFromYearOne) {
  EXPECT_EQ(DateTime::UnixEpoch().Ticks(), 621'355'968'000'000'000);
  EXPECT_EQ(DateTime().ToString(), "01/01/0001 00:00:00");
  EXPECT_EQ(DateTime::MaxValue().ToString("yyyy/M/d H:m:s"), "9999/12/31 23:59:59");
  EXPECT_EQ(DateTime(2027, 1, 4).DayOfWeek(), DayOfWeek::Monday);
  EXPECT_EQ(DateTime(2028, 12, 31).DayOfYear(), 366);
  // The kind takes no part in equality, and setting it does not shift the time.
  EXPECT_EQ(DateTime(2027, 1, 4).WithKind(DateTimeKind::Local), DateTime(2027, 1, 4));
}

TEST(DateTime, CalculatesAcrossMonthsAndRefusesToLeaveTheCalendar) {
  // There is no 31 February, so the day falls back to the month's last, the 29th in a leap year.
  EXPECT_EQ(DateTime(2027, 12, 31, 9).AddMonths(2), DateTime(2028, 2, 29, 9));
  // 36 hours before 1 March 05:00 is 27 February 17:00, and Date() drops the hours.
  EXPECT_EQ(DateTime(2027, 3, 1, 5).AddDays(-1.5).Date(), DateTime(2027, 2, 27));
  const TimeSpan left = DateTime(2027, 1, 6, 3, 4, 5) - DateTime(2027, 1, 4);
  EXPECT_EQ(std::tuple(left.Days(), left.Hours(), left.Minutes(), left.Seconds()), std::tuple(2, 3, 4, 5));

  EXPECT_THROW(DateTime(2027, 2, 29), std::out_of_range);
  EXPECT_THROW(DateTime().AddSeconds(-1), std::out_of_range);
  EXPECT_THROW(DateTime().AddDays(1e30), std::out_of_range);
}

TEST(DateTime, ParsesYearFirstAndMonthFirstTexts) {
  for (const char* text : {"2020/12/1", "2020-12-01", " 12/01/2020 00:00:00", "2020-12-01T00:00", "2020/12/01 0:00"}) {
    EXPECT_EQ(DateTime::Parse(text), DateTime(2020, 12, 1)) << text;
  }
  const DateTime utc = DateTime::Parse("2027-01-04T09:30:15.25Z").value();
  EXPECT_EQ(utc, DateTime(2027, 1, 4, 9, 30, 15).AddSeconds(0.25));
  EXPECT_EQ(utc.Kind(), DateTimeKind::Utc);

  for (const char* text : {"", "soon", "2021/2/29", "13/01/2020", "2020/12/1 24:00", "2020/12/1x", "0000/1/1"}) {
    EXPECT_FALSE(DateTime::Parse(text)) << text;
  }
  EXPECT_FALSE(DateTime::ParseExact("2020-12-01", "yyyy/M/d"));
}

}  // namespace
}  // namespace lf
