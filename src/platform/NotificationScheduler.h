// Reminders that the device shows at a set time, also while the game is closed. Any call may throw.
#pragma once

#include <memory>
#include <string>

#include "engine/core/DateTime.h"

namespace lf {

struct NotificationChannel {
  std::string id;
  std::string name;
  std::string description;
};

struct Notification {
  int id = 0;
  std::string title;
  std::string body;
  DateTime deliveryTime;  // the device's local time
};

class NotificationScheduler {
 public:
  static std::unique_ptr<NotificationScheduler> Create();
  virtual ~NotificationScheduler() = default;

  // May be repeated.
  virtual void Initialize(const NotificationChannel& channel) = 0;
  // Replaces a pending notification of the same id.
  virtual void Schedule(const Notification& notification) = 0;
  virtual void Cancel(int id) = 0;
};

}  // namespace lf
