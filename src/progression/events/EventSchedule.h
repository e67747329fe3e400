// When an event is open: on certain week days, or inside dated windows. All days are the device's local days.
#pragma once

#include <string>
#include <vector>

#include "engine/core/DateTime.h"

namespace lf {

template <class T>
class Type;

LF_ENUM(EventAppearDayOfWeek, Sunday = 1, Monday = 2, Tuesday = 4, Wednesday = 8, Thursday = 16, Friday = 32,
        Saturday = 64);
LF_FLAG_OPERATORS(EventAppearDayOfWeek)

// A window. From its first day on, open and closed days take turns.
struct EventActiveDateData {
  // "yyyy/M/d", both included.
  std::string beginDate;
  std::string endDate;
  int cycleOpenDays = 1;
  int cycleCloseDays = 0;

  static void Describe(Type<EventActiveDateData>& t);

  DateTime GetBegin() const;
  DateTime GetEnd() const;
};

namespace EventSchedule {

using Windows = std::vector<EventActiveDateData>;

struct ActiveDateInfo {
  bool isOpen = false;
  DateTime end;  // the midnight that ends the open period
};

// Throws unless the text is "yyyy/M/d".
DateTime GetDate(const std::string& text);
// For checking content.
bool IsDateDataError(const Windows& windows);

bool IsInAppearDay(EventAppearDayOfWeek appearDay);
// Windows, when there are any, replace the week days.
bool DefaultIsActive(EventAppearDayOfWeek appearDay, const Windows& windows);
// One answer for each window.
std::vector<ActiveDateInfo> GetActiveDateInfo(const Windows& windows, DateTime targetDate);

// The time left of the open period that ends first; empty when none is open.
std::string GetTimeDescriptionByActiveDate(const Windows& windows, DateTime targetDateTime);
std::string GetTimeDescriptionByWeekDay(EventAppearDayOfWeek appearDay);

}  // namespace EventSchedule
}  // namespace lf
