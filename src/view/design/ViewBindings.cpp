/*
 * Turns page data written as text into typed values. The list readers walk a node's entries, take
 * the key as the target below the element and convert the value; event and navigation entries also
 * keep the node they came from. The vector functions share one comma parser, which gives nothing
 * when a number is missing or unreadable.
 */
#include "view/design/ViewBindings.h"

#include "engine/core/Strings.h"
#include "engine/reflect/ValueType.h"

namespace lf {

ViewOverrideList ViewOverrideList::Read(const ContentNode& node) {
  ViewOverrideList list;
  for (const auto& [target, value] : node.Entries()) list.push_back({{target}, value});
  return list;
}

ViewEventList ViewEventList::Read(const ContentNode& node) {
  ViewEventList list;
  for (const auto& [target, handlers] : node.Entries()) {
    // A lone handler is wrapped in a list of one, so both written forms take the same path.
    for (const ContentNode& handler : handlers.IsList() ? handlers.Items() : std::vector{handlers}) {
      const std::string& text = handler.AsString();
      // The first dot splits: "UIManager.SomeHandler" gives "UIManager" and "SomeHandler", and a
      // further dot would stay in the method name.
      const size_t dot = text.find('.');
      if (dot == text.npos) handler.Fail("a handler is written Class.Method");
      list.push_back({{target}, text.substr(0, dot), text.substr(dot + 1), handler});
    }
  }
  return list;
}

ViewNavigationList ViewNavigationList::Read(const ContentNode& node) {
  ViewNavigationList list;
  for (const auto& [control, mode] : node.Entries()) {
    // "Close/Button" becomes the target "Close/Button.navigation", the same member form that
    // overrides use.
    list.push_back({{control + ".navigation"}, ReadAs<NavigationMode>(mode), mode});
  }
  return list;
}

namespace {

// The first `count` numbers between the commas.
std::optional<std::vector<float>> Numbers(std::string_view text, size_t count) {
  if (text.starts_with('(') && text.ends_with(')')) text = text.substr(1, text.size() - 2);
  const std::vector<std::string> parts = Strings::Split(text, ',');
  // Surplus parts are ignored: "(1, 2, 3)" read with a count of 2 gives 1 and 2.
  if (parts.size() < count) return std::nullopt;
  std::vector<float> numbers;
  for (size_t i = 0; i < count; ++i) {
    const std::optional<float> number = Strings::ParseFloat(parts[i]);
    if (!number) return std::nullopt;
    numbers.push_back(*number);
  }
  return numbers;
}

}  // namespace

std::optional<Vec3> VectorConvert::StringToVector3(std::string_view text) {
  const auto v = Numbers(text, 3);
  return v ? std::optional(Vec3((*v)[0], (*v)[1], (*v)[2])) : std::nullopt;
}

std::optional<Vec2> VectorConvert::StringToVector2(std::string_view text) {
  const auto v = Numbers(text, 2);
  return v ? std::optional(Vec2((*v)[0], (*v)[1])) : std::nullopt;
}

}  // namespace lf
