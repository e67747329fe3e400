// The stand-in of the notification scheduler. It shows nothing: it lists what was scheduled since the game started,
// and records every call.
#pragma once

#include <map>

#include "platform/NotificationScheduler.h"
#include "platform/local/StandIn.h"

namespace lf {

class LocalNotificationScheduler : public NotificationScheduler, StandIn {
 public:
  LocalNotificationScheduler() : StandIn("notifications") {}

  void Initialize(const NotificationChannel& channel) override;
  void Schedule(const Notification& notification) override;
  void Cancel(int id) override;

  // By id.
  const std::map<int, Notification>& Pending() const { return pending; }

 private:
  std::map<int, Notification> pending;
};

}  // namespace lf
