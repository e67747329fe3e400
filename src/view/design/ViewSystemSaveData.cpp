/*
 * Maps the whole screen design to content and checks it before a page is opened. FindProblems goes
 * through the states, then the pages, and gathers one line of text for each problem instead of
 * stopping at the first. The item checks signal a problem by throwing ContentError, and the loops
 * around them catch it and add the name of the page or state. Navigation that a page gives to its
 * state's elements is checked apart, because its items live in another view.
 */
#include "view/design/ViewSystemSaveData.h"

#include <algorithm>
#include <set>

#include "engine/reflect/Type.h"
#include "view/elements/ViewElement.h"
#include "view/elements/ViewRuntimeOverride.h"

namespace lf {
namespace {

const RegisterTypes<ViewSystemSaveData> registered;

bool IsParentPath(SceneObject& uiRoot, std::string_view path) {
  // The slash belongs to the prefix, so with a root named "UI" the path "UI/Top" is looked up as
  // "Top", while "UIExtra/Top" is refused without a lookup.
  const std::string prefix = uiRoot.name + "/";
  return path == uiRoot.name || (path.starts_with(prefix) && uiRoot.Find(path.substr(prefix.size())));
}

void CheckItem(const ViewPageItem& item, SceneObject& uiRoot) {
  // The order matters: the later checks use the template's object, so a missing template must end
  // the check here. The first failure throws, so an item yields at most one problem at a time.
  if (!item.viewElement) Throw<ContentError>("it has no viewElement");
  SceneObject& element = item.viewElement->Object();
  if (!element.FindRect()) Throw<ContentError>("its template has no rect");
  if (!IsParentPath(uiRoot, item.parentPath)) Throw<ContentError>("there is no parent \"{}\"", item.parentPath);
  for (const auto& data : item.overrideDatas) ViewRuntimeOverride::Check(element, data);
  for (const auto& data : item.eventDatas) ViewRuntimeOverride::Check(element, data);
  for (const auto& data : item.navigationDatas) ViewRuntimeOverride::Check(element, data);
}

}  // namespace

void ViewSystemSaveData::ViewSystemBaseSetting::Describe(Type<ViewSystemBaseSetting>& t) {
  t.Field("UseNavigationSetting", &ViewSystemBaseSetting::UseNavigationSetting)
      .Field("ViewControllerObjectPath", &ViewSystemBaseSetting::ViewControllerObjectPath)
      .Field("UIRoot", &ViewSystemBaseSetting::UIRoot)
      .Field("UIRootScene", &ViewSystemBaseSetting::UIRootScene)
      .Field("_maxWaitingTime", &ViewSystemBaseSetting::_maxWaitingTime)
      .Field("minimumTimeInterval", &ViewSystemBaseSetting::minimumTimeInterval);
}

void ViewSystemSaveData::Describe(Type<ViewSystemSaveData>& t) {
  t.Field("globalSetting", &ViewSystemSaveData::globalSetting)
      .Field("viewStates", &ViewSystemSaveData::viewStates)
      .Field("viewPages", &ViewSystemSaveData::viewPages);
}

// What a page gives its state's elements must name an item of that state, by an id that the state writes out.
void ViewSystemSaveData::CheckStateNavigation(const ViewPage& page, std::vector<std::string>& problems) const {
  const auto state = std::ranges::find(viewStates, page.viewState, &ViewState::name);
  for (const ViewElementNavigationDataViewState& entry : page.navigationDatasForViewState) {
    const ViewPageItem* item = nullptr;
    if (state != viewStates.end()) {
      const auto found = std::ranges::find(state->viewPageItems, entry.viewPageItemId, &ViewPageItem::Id);
      if (found != state->viewPageItems.end()) item = &*found;
    }
    // Caught inside the loop, so that one bad entry does not hide the problems of the next. A
    // missing state leaves item null and is reported here for each entry.
    try {
      if (!item) Throw<ContentError>("no item of state \"{}\" has the id \"{}\"", page.viewState, entry.viewPageItemId);
      // The check of the state itself has already reported an item without a template.
      if (!item->viewElement) continue;
      for (const auto& data : entry.navigationDatas) ViewRuntimeOverride::Check(item->viewElement->Object(), data);
    } catch (const ContentError& error) {
      problems.push_back(Format("page {}, navigation for its state: {}", page.name, error.what()));
    }
  }
}

std::vector<std::string> ViewSystemSaveData::FindProblems() const {
  std::vector<std::string> problems;
  const auto check = [&](std::string_view kind, const View& view, std::set<std::string>& names) {
    // A name used three times gives two lines, one for each repeat. States and pages have separate
    // sets, so a state and a page may share a name.
    if (!names.insert(view.name).second) problems.push_back(Format("{} {} is defined twice", kind, view.name));
    for (const ViewPageItem& item : view.viewPageItems) {
      try {
        CheckItem(item, *globalSetting.UIRoot);
      } catch (const ContentError& error) {
        problems.push_back(Format("{} {}, item {}: {}", kind, view.name, item.DisplayName(), error.what()));
      }
    }
  };

  std::set<std::string> stateNames;
  std::set<std::string> pageNames;
  // States go first, because the pages below are checked against the complete set of state names.
  for (const ViewState& state : viewStates) check("state", state, stateNames);
  for (const ViewPage& page : viewPages) {
    check("page", page, pageNames);
    // An overlay may do without a state, but one that it names must exist. A full page must always
    // name a state.
    const bool needsState = !page.IsOverlay() || !page.viewState.empty();
    if (needsState && !stateNames.contains(page.viewState)) {
      problems.push_back(Format("page {}: there is no state \"{}\"", page.name, page.viewState));
    }
    CheckStateNavigation(page, problems);
  }
  return problems;
}

}  // namespace lf
