#include "view/design/ViewBindings.h"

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
    for (const ContentNode& handler : handlers.IsList() ? handlers.Items() : std::vector{handlers}) {
      const std::string& text = handler.AsString();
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
    list.push_back({{control + ".navigation"}, ReadAs<NavigationMode>(mode), mode});
  }
  return list;
}

}  // namespace lf
