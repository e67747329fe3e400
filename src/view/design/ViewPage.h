// Pages and view states: lists of elements, each with its place and timing. docs/pages.md shows how they are written.
#pragma once

#include <map>

#include "foundation/easing/EaseStyle.h"
#include "view/design/ViewBindings.h"

namespace lf {

class ViewElement;

struct ViewPageItem {
  LF_NESTED_ENUM(PlatformOption, Nothing = 0, Android = 1, iOS = 2, UWP = 4, tvOS = 8, All = 15);

  // Made at once for a new item; content gives one only where a page's navigation must name the item.
  std::string Id;
  std::string name;
  Ref<ViewElement> viewElement;  // the template
  ViewOverrideList overrideDatas;
  ViewEventList eventDatas;
  ViewNavigationList navigationDatas;
  std::string parentPath;  // below the page controller
  // Seconds that an element which is on screen already takes to glide here. If negative, it leaves and comes again.
  float TweenTime = 0.4f;
  // Kept with the design; nothing reads it.
  EaseStyle easeType = EaseStyle::QuadEaseOut;
  float delayIn = 0.f;
  float delayOut = 0.f;
  PlatformOption excludePlatform = PlatformOption::Nothing;

  // Set when the page is prepared, and kept after it has left.
  Ref<ViewElement> runtimeViewElement;
  Ref<SceneObject> runtimeParent;

  ViewPageItem() { GenerateId(); }

  // When it has none: eight lowercase hexadecimal digits, fresh for each item.
  void GenerateId();
  std::string DisplayName() const;
  bool IsExcludedOn(PlatformOption platform) const { return int(excludePlatform) & int(platform); }
  void TakeInstance(ViewElement& instance);
  // False once a copy that is not unique has gone back to the pool: it may serve another page by now.
  bool HoldsInstance() const;

  static void Describe(Type<ViewPageItem>& t);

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
struct ViewState : View {
  // Kept with the design; nothing reads it.
  int targetFrameRate = -1;

  static void Describe(Type<ViewState>& t);
};

// One control of one item. Without an item it is the page's first control.
struct ViewElementNavigationTarget {
  std::string viewPageItemId;
  std::string targetTransformPath;

  static void Describe(Type<ViewElementNavigationTarget>& t);
};

// The navigation that a page gives to one element of its state. A page may name an item more than once.
struct ViewElementNavigationDataViewState {
  std::string viewPageItemId;
  ViewNavigationList navigationDatas;

  static void Describe(Type<ViewElementNavigationDataViewState>& t);
  void OnRead(const ContentNode& node) const;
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
  // The navigation that the page gives to its state's elements, in written order.
  std::vector<ViewElementNavigationDataViewState> navigationDatasForViewState;

  bool IsOverlay() const { return viewPageType == ViewPageType::Overlay; }
  // The same by item id, the lists of one id joined in written order. Made on first use and kept.
  const std::map<std::string, ViewNavigationList>& stateNavDict() const;
  // Null when there is none.
  Selectable* FirstSelected() const;

  static void Describe(Type<ViewPage>& t);

 private:
  mutable std::optional<std::map<std::string, ViewNavigationList>> _navigationDatasForViewStateDict;
};

}  // namespace lf
