/*
 * Maps pages, view states and their items to content keys, and answers questions about a page that
 * is being shown. An item joins the written design (template, overrides, timing) with the runtime
 * instance that it took for the page. TakeInstance must come before HoldsInstance or FirstSelected
 * can give a useful answer, since both start from the runtime element. The ids that tie a page's
 * navigation to items are made here when content gives none.
 */
#include "view/design/ViewPage.h"

#include <algorithm>
#include <random>

#include "engine/reflect/Type.h"
#include "view/elements/ViewElement.h"

namespace lf {

void ViewPageItem::Describe(Type<ViewPageItem>& t) {
  // The keys "set", "on" and "navigation" stand for the three lists of bindings. The runtime
  // element, its parent and the return count are not described, as they belong to a running page
  // and not to the design.
  t.Field("Id", &ViewPageItem::Id)
      .Field("name", &ViewPageItem::name)
      .Field("viewElement", &ViewPageItem::viewElement)
      .Field("set", &ViewPageItem::overrideDatas)
      .Field("on", &ViewPageItem::eventDatas)
      .Field("navigation", &ViewPageItem::navigationDatas)
      .Field("parentPath", &ViewPageItem::parentPath)
      .Field("TweenTime", &ViewPageItem::TweenTime)
      .Field("easeType", &ViewPageItem::easeType)
      .Field("delayIn", &ViewPageItem::delayIn)
      .Field("delayOut", &ViewPageItem::delayOut)
      .Field("excludePlatform", &ViewPageItem::excludePlatform);
}

// Only the id's uniqueness matters, and it takes nothing from the game's own chance. A fixed start keeps the ids, and
// the log lines that name them, the same from one run to the next.
void ViewPageItem::GenerateId() {
  static std::mt19937 draw{0x5eed1d5u};
  // An id that is already there is kept. Short draws are padded with zeros, so 0x1a2b becomes
  // "00001a2b".
  if (Id.empty()) Id = Format("{:08x}", static_cast<uint32_t>(draw()));
}

std::string ViewPageItem::DisplayName() const {
  if (!name.empty()) return name;
  return viewElement ? viewElement->Object().name : "ViewElement not Set";
}

void ViewPageItem::TakeInstance(ViewElement& instance) {
  runtimeViewElement = &instance;
  // The count is a stamp: the element raises it on each return to the pool, so a later difference
  // shows that this use is over.
  returnCountWhenTaken = instance.ReturnCount();
}

bool ViewPageItem::HoldsInstance() const {
  // Taken at a count of 2, a shared copy is held while the count is 2 and lost once a return makes
  // it 3. A unique element is held whatever its count.
  return runtimeViewElement &&
         (runtimeViewElement->IsUnique || runtimeViewElement->ReturnCount() == returnCountWhenTaken);
}

void View::Describe(Type<View>& t) { t.Field("name", &View::name).Field("viewPageItems", &View::viewPageItems); }

void View::OnRead(const ContentNode& node) {
  // An address that ends in "/Shop" gives "Shop". Without a slash, rfind gives npos, adding 1
  // wraps to 0, and the whole address becomes the name.
  if (name.empty()) name = node.Address().substr(node.Address().rfind('/') + 1);
}

const ViewPageItem* View::FindItem(std::string_view displayName) const {
  const auto found = std::ranges::find(viewPageItems, displayName, &ViewPageItem::DisplayName);
  return found != viewPageItems.end() ? &*found : nullptr;
}

const ViewPageItem* View::FindItemHolding(const ViewElement& instance) const {
  for (const ViewPageItem& item : viewPageItems) {
    if (item.runtimeViewElement == &instance) return &item;
  }
  return nullptr;
}

void ViewState::Describe(Type<ViewState>& t) { t.Base<View>().Field("targetFrameRate", &ViewState::targetFrameRate); }

void ViewElementNavigationDataViewState::Describe(Type<ViewElementNavigationDataViewState>& t) {
  t.Field("viewPageItemId", &ViewElementNavigationDataViewState::viewPageItemId)
      .Field("navigation", &ViewElementNavigationDataViewState::navigationDatas);
}

void ViewElementNavigationDataViewState::OnRead(const ContentNode& node) const {
  if (viewPageItemId.empty()) node.Fail("the navigation for a state's element names no viewPageItemId");
}

void ViewElementNavigationTarget::Describe(Type<ViewElementNavigationTarget>& t) {
  t.Field("viewPageItemId", &ViewElementNavigationTarget::viewPageItemId)
      .Field("targetTransformPath", &ViewElementNavigationTarget::targetTransformPath);
}

void ViewPage::Describe(Type<ViewPage>& t) {
  t.Base<View>()
      .Field("viewState", &ViewPage::viewState)
      .Field("viewPageType", &ViewPage::viewPageType)
      .Field("viewPageTransitionTimingType", &ViewPage::viewPageTransitionTimingType)
      .Field("customPageTransitionWaitTime", &ViewPage::customPageTransitionWaitTime)
      .Field("IsNavigation", &ViewPage::IsNavigation)
      .Field("firstSelectSetting", &ViewPage::firstSelectSetting)
      .Field("navigationDatasForViewState", &ViewPage::navigationDatasForViewState);
}

const std::map<std::string, ViewNavigationList>& ViewPage::stateNavDict() const {
  if (!_navigationDatasForViewStateDict) {
    // The joined lists are built once, so entries added to navigationDatasForViewState after the
    // first call do not show up here. Two entries for one id with two and one navigations give one
    // list of three.
    auto& byId = _navigationDatasForViewStateDict.emplace();
    for (const ViewElementNavigationDataViewState& entry : navigationDatasForViewState) {
      ViewNavigationList& joined = byId[entry.viewPageItemId];
      joined.insert(joined.end(), entry.navigationDatas.begin(), entry.navigationDatas.end());
    }
  }
  return *_navigationDatasForViewStateDict;
}

Selectable* ViewPage::FirstSelected() const {
  for (const ViewPageItem& item : viewPageItems) {
    // An item that was never prepared has no instance and is passed over, even when the setting
    // names it.
    if (!item.runtimeViewElement) continue;
    if (firstSelectSetting.viewPageItemId.empty()) {
      if (Selectable* first = item.runtimeViewElement->GetComponentInChildren<Selectable>()) return first;
    } else if (item.Id == firstSelectSetting.viewPageItemId) {
      // The named item alone decides: if its path leads to no control the answer is null, and
      // later items are not tried.
      const SceneObject* control = item.runtimeViewElement->Object().Find(firstSelectSetting.targetTransformPath);
      return control ? control->GetComponent<Selectable>() : nullptr;
    }
  }
  return nullptr;
}

}  // namespace lf
