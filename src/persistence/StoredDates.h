// Dates and stamps in the save may have been written while the device's clock ran ahead (a dead battery, a bad time
// server). One far beyond what the clock allows is brought back to it as it is read, with a warning, so that a clock
// once wrong costs at most a day: what was taken on the wrong day counts as taken today, and the next day's prizes come
// as usual.
//
// The entity mapper does this for every member whose Describe marks it `Happened` or `ComesWithin`. A system whose
// limit depends on more than the member (a date inside an id, an item's own cycle) calls WithinClock itself.
// A record that a start ends or replaces once the clock is past its end (a season, a cycle) cannot be brought back by
// its dates alone: its system keeps it as it was, with the day of that start, and asks WasEndedAhead at later starts.
#pragma once

#include <any>
#include <string_view>

#include "engine/core/DateTime.h"
#include "engine/reflect/TypeInfo.h"

namespace lf::StoredDates {

// A date at most this far beyond what the clock allows stands. A clock a few days behind is more likely wrong now than
// it was when it wrote, so what was taken waits for its day to come again and setting the clock back and forth pays
// nothing twice; only a date further ahead is taken for one that a clock running ahead wrote.
constexpr TimeSpan kSetBackAllowance = TimeSpan::FromTicks(7 * TimeSpan::kTicksPerDay);

// Whether `stored` lies more than the allowance after `latest`: only a clock running ahead can have written it.
bool IsBeyondClock(DateTime stored, DateTime latest);

// Whether a record that a start on `endedOn` ended or replaced (a season, a cycle) was ended by a clock that ran ahead,
// as today's clock now shows. A system keeps such a record as it was, with that day, and brings it back when so.
bool WasEndedAhead(DateTime endedOn);

// `stored`, or `latest` when `stored` lies more than the allowance after it. `what` names the value in the warning.
DateTime WithinClock(DateTime stored, DateTime latest, std::string_view what);
int WithinClock(int stamp, int latest, std::string_view what);

// The latest that a date under `rule` may be at this moment: now (today, for a day), plus the rule's period. A date of
// the kind Utc goes with the clock in UTC, any other with the local one.
DateTime Latest(const StoredDateRule& rule, DateTimeKind kind = DateTimeKind::Local);
int LatestStamp(const StoredDateRule& rule);

// Applies the rule to a value just read for the key `key`: a DateTime, or an int for a stamp. Whether it changed it.
bool Limit(const StoredDateRule& rule, std::any& value, std::string_view key);

}  // namespace lf::StoredDates
