#include "engine/core/Clock.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>

#include "engine/core/PerGame.h"
#include "engine/core/Time.h"

namespace lf::Clock {
namespace {

struct Adjustments {
  // What the clock would have shown when the engine started.
  std::optional<DateTime> fixedStart;
  TimeSpan skipped;
};

// The C library keeps the zone for the whole process, so the device's own is put back when the game ends.
class ZoneOverride {
 public:
  ZoneOverride() {
    if (const char* zone = std::getenv("TZ")) deviceZone = zone;
  }
  ~ZoneOverride() { Apply(deviceZone); }

  void Apply(const std::optional<std::string>& zone) {
    zone ? setenv("TZ", zone->c_str(), 1) : unsetenv("TZ");
    tzset();
  }

 private:
  std::optional<std::string> deviceZone;
};

DateTime SystemUtcNow() {
  using Ticks = std::chrono::duration<int64_t, std::ratio<1, TimeSpan::kTicksPerSecond>>;
  const auto sinceEpoch = std::chrono::duration_cast<Ticks>(std::chrono::system_clock::now().time_since_epoch());
  return DateTime::UnixEpoch() + TimeSpan::FromTicks(sinceEpoch.count());
}

TimeSpan EngineAge() { return TimeSpan::FromSeconds(Time::UnscaledNow()); }

DateTime Shifted(DateTime date, TimeSpan shift, DateTimeKind kind) {
  return DateTime::FromTicks(std::clamp<int64_t>(date.Ticks() + shift.Ticks(), 0, DateTime::kMaxTicks), kind);
}

}  // namespace

DateTime UtcNow() {
  const Adjustments& clock = PerGame<Adjustments>();
  const DateTime now = clock.fixedStart ? *clock.fixedStart + EngineAge() : SystemUtcNow();
  return Shifted(now, clock.skipped, DateTimeKind::Utc);
}

DateTime Now() { return ToLocal(UtcNow()); }

DateTime Today() { return Now().Date(); }

DateTime ToLocal(DateTime utc) {
  return utc.Kind() == DateTimeKind::Local ? utc : Shifted(utc, UtcOffsetAt(utc), DateTimeKind::Local);
}

DateTime ToUtc(DateTime local) {
  if (local.Kind() == DateTimeKind::Utc) return local;
  // Around a change of the clocks there are two offsets to choose from. The one before the change also serves for an
  // hour that was left out, so that a midnight that never happened still falls on its own day.
  const TimeSpan day = TimeSpan::FromDays(1);
  const auto assumingOffsetAt = [local](TimeSpan distance) {
    return Shifted(local, -UtcOffsetAt(Shifted(local, distance, DateTimeKind::Utc)), DateTimeKind::Utc);
  };
  const DateTime afterChange = assumingOffsetAt(day);
  return ToLocal(afterChange) == local ? afterChange : assumingOffsetAt(-day);
}

TimeSpan UtcOffsetAt(DateTime utc) {
  const std::time_t seconds = (utc - DateTime::UnixEpoch()).Ticks() / TimeSpan::kTicksPerSecond;
  std::tm local{};
  return localtime_r(&seconds, &local) ? TimeSpan::FromSeconds(static_cast<double>(local.tm_gmtoff)) : TimeSpan();
}

void Fix(DateTime utc) { PerGame<Adjustments>() = {.fixedStart = utc - EngineAge(), .skipped = {}}; }

void Skip(TimeSpan span) {
  TimeSpan& skipped = PerGame<Adjustments>().skipped;
  skipped = skipped + span;
}

void SetZone(const std::string& zone) { PerGame<ZoneOverride>().Apply(zone); }

}  // namespace lf::Clock
