// The front of the notification half of the maker's native phone plug-in. Without the plug-in's notification manager
// nothing happens. The game's own reminders go through NotificationScheduler instead.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/DateTime.h"

namespace lf {

class Component;

class QV_LocalNotificationController {
 public:
  enum class Importance { None, Min, Low, Default, High, Max };

  struct ByteColor {
    uint8_t r = 0, g = 0, b = 0, a = 255;
  };

  // A button on a notification. Its press is delivered to a method of a named scene object.
  struct Action {
    Action(std::string identifier, std::string title, const Component* handler);

    std::string Identifier;
    std::string Title;
    std::optional<std::string> Icon;
    bool Foreground = true;
    std::string ReceiverName;
    std::string HandlerMethod;
  };

  struct Content {
    std::string title;
    std::string message;
    ByteColor bgColor;
    bool sound = true;
    bool vibrate = true;
    bool lights = true;
    std::string bigIcon = {};
    std::optional<std::string> soundName = {};
    std::string channel = "default";
    std::vector<Action> actions = {};
  };

  struct Channel {
    std::string identifier;
    std::string name;
    std::string description;
    ByteColor lightColor;
    bool enableLights = true;
    std::optional<std::string> soundName = {};
    Importance importance = Importance::Default;
    bool vibrate = true;
    std::optional<std::vector<int64_t>> vibrationPattern = {};
  };

  // The resource name of the small icon on every notification.
  static std::string& SmallIcon();
  static std::string BundleIdentifier();
  // 0xRRGGBB.
  static int32_t ToInt(ByteColor color) { return color.r << 16 | color.g << 8 | color.b; }

  // Each returns the notification's id, a random one where none is given. A time span counts in whole seconds.
  static int SendNotification(TimeSpan delay, const Content& content);
  static int SendNotification(int id, TimeSpan delay, const Content& content);
  static int SendNotification(int id, int64_t delayMs, const Content& content);
  static int SendRepeatingNotification(TimeSpan delay, TimeSpan timeout, const Content& content);
  static int SendRepeatingNotification(int id, TimeSpan delay, TimeSpan timeout, const Content& content);
  static int SendRepeatingNotification(int id, int64_t delayMs, int64_t timeoutMs, const Content& content);

  static void CancelNotification(int id);
  // Clears those that are showing; pending ones stay.
  static void ClearNotifications();
  static void CreateChannel(const Channel& channel);
};

}  // namespace lf
