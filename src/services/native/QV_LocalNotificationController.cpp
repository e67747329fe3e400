/*
 * Packs notifications and channels into positional argument lists for the plug-in's notification
 * manager. The Send overloads narrow down step by step: a missing id is drawn at random, time
 * spans become milliseconds, and SetNotification builds the list for both the single and the
 * repeating kind. Nothing about a sent notification is kept here, so a caller needs the returned
 * id to cancel it later.
 */
#include "services/native/QV_LocalNotificationController.h"

#include <limits>

#include "engine/core/Random.h"
#include "engine/scene/Component.h"
#include "platform/Device.h"
#include "platform/NativePlugin.h"
#include "platform/Platform.h"

namespace lf {
namespace {

using Controller = QV_LocalNotificationController;

constexpr const char* kManagerClass = "com.Ombrix.AndroidNative.QVNotificationManager";
constexpr const char* kActionClass = "com.Ombrix.AndroidNative.NotificationAction";

struct Icons {
  std::string smallIcon = "app_icon";
};

// A missing class drops the call silently, and the Send methods still return their id, so an id
// does not prove that a notification is pending.
void CallManager(std::string_view method, const NativeList& arguments = {}) {
  NativePlugin& plugin = Platform::Get<NativePlugin>();
  if (plugin.HasClass(kManagerClass)) plugin.CallStatic(kManagerClass, method, arguments);
}

int RandomId() { return Random::Range(0, std::numeric_limits<int>::max()); }
// Dividing before multiplying drops the fraction: 2.9 seconds become 2, then 2000 ms, and half a
// second becomes 0. The overloads that take milliseconds skip this.
int64_t WholeSecondsInMs(TimeSpan span) { return span.Ticks() / TimeSpan::kTicksPerSecond * 1000; }
NativeValue AsInt(bool flag) { return flag ? 1 : 0; }
NativeValue TextOrNull(const std::optional<std::string>& text) { return text ? NativeValue(*text) : NativeValue(); }

NativeValue PopulateActions(const std::vector<Controller::Action>& actions) {
  if (actions.empty()) return {};
  // A NativeObject is described by a class and the calls to make on it, so each action becomes its
  // setters and then one add, in the order given.
  NativeObject list{"java.util.ArrayList", {}};
  for (const Controller::Action& action : actions) {
    const NativeObject built{kActionClass,
                             {{"setIdentifier", {action.Identifier}},
                              {"setTitle", {action.Title}},
                              {"setIcon", {TextOrNull(action.Icon)}},
                              {"setForeground", {action.Foreground}},
                              {"setReceiverName", {action.ReceiverName}},
                              {"setHandlerMethod", {action.HandlerMethod}}}};
    list.calls.push_back({"add", {built}});
  }
  return list;
}

// The two native calls differ only in the repeat interval, which follows the ticker text.
void SetNotification(int id, int64_t delayMs, std::optional<int64_t> repeatMs, const Controller::Content& content) {
  // The arguments are told apart by position. The message goes twice, the second time as the
  // ticker text. For id 7, delay 5000 and repeat 60000 the list begins 7, 5000, title, message,
  // message, 60000; without a repeat the sound flag comes sixth.
  NativeList arguments = {id, delayMs, content.title, content.message, content.message};
  if (repeatMs) arguments.push_back(*repeatMs);
  arguments.insert(arguments.end(),
                   {AsInt(content.sound), TextOrNull(content.soundName), AsInt(content.vibrate), AsInt(content.lights),
                    content.bigIcon, Controller::SmallIcon(), Controller::ToInt(content.bgColor),
                    Controller::BundleIdentifier(), content.channel, PopulateActions(content.actions)});
  // Presence decides, not value: a repeat of 0 is still in the list and still picks the repeating
  // call.
  CallManager(repeatMs ? "SetRepeatingNotification" : "SetNotification", arguments);
}

}  // namespace

Controller::Action::Action(std::string identifier, std::string title, const Component* handler)
    : Identifier(std::move(identifier)), Title(std::move(title)) {
  // Without a handler both names stay empty. With one, the object's name is copied now, so a later
  // change of name is not followed.
  if (!handler) return;
  ReceiverName = handler->Object().name;
  HandlerMethod = "OnAction";
}

std::string& Controller::SmallIcon() { return PerGame<Icons>().smallIcon; }

std::string Controller::BundleIdentifier() { return Platform::Get<Device>().ApplicationId(); }

int Controller::SendNotification(TimeSpan delay, const Content& content) {
  return SendNotification(RandomId(), delay, content);
}

int Controller::SendNotification(int id, TimeSpan delay, const Content& content) {
  return SendNotification(id, WholeSecondsInMs(delay), content);
}

int Controller::SendNotification(int id, int64_t delayMs, const Content& content) {
  SetNotification(id, delayMs, std::nullopt, content);
  return id;
}

int Controller::SendRepeatingNotification(TimeSpan delay, TimeSpan timeout, const Content& content) {
  return SendRepeatingNotification(RandomId(), delay, timeout, content);
}

int Controller::SendRepeatingNotification(int id, TimeSpan delay, TimeSpan timeout, const Content& content) {
  return SendRepeatingNotification(id, WholeSecondsInMs(delay), WholeSecondsInMs(timeout), content);
}

int Controller::SendRepeatingNotification(int id, int64_t delayMs, int64_t timeoutMs, const Content& content) {
  SetNotification(id, delayMs, timeoutMs, content);
  return id;
}

void Controller::CancelNotification(int id) { CallManager("CancelPendingNotification", {id}); }

void Controller::ClearNotifications() { CallManager("ClearShowingNotifications"); }

void Controller::CreateChannel(const Channel& channel) {
  NativeValue pattern;
  // An absent pattern stays an empty value, while a present but empty one goes as an empty list.
  if (const auto& steps = channel.vibrationPattern) pattern = NativeList(steps->begin(), steps->end());
  // The importance goes as its position in the enum, from None at 0 to Max at 5 with Default at 3,
  // so the order there must not change.
  CallManager("CreateChannel",
              {channel.identifier, channel.name, channel.description, static_cast<int32_t>(channel.importance),
               TextOrNull(channel.soundName), AsInt(channel.enableLights), ToInt(channel.lightColor),
               AsInt(channel.vibrate), pattern, BundleIdentifier()});
}

}  // namespace lf
