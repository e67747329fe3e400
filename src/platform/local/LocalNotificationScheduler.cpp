/*
 * Keeps a list of pending notifications by id and logs each request. Each method checks for the
 * failure setting first, so a failing call throws before it records or changes anything.
 */
#include "platform/local/LocalNotificationScheduler.h"

#include "engine/core/Format.h"

namespace lf {

std::unique_ptr<NotificationScheduler> NotificationScheduler::Create() {
  return std::make_unique<LocalNotificationScheduler>();
}

void LocalNotificationScheduler::Initialize(const NotificationChannel& channel) {
  ThrowIfFailing();
  Record(Format("channel {} \"{}\" \"{}\"", channel.id, channel.name, channel.description));
}

void LocalNotificationScheduler::Schedule(const Notification& notification) {
  ThrowIfFailing();
  Record(Format("schedule {} at {} \"{}\" \"{}\"", notification.id,
                notification.deliveryTime.ToString("yyyy-MM-dd HH:mm:ss"), notification.title, notification.body));
  // Scheduling an id again replaces its earlier notification.
  pending[notification.id] = notification;
}

void LocalNotificationScheduler::Cancel(int id) {
  ThrowIfFailing();
  Record(Format("cancel {}", id));
  // An unknown id is recorded too, but erases nothing.
  pending.erase(id);
}

}  // namespace lf
