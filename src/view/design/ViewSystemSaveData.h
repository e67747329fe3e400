// The design of all screens: the UI root, the view states and the pages.
#pragma once

#include "engine/assets/Asset.h"
#include "view/design/ViewPage.h"

namespace lf {

class ViewSystemSaveData : public Asset {
 public:
  struct ViewSystemBaseSetting {
    bool UseNavigationSetting = false;     // kept with the design; nothing reads it
    std::string ViewControllerObjectPath;  // the name that the page controller's object should have
    Ref<SceneObject> UIRoot;
    Ref<SceneObject> UIRootScene;  // kept with the design; nothing reads it
    float _maxWaitingTime = 1.5f;
    float minimumTimeInterval = 0.2f;  // seconds; the controller keeps a copy, and nothing depends on it

    // The longest that a full-page change waits for an animation, in seconds.
    float MaxWaitingTime() const { return Clamp(_maxWaitingTime, 0.f, 1.f); }

    static void Describe(Type<ViewSystemBaseSetting>& t);
  };

  ViewSystemBaseSetting globalSetting;
  std::vector<ViewState> viewStates;
  std::vector<ViewPage> viewPages;

  // What would otherwise go wrong only when a page is opened: a missing state, template, parent, member or handler, or
  // a name that is used twice. One line for each.
  std::vector<std::string> FindProblems() const;

  static void Describe(Type<ViewSystemSaveData>& t);

 private:
  void CheckStateNavigation(const ViewPage& page, std::vector<std::string>& problems) const;
};

}  // namespace lf
