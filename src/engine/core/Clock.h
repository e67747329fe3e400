// The wall clock and the time zone. The game asks nothing else for the date, so that tests and the test driver can
// decide it. Whatever they set ends with the engine.
#pragma once

#include <string>

#include "engine/core/DateTime.h"

namespace lf::Clock {

DateTime UtcNow();
DateTime Now();
// Local midnight at the start of today.
DateTime Today();

// Both use the offset that the zone has at that instant, summer time included, and stop at the ends of the calendar.
// A date that already has the wanted kind is returned as it is.
DateTime ToLocal(DateTime utc);
DateTime ToUtc(DateTime local);
TimeSpan UtcOffsetAt(DateTime utc);

// Leaves the system's clock: it is `utc` now, and time passes with the engine's unscaled frame time.
void Fix(DateTime utc);
// Jumps ahead (or back), as if the device had been put aside.
void Skip(TimeSpan span);
// Takes the values of the TZ variable: "UTC", "Asia/Taipei", "CET-1CEST,M3.5.0,M10.5.0/3".
void SetZone(const std::string& zone);

}  // namespace lf::Clock
