// Lets one template serve many pages: it applies what a page changes on an element, and undoes it afterwards. An
// element adds it to its object on first use. A record that cannot be applied is logged and skipped.
#pragma once

#include <map>

#include "engine/scene/ObjectPaths.h"
#include "view/design/ViewBindings.h"

namespace lf {

class ViewRuntimeOverride : public Component {
 public:
  // Holds the handlers' components that no scene had.
  static constexpr char GeneratedScriptInstanceObjectName[] = "Generated_ViewSystem";

  void ApplyOverride(const ViewOverrideList& overrideDatas);
  // Each member that was overridden gets the value that it had before its first override.
  void ResetToDefaultValues();

  // A handler is a described method that takes the control (`Component&`) or nothing, on the first active component of
  // its class. It is not called during a full-page change.
  void SetEvent(const ViewEventList& eventDatas);
  // Takes the listeners that code added off the bound events as well.
  void ClearAllEvent();

  void ApplyNavigation(const ViewNavigationList& navigationDatas);
  void DisableNavigation();
  // Undoes the last DisableNavigation.
  void RevertToLastNavigation();

  // These raise a ContentError for a record that does not fit the template, and change nothing.
  static void Check(SceneObject& element, const ViewElementPropertyOverrideData& data);
  static void Check(SceneObject& element, const ViewElementEventData& data);
  static void Check(SceneObject& element, const ViewElementNavigationData& data);

 private:
  struct TemplateDefaultField {
    MemberTarget target;
    std::any defaultValue;
  };
  struct Handler {
    Ref<Component> script;
    const Method* method = nullptr;
  };

  const MemberTarget& Target(const ViewSystemComponentData& data, const ContentNode& where);
  void RememberDefault(const MemberTarget& target);
  const Handler& HandlerOf(const ViewElementEventData& data);
  void Bind(const ViewElementEventData& data);
  static void EventHandler(const Handler& handler, Component* control);

  std::map<std::string, MemberTarget> cachedTargets;
  std::map<std::string, MemberTarget> cachedBoundEvent;
  // One that could not be made stays empty, and is not tried again.
  std::map<std::string, Handler> cachedDelegate;
  std::vector<TemplateDefaultField> templateDefaultFields;
  std::vector<size_t> currentModifiedField;  // indices of the above
  std::vector<std::pair<Ref<Selectable>, NavigationMode>> lastNavigationDatas;
};

}  // namespace lf
