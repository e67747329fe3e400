// What a page changes on an element that it places: members, the handlers of its controls, and their navigation.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/ContentNode.h"
#include "engine/ui/controls/Selectable.h"

namespace lf {

// A member below an element, written as in any content: "Title/Localize.term".
struct ViewSystemComponentData {
  std::string target;
};

struct ViewElementPropertyOverrideData : ViewSystemComponentData {
  ContentNode Value;
};

struct ViewElementEventData : ViewSystemComponentData {
  std::string scriptName;
  std::string methodName;
  ContentNode place;
};

struct ViewElementNavigationData : ViewSystemComponentData {
  NavigationMode mode = NavigationMode::None;
  ContentNode place;
};

// { "Title/Localize.term": "Shop/Title", "Badge.active": false }. A screen may have such a list as a member too.
struct ViewOverrideList : std::vector<ViewElementPropertyOverrideData> {
  static ViewOverrideList Read(const ContentNode& node);
};

// { "Close/Button.onClick": "UIManager.SomeHandler" }; an event may also have a list of handlers.
struct ViewEventList : std::vector<ViewElementEventData> {
  static ViewEventList Read(const ContentNode& node);
};

// { "Close/Button": "Automatic" }
struct ViewNavigationList : std::vector<ViewElementNavigationData> {
  static ViewNavigationList Read(const ContentNode& node);
};

// Vectors that page data writes as texts: "(1.500, 2.000, -3.000)", or the numbers without the parentheses. Null when
// the text holds too few numbers.
namespace VectorConvert {
std::optional<Vec3> StringToVector3(std::string_view text);
std::optional<Vec2> StringToVector2(std::string_view text);
}  // namespace VectorConvert

}  // namespace lf
