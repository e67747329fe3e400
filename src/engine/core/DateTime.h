// Calendar dates and spans of time, counted in ticks of 100 ns. Dates run from year 1 to year 9999, so that the
// earliest date can stand for "never". The current time and the time zone are in Clock.h.
#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Enum.h"

namespace lf {

class TimeSpan {
 public:
  static constexpr int64_t kTicksPerMillisecond = 10'000;
  static constexpr int64_t kTicksPerSecond = 1000 * kTicksPerMillisecond;
  static constexpr int64_t kTicksPerMinute = 60 * kTicksPerSecond;
  static constexpr int64_t kTicksPerHour = 60 * kTicksPerMinute;
  static constexpr int64_t kTicksPerDay = 24 * kTicksPerHour;

  constexpr TimeSpan() = default;
  static constexpr TimeSpan FromTicks(int64_t ticks) { return TimeSpan(ticks); }
  static TimeSpan FromMilliseconds(double milliseconds) { return FromUnits(milliseconds, kTicksPerMillisecond); }
  static TimeSpan FromSeconds(double seconds) { return FromUnits(seconds, kTicksPerSecond); }
  static TimeSpan FromMinutes(double minutes) { return FromUnits(minutes, kTicksPerMinute); }
  static TimeSpan FromHours(double hours) { return FromUnits(hours, kTicksPerHour); }
  static TimeSpan FromDays(double days) { return FromUnits(days, kTicksPerDay); }

  constexpr int64_t Ticks() const { return ticks; }

  // The span split as a countdown shows it; every piece has the sign of the whole.
  constexpr int Days() const { return static_cast<int>(ticks / kTicksPerDay); }
  constexpr int Hours() const { return static_cast<int>(ticks / kTicksPerHour % 24); }
  constexpr int Minutes() const { return static_cast<int>(ticks / kTicksPerMinute % 60); }
  constexpr int Seconds() const { return static_cast<int>(ticks / kTicksPerSecond % 60); }

  constexpr double TotalDays() const { return static_cast<double>(ticks) / kTicksPerDay; }
  constexpr double TotalHours() const { return static_cast<double>(ticks) / kTicksPerHour; }
  constexpr double TotalMinutes() const { return static_cast<double>(ticks) / kTicksPerMinute; }
  constexpr double TotalSeconds() const { return static_cast<double>(ticks) / kTicksPerSecond; }
  constexpr double TotalMilliseconds() const { return static_cast<double>(ticks) / kTicksPerMillisecond; }

  constexpr TimeSpan operator+(TimeSpan other) const { return TimeSpan(ticks + other.ticks); }
  constexpr TimeSpan operator-(TimeSpan other) const { return TimeSpan(ticks - other.ticks); }
  constexpr TimeSpan operator-() const { return TimeSpan(-ticks); }
  constexpr auto operator<=>(const TimeSpan&) const = default;

 private:
  constexpr explicit TimeSpan(int64_t ticks) : ticks(ticks) {}
  static TimeSpan FromUnits(double count, int64_t ticksPerUnit);

  int64_t ticks = 0;
};

LF_ENUM(DateTimeKind, Unspecified, Utc, Local);
LF_ENUM(DayOfWeek, Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday);

// Making a date that does not exist, or calculating past either end of the calendar, throws std::out_of_range.
class DateTime {
 public:
  static constexpr int64_t kMaxTicks = 3'652'059 * TimeSpan::kTicksPerDay - 1;
  static constexpr std::string_view kGeneralPattern = "MM/dd/yyyy HH:mm:ss";

  // The earliest date.
  constexpr DateTime() = default;
  DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
           DateTimeKind kind = DateTimeKind::Unspecified);
  static DateTime FromTicks(int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
  static constexpr DateTime MinValue() { return {}; }
  static DateTime MaxValue() { return FromTicks(kMaxTicks); }
  static DateTime UnixEpoch() { return {1970, 1, 1}; }
  static int DaysInMonth(int year, int month);

  // Reads "2027/1/4", "2027-01-04" or "01/04/2027" (month first), optionally followed by a blank or "T" and "9:00",
  // "09:00:00" or "09:00:00.25". A final "Z" gives the kind Utc. The same on every device.
  static std::optional<DateTime> Parse(std::string_view text);
  // Reads exactly the given pattern (see ToString).
  static std::optional<DateTime> ParseExact(std::string_view text, std::string_view pattern);

  constexpr int64_t Ticks() const { return ticks; }
  constexpr DateTimeKind Kind() const { return kind; }
  DateTime WithKind(DateTimeKind newKind) const { return FromTicks(ticks, newKind); }

  int Year() const;
  int Month() const;
  int Day() const;
  int Hour() const { return TimeOfDay().Hours(); }
  int Minute() const { return TimeOfDay().Minutes(); }
  int Second() const { return TimeOfDay().Seconds(); }
  int DayOfYear() const;
  lf::DayOfWeek DayOfWeek() const;
  // Midnight at the start of this day.
  DateTime Date() const { return *this - TimeOfDay(); }
  TimeSpan TimeOfDay() const { return TimeSpan::FromTicks(ticks % TimeSpan::kTicksPerDay); }

  DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }
  DateTime AddMinutes(double minutes) const { return *this + TimeSpan::FromMinutes(minutes); }
  DateTime AddHours(double hours) const { return *this + TimeSpan::FromHours(hours); }
  DateTime AddDays(double days) const { return *this + TimeSpan::FromDays(days); }
  // A day that the new month lacks becomes its last day.
  DateTime AddMonths(int months) const;

  // In the pattern yyyy, MM, dd, HH, mm and ss are padded with zeros, M, d, H, m and s are not; the rest is copied.
  std::string ToString(std::string_view pattern = kGeneralPattern) const;

  // Arithmetic and comparisons look at the ticks alone, never at the kind.
  DateTime operator+(TimeSpan span) const { return FromTicks(ticks + span.Ticks(), kind); }
  DateTime operator-(TimeSpan span) const { return *this + -span; }
  constexpr TimeSpan operator-(DateTime other) const { return TimeSpan::FromTicks(ticks - other.ticks); }
  constexpr bool operator==(const DateTime& other) const { return ticks == other.ticks; }
  constexpr auto operator<=>(const DateTime& other) const { return ticks <=> other.ticks; }

 private:
  int64_t ticks = 0;
  DateTimeKind kind = DateTimeKind::Unspecified;
};

}  // namespace lf
