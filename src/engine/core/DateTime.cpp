/*
 * Turns tick counts into calendar fields and text, and back. A date is held as ticks since the
 * first midnight of year 1, and its year, month and day are worked out from them on each call.
 * Text passes from Parse through ParseWholeSeconds to ParseExact, which gathers numbers by pattern
 * letter and hands them to the constructor. ParseExact and the constructor both ask Exists, the
 * first to answer with nullopt, the second to throw.
 */
#include "engine/core/DateTime.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <stdexcept>

#include "engine/core/Strings.h"

namespace lf {
namespace {

namespace chrono = std::chrono;

constexpr int kLastYear = 9999;
constexpr chrono::sys_days kFirstDay = chrono::year(1) / 1 / 1;

// Year, month, day, hour, minute and second, with the letter that stands for each in a pattern.
using Fields = std::array<int, 6>;
// A letter's position is its index in Fields, and case matters: M is the month, m the minute.
constexpr std::string_view kFieldLetters = "yMdHms";

chrono::year_month_day CalendarDay(int64_t ticks) { return kFirstDay + chrono::days(ticks / TimeSpan::kTicksPerDay); }

bool Exists(const Fields& fields) {
  const auto [year, month, day, hour, minute, second] = fields;
  const auto within = [](int value, int low, int high) { return value >= low && value <= high; };
  // The month is checked before DaysInMonth gets it, since a month 13 has no last day.
  return within(year, 1, kLastYear) && within(month, 1, 12) && within(day, 1, DateTime::DaysInMonth(year, month)) &&
         within(hour, 0, 23) && within(minute, 0, 59) && within(second, 0, 59);
}

// Removes the pattern's leading run of one character and returns its length.
size_t TakeRun(std::string_view& pattern) {
  // When the run reaches the end of the pattern, find_first_not_of gives npos, which min turns
  // into the remaining length.
  const size_t length = std::min(pattern.find_first_not_of(pattern.front()), pattern.size());
  pattern.remove_prefix(length);
  return length;
}

// Takes as many digits as it can, up to maxDigits. With too few it leaves the text untouched.
std::optional<int> TakeNumber(std::string_view& text, size_t minDigits, size_t maxDigits) {
  size_t digits = 0;
  while (digits < std::min(maxDigits, text.size()) && Strings::IsDigit(text[digits])) ++digits;
  if (digits < minDigits) return std::nullopt;
  const std::optional<int> number = Strings::ParseInt(text.substr(0, digits));
  text.remove_prefix(digits);
  return number;
}

// ParseExact must use up the whole text, so a pattern that fits only the beginning is passed over
// and the next one is tried.
std::optional<DateTime> ParseWholeSeconds(std::string_view text) {
  for (const char* date : {"yyyy/M/d", "yyyy-M-d", "M/d/yyyy"}) {
    for (const char* time : {"", " H:mm:ss", " H:mm", "TH:mm:ss", "TH:mm"}) {
      if (const auto parsed = DateTime::ParseExact(text, std::string(date) + time)) return parsed;
    }
  }
  return std::nullopt;
}

// Reads the digits after the decimal point of the seconds.
std::optional<TimeSpan> ParseFraction(std::string_view digits) {
  constexpr size_t kTickDigits = 7;
  if (digits.empty() || !std::all_of(digits.begin(), digits.end(), Strings::IsDigit)) return std::nullopt;
  std::string ticks(digits);
  // Pads or cuts to whole ticks: "25" becomes "2500000", a quarter of a second, and an eighth
  // digit is dropped.
  ticks.resize(kTickDigits, '0');
  return TimeSpan::FromTicks(*Strings::ParseInt(ticks));
}

}  // namespace

TimeSpan TimeSpan::FromUnits(double count, int64_t ticksPerUnit) {
  // The condition is negated so that NaN, for which <= is false, is refused too.
  if (!(std::abs(count) * static_cast<double>(ticksPerUnit) <= static_cast<double>(DateTime::kMaxTicks))) {
    throw std::out_of_range("The time span is longer than the calendar");
  }
  // Whole units are multiplied as integers: a double cannot hold every tick of a long span.
  double whole = 0;
  // Both parts carry the sign of count: -1.5 seconds become -10,000,000 and -5,000,000 ticks.
  const double fraction = std::modf(count, &whole);
  return TimeSpan(static_cast<int64_t>(whole) * ticksPerUnit +
                  std::llround(fraction * static_cast<double>(ticksPerUnit)));
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind) : kind(kind) {
  if (!Exists({year, month, day, hour, minute, second})) {
    throw std::out_of_range(Strings::FormatTemplate("There is no date {0}/{1}/{2} {3}:{4:00}:{5:00}", year, month, day,
                                                    hour, minute, second));
  }
  const int64_t days = (chrono::sys_days(chrono::year(year) / month / day) - kFirstDay).count();
  // The 64-bit day count makes the whole calculation 64 bits wide; an int could not hold the ticks
  // of one day.
  ticks = (((days * 24 + hour) * 60 + minute) * 60 + second) * TimeSpan::kTicksPerSecond;
}

// Adding or subtracting a span ends here, so this check also stops sums that leave the calendar.
DateTime DateTime::FromTicks(int64_t ticks, DateTimeKind kind) {
  if (ticks < 0 || ticks > kMaxTicks) throw std::out_of_range("The date lies outside the years 1 to 9999");
  DateTime date;
  date.ticks = ticks;
  date.kind = kind;
  return date;
}

int DateTime::DaysInMonth(int year, int month) {
  return static_cast<int>(static_cast<unsigned>((chrono::year(year) / month / chrono::last).day()));
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
  const std::string trimmed = Strings::Trim(text);
  text = trimmed;
  const bool isUtc = text.ends_with('Z');
  if (isUtc) text.remove_suffix(1);

  const size_t point = text.find('.');
  // No point means a fraction of zero, while a point without proper digits gives nullopt and fails
  // the whole text.
  const auto fraction = point == text.npos ? TimeSpan() : ParseFraction(text.substr(point + 1));
  const auto date = ParseWholeSeconds(text.substr(0, point));
  if (!date || !fraction) return std::nullopt;
  return (*date + *fraction).WithKind(isUtc ? DateTimeKind::Utc : DateTimeKind::Unspecified);
}

std::optional<DateTime> DateTime::ParseExact(std::string_view text, std::string_view pattern) {
  // Fields that the pattern does not name keep these values, so a date alone means midnight.
  Fields fields{1, 1, 1, 0, 0, 0};
  while (!pattern.empty()) {
    const char letter = pattern.front();
    const size_t run = TakeRun(pattern);
    if (const size_t field = kFieldLetters.find(letter); field != kFieldLetters.npos) {
      // A single letter accepts one or two digits, "MM" exactly two and "yyyy" exactly four.
      const std::optional<int> number = TakeNumber(text, run, std::max<size_t>(run, 2));
      if (!number) return std::nullopt;
      fields[field] = *number;
    } else if (text.starts_with(std::string(run, letter))) {
      text.remove_prefix(run);
    } else {
      return std::nullopt;
    }
  }
  if (!text.empty() || !Exists(fields)) return std::nullopt;
  return DateTime(fields[0], fields[1], fields[2], fields[3], fields[4], fields[5]);
}

int DateTime::Year() const { return static_cast<int>(CalendarDay(ticks).year()); }
int DateTime::Month() const { return static_cast<int>(static_cast<unsigned>(CalendarDay(ticks).month())); }
int DateTime::Day() const { return static_cast<int>(static_cast<unsigned>(CalendarDay(ticks).day())); }
int DateTime::DayOfYear() const { return (*this - DateTime(Year(), 1, 1)).Days() + 1; }

DayOfWeek DateTime::DayOfWeek() const {
  // The cast relies on DayOfWeek starting with Sunday as 0, as c_encoding does.
  return static_cast<lf::DayOfWeek>(chrono::weekday(CalendarDay(ticks)).c_encoding());
}

DateTime DateTime::AddMonths(int months) const {
  // Months count from zero here so that division and remainder split them: January 31, 2027 plus
  // one month is 24325, which gives year 2027 and month 2. The day is then cut to 28.
  const int monthsSinceYearZero = Year() * 12 + Month() - 1 + months;
  const DateTime first(monthsSinceYearZero / 12, monthsSinceYearZero % 12 + 1, 1, 0, 0, 0, kind);
  return first.AddDays(std::min(Day(), DaysInMonth(first.Year(), first.Month())) - 1) + TimeOfDay();
}

std::string DateTime::ToString(std::string_view pattern) const {
  const Fields fields{Year(), Month(), Day(), Hour(), Minute(), Second()};
  std::string text;
  while (!pattern.empty()) {
    const char letter = pattern.front();
    const size_t run = TakeRun(pattern);
    const size_t field = kFieldLetters.find(letter);
    text += field == kFieldLetters.npos ? std::string(run, letter)
                                        : Strings::PadLeft(std::to_string(fields[field]), run, '0');
  }
  return text;
}

}  // namespace lf
