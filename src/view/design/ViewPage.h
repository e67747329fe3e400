// Pages and view states: lists of elements, each with its place and timing. docs/pages.md shows how they are written.
#pragma once

#include <map>

#include "view/design/ViewBindings.h"

namespace lf {

class ViewElement;

struct ViewPageItem {
  LF_NESTED_ENUM(PlatformOption, Nothing = 0, Android = 1, iOS = 2, UWP = 4, tvOS = 8, All = 15);

  std::string Id;
  std::string name;
  Ref<ViewElement> viewElement;  // the template
  ViewOverrideList overrideDatas;
  ViewEventList eventDatas;
  ViewNavigationList navigationDatas;
  std::string parentPath;  // below the page controller
  // Seconds that an element which is on screen already takes to glide here. If negative, it leaves and comes again.
  float TweenTime = 0.4f;
  float delayIn = 0.f;
  float delayOut = 0.f;
  PlatformOption excludePlatform = PlatformOption::Nothing;

  // Set when the page is prepared, and kept after it has left.
  Ref<ViewElement> runtimeViewElement;
  Ref<SceneObject> runtimeParent;

  std::string DisplayName() const;
  bool IsExcludedOn(PlatformOption platform) const { return int(excludePlatform) & int(platform); }
  void TakeInstance(ViewElement& instance);
  // False once a copy that is not unique has gone back to the pool: it may serve another page by now.
  bool HoldsInstance() const;

  static void Describe(Type<ViewPageItem>& t);
  void OnRead(const ContentNode& node);

 private:
  int returnCountWhenTaken = 0;
};

struct View {
  std::string name;  // the file's, unless it says otherwise
  std::vector<ViewPageItem> viewPageItems;

  // By display name; the first of several, or null.
  const ViewPageItem* FindItem(std::string_view displayName) const;
  // The first item whose instance this is, or null.
  const ViewPageItem* FindItemHolding(const ViewElement& instance) const;

  static void Describe(Type<View>& t);
  void OnRead(const ContentNode& node);
};

// Elements that come with every page which names the state, and stay while the next page names it too.
struct ViewState : View {};

// One control of one item. Without an item it is the page's first control.
struct ViewElementNavigationTarget {
  std::string viewPageItemId;
  std::string targetTransformPath;

  static void Describe(Type<ViewElementNavigationTarget>& t);
};

struct ViewPage : View {
  LF_NESTED_ENUM(ViewPageType, FullPage, Overlay);
  // When a full page starts to show: with the previous page's leave, after it, or after a time of its own.
  LF_NESTED_ENUM(ViewPageTransitionTimingType, 與前動畫同時, 接續前動畫, 自行設定);

  std::string viewState;
  ViewPageType viewPageType = ViewPageType::FullPage;
  ViewPageTransitionTimingType viewPageTransitionTimingType{};
  float customPageTransitionWaitTime = 0.5f;
  // Showing the page selects a control.
  bool IsNavigation = false;
  ViewElementNavigationTarget firstSelectSetting;
  // The navigation that the page gives to its state's elements, by item id.
  std::map<std::string, ViewNavigationList> stateNavDict;

  bool IsOverlay() const { return viewPageType == ViewPageType::Overlay; }
  // Null when there is none.
  Selectable* FirstSelected() const;

  static void Describe(Type<ViewPage>& t);
};

}  // namespace lf
