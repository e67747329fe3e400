/*
 * Works out whether an event is open on a day, and how long it stays so. Dated windows go through
 * GetActiveDateInfo, which asks InfoOn about each one; both the open check and the remaining time
 * are built on those answers. Week days are a set of flags and count only when there are no
 * windows.
 */
#include "progression/events/EventSchedule.h"

#include <algorithm>

#include "engine/core/Clock.h"
#include "engine/core/Strings.h"
#include "engine/reflect/Type.h"
#include "engine/text/Localization.h"
#include "foundation/helpers/FlagsHelper.h"

namespace lf {

void EventActiveDateData::Describe(Type<EventActiveDateData>& t) {
  t.Field("beginDate", &EventActiveDateData::beginDate)
      .Field("endDate", &EventActiveDateData::endDate)
      .Field("cycleOpenDays", &EventActiveDateData::cycleOpenDays)
      .Field("cycleCloseDays", &EventActiveDateData::cycleCloseDays);
}

DateTime EventActiveDateData::GetBegin() const { return EventSchedule::GetDate(beginDate); }

DateTime EventActiveDateData::GetEnd() const { return EventSchedule::GetDate(endDate); }

namespace EventSchedule {
namespace {

constexpr size_t kDaysInWeek = 7;

ActiveDateInfo InfoOn(const EventActiveDateData& window, DateTime day) {
  const DateTime begin = window.GetBegin();
  const bool hasEnd = !window.endDate.empty();
  // Outside the window only isOpen matters: the time description skips the end of a closed window.
  if (begin > day || (hasEnd && window.GetEnd() < day)) return {false, begin.AddDays(window.cycleOpenDays)};

  const int cycle = window.cycleOpenDays + window.cycleCloseDays;
  // Without this check the remainder below would divide by zero.
  if (cycle <= 0) Throw("The event window from {} has no days in its cycle", window.beginDate);
  // With 2 open and 3 closed days from the 1st, the 7th is day 6 % 5 = 1 of its cycle. That is
  // below 2, so it is open, and it ends 2 - 1 = 1 day later, at the midnight that begins the 8th.
  // The 9th is day 3 and closed.
  const int dayInCycle = (day - begin).Days() % cycle;
  DateTime end = day.AddDays(window.cycleOpenDays - dayInCycle);
  // The end date is itself open, so the period may last until the midnight after it, even if the
  // cycle would go on.
  if (hasEnd) end = std::min(end, window.GetEnd().AddDays(1));
  return {dayInCycle < window.cycleOpenDays, end};
}

}  // namespace

DateTime GetDate(const std::string& text) {
  const std::optional<DateTime> date = DateTime::ParseExact(text, "yyyy/M/d");
  if (!date) Throw("\"{}\" is not a date of the form yyyy/M/d", text);
  return *date;
}

bool IsDateDataError(const Windows& windows) {
  return std::ranges::any_of(windows, [](const EventActiveDateData& window) {
    // Stricter than InfoOn, which takes an empty endDate as a window without an end.
    return window.beginDate.empty() || window.endDate.empty() || window.cycleOpenDays < 1;
  });
}

bool IsInAppearDay(EventAppearDayOfWeek appearDay) {
  // The flags follow the week from Sunday as 0: Wednesday is 3, and 1 << 3 is its flag 8.
  return FlagsHelper::IsSet(appearDay, EventAppearDayOfWeek(1 << static_cast<int>(Clock::Now().DayOfWeek())));
}

bool DefaultIsActive(EventAppearDayOfWeek appearDay, const Windows& windows) {
  if (windows.empty()) return IsInAppearDay(appearDay);
  return std::ranges::any_of(GetActiveDateInfo(windows, Clock::Today()), &ActiveDateInfo::isOpen);
}

std::vector<ActiveDateInfo> GetActiveDateInfo(const Windows& windows, DateTime targetDate) {
  std::vector<ActiveDateInfo> infos;
  // The time of day is cut off, so that InfoOn counts whole days.
  for (const EventActiveDateData& window : windows) infos.push_back(InfoOn(window, targetDate.Date()));
  return infos;
}

std::string GetTimeDescriptionByActiveDate(const Windows& windows, DateTime targetDateTime) {
  std::optional<DateTime> end;
  for (const ActiveDateInfo& info : GetActiveDateInfo(windows, targetDateTime)) {
    if (info.isOpen && (!end || info.end < *end)) end = info.end;
  }
  if (!end) return "";
  // Measured from the exact time, not the day. If the period ends at the midnight that begins the
  // 8th, 18:00 on the 6th leaves 1 day and 6 hours and shows 1 day; 18:00 on the 7th shows 6
  // hours.
  const TimeSpan left = *end - targetDateTime;
  if (left.Days() <= 0) {
    return Localization::Translate("EventChatper/EventOpenHoursRemaining", {{"hours", std::to_string(left.Hours())}});
  }
  return Localization::Translate("EventChatper/EventOpenDaysRemaining", {{"days", std::to_string(left.Days())}});
}

std::string GetTimeDescriptionByWeekDay(EventAppearDayOfWeek appearDay) {
  std::vector<std::string> days;
  for (const EventAppearDayOfWeek day : EnumValues<EventAppearDayOfWeek>()) {
    if (FlagsHelper::IsSet(appearDay, day)) days.push_back(Localization::Translate("EventChatper/" + EnumName(day)));
  }
  if (days.size() == kDaysInWeek) return Localization::Translate("EventChatper/EveryDay");
  return days.empty() ? "(未翻譯)None" : Strings::Join(days, Localization::ListSeparator());
}

}  // namespace EventSchedule
}  // namespace lf
