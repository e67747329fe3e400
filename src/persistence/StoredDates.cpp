/*
 * Holds stored dates and stamps to what the clock now allows. Limit asks Latest or LatestStamp for
 * the rule's upper bound, and WithinClock keeps the value or replaces it. The week's allowance
 * decides whether a value is replaced, but the replacement is the bound itself.
 */
#include "persistence/StoredDates.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <utility>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "foundation/time/GlobalTimer.h"

namespace lf::StoredDates {

bool IsBeyondClock(DateTime stored, DateTime latest) {
  // Exactly seven days ahead still stands: with a bound of noon on the 10th, noon on the 17th is
  // kept and a second later is not.
  return stored.Ticks() - kSetBackAllowance.Ticks() > latest.Ticks();
}

bool WasEndedAhead(DateTime endedOn) {
  return endedOn != DateTime::MinValue() && IsBeyondClock(endedOn, Clock::Today());
}

DateTime WithinClock(DateTime stored, DateTime latest, std::string_view what) {
  if (!IsBeyondClock(stored, latest)) return stored;
  constexpr std::string_view kPattern = "yyyy-MM-dd HH:mm:ss";
  Log::Warning("{} is {}, more than a week after what the clock allows: it is read as {}", what,
               stored.ToString(kPattern), latest.ToString(kPattern));
  return latest.WithKind(stored.Kind());
}

int WithinClock(int stamp, int latest, std::string_view what) {
  // Widened to 64 bits, since taking a week off a stamp near INT_MIN would overflow an int.
  if (int64_t{stamp} - static_cast<int64_t>(kSetBackAllowance.TotalSeconds()) <= latest) return stamp;
  Log::Warning("{} is the stamp {}, more than a week after what the clock allows: it is read as {}", what, stamp,
               latest);
  return latest;
}

DateTime Latest(const StoredDateRule& rule, DateTimeKind kind) {
  const bool isUtc = kind == DateTimeKind::Utc;
  DateTime now = isUtc ? Clock::UtcNow() : Clock::Now();
  if (rule.unit == StoredDateRule::Unit::Day) now = isUtc ? Clock::ToUtc(Clock::Today()) : Clock::Today();
  // Near the end of the calendar there is no later date to keep apart from the last.
  return now.Ticks() > DateTime::kMaxTicks - rule.period.Ticks() ? DateTime::MaxValue() : now + rule.period;
}

int LatestStamp(const StoredDateRule& rule) {
  const int64_t latest = int64_t{GlobalTimer::CurrentTimeStamp()} + static_cast<int64_t>(rule.period.TotalSeconds());
  // A long period can carry the sum past the int range, so it is capped.
  return static_cast<int>(std::min<int64_t>(latest, INT_MAX));
}

bool Limit(const StoredDateRule& rule, std::any& value, std::string_view key) {
  if (rule.kind == StoredDateRule::Kind::None) return false;
  if (rule.unit == StoredDateRule::Unit::Stamp) {
    // The pointer form of any_cast gives null for another type instead of throwing, so such a
    // value stays as it is and counts as unchanged.
    int* stamp = std::any_cast<int>(&value);
    if (!stamp) return false;
    const int kept = WithinClock(*stamp, LatestStamp(rule), key);
    // exchange stores the kept value and returns the old one, so the comparison tells whether
    // anything changed.
    return std::exchange(*stamp, kept) != kept;
  }
  DateTime* date = std::any_cast<DateTime>(&value);
  if (!date) return false;
  const DateTime kept = WithinClock(*date, Latest(rule, date->Kind()), key);
  return std::exchange(*date, kept) != kept;
}

}  // namespace lf::StoredDates
