/*
 * Sets up the page controller and gives the page and overlay routines their common steps. On
 * creation it copies the designed states and pages and builds the canvas and the element pools;
 * from the start hook on it makes the unique parts over several frames and files their screens by
 * class. A change then collects a view's items, requests an instance for each, places it and later
 * dismisses it, with the delays noted at placing handed on to the dismissal. The lookups by name
 * read the instances that the items hold.
 */
#include "view/ViewController.h"

#include "engine/reflect/Type.h"
#include "engine/scene/Scenes.h"
#include "view/ViewSystemLog.h"
#include "view/design/ViewSystemSaveData.h"
#include "view/elements/ViewElementPools.h"
#include "view/elements/ViewRuntimeOverride.h"

namespace lf {
namespace {

const RegisterTypes<ViewController> registered;

// So many of the pages' unique parts are made in a frame; each of the forty or so takes about half a millisecond, a few
// of them several.
constexpr int kUniquePartsPerFrame = 28;

void DisableNavigation(const View* view) {
  if (!view) return;
  for (const ViewPageItem& item : view->viewPageItems) {
    if (item.HoldsInstance()) item.runtimeViewElement->RuntimeOverride().DisableNavigation();
  }
}

}  // namespace

void ViewController::Describe(Type<ViewController>& t) {
  t.Field("viewSystemSaveData", &ViewController::viewSystemSaveData).Shorthand("viewSystemSaveData");
}

ViewController& ViewController::Instance() {
  ViewController* controller = Existing();
  if (!controller) Throw<std::logic_error>("No loaded scene has a ViewController");
  return *controller;
}

void ViewController::OnCreated() {
  // Checked before the base hook, which makes this the live controller, so one without its data
  // never becomes that.
  if (!viewSystemSaveData) Throw<ContentError>("viewSystemSaveData is not set");
  ViewControllerBase::OnCreated();
  // The controller works on copies, so the instances and parents it writes into items do not reach
  // the shared design data. Each copy has its own allocation, which keeps the plain pointers to
  // views valid when the vectors grow.
  for (const ViewState& state : viewSystemSaveData->viewStates)
    viewStates.push_back(std::make_unique<ViewState>(state));
  for (const ViewPage& page : viewSystemSaveData->viewPages) viewPages.push_back(std::make_unique<ViewPage>(page));

  const auto& setting = viewSystemSaveData->globalSetting;
  maxClampTime = setting.MaxWaitingTime();
  minimumTimeInterval = setting.minimumTimeInterval;
  if (Object().name != setting.ViewControllerObjectPath) {
    ViewSystemLog::LogWarning("The object that carries the ViewController does not match the base setting", this);
  }

  SceneObject& uiRoot = *Instantiate(*setting.UIRoot, &Object());
  // The copy takes the original's name because items find their parents by a path from this
  // object, which may lead through the root.
  uiRoot.name = setting.UIRoot->name;
  rootCanvas = &uiRoot.RequireComponent<Canvas>();

  viewElementPool = SceneObject::CreateWithRect("ViewElementPool", &Object())->AddComponent<ViewElementPool>();
  viewElementPool->Follow(*rootCanvas);
  runtimePool = Object().AddComponent<ViewElementRuntimePool>();
  runtimePool->Init(*viewElementPool);
}

// Until this has run the list is empty, so AreUniquePartsMade answers yes although no part exists
// yet.
void ViewController::OnStarted() {
  viewsToPrewarm.clear();
  nextViewToPrewarm = 0;
  for (const auto& state : viewStates) viewsToPrewarm.push_back(state.get());
  for (const auto& page : viewPages) viewsToPrewarm.push_back(page.get());
  StartRoutine(MakeUniqueParts());
}

Routine ViewController::MakeUniqueParts() {
  while (true) {
    // The limit is tested between views, so a frame can go past it: with 27 made, a view that adds
    // three brings the frame to 30. Views that make nothing new cost none of the allowance.
    for (int made = 0; made < kUniquePartsPerFrame && !AreUniquePartsMade();) {
      // The index moves on before the view is worked through, so if making a part asks for a
      // screen, the nested call goes on with the next view and does not repeat this one.
      made += PrewarmInjection(*viewsToPrewarm[nextViewToPrewarm++]);
    }
    if (AreUniquePartsMade()) co_return;
    co_await NextFrame();
  }
}

void ViewController::MakeRemainingUniqueParts() const {
  while (!AreUniquePartsMade()) PrewarmInjection(*viewsToPrewarm[nextViewToPrewarm++]);
}

int ViewController::PrewarmInjection(const View& view) const {
  int made = 0;
  for (const ViewPageItem& item : view.viewPageItems) {
    if (!item.viewElement) ViewSystemLog::Log("I'm null!!!");
    if (!item.viewElement || !item.viewElement->IsUnique) continue;

    // Asked before the call below, after which a new part could not be told from one made for an
    // earlier view.
    if (!runtimePool->HasUnique(*item.viewElement)) ++made;
    const ViewElement* instance = runtimePool->PrewarmUniqueViewElement(*item.viewElement);
    for (IViewElementInjectable* screen : instance->Object().GetComponents<IViewElementInjectable>()) {
      // Filed under the screen's own class, not a base of it. The first of a class keeps the
      // place; a later one, even the same instance met again through another view, only brings the
      // warning.
      if (!InjectionDictionary.try_emplace(typeid(*screen), screen).second) {
        ViewSystemLog::LogWarning(Format("Type {} has been injected", TypeName(typeid(*screen))));
      }
    }
  }
  return made;
}

IViewElementInjectable* ViewController::FindInjected(std::type_index type) const {
  // An early request would otherwise miss a screen whose view has not had its turn, so the rest
  // are made within this call.
  MakeRemainingUniqueParts();
  const auto found = InjectionDictionary.find(type);
  if (found != InjectionDictionary.end()) return found->second.Get();
  ViewSystemLog::LogError(
      "Target type cannot been found, are you sure your ViewElement which attach target Component is unique?");
  return nullptr;
}

ViewElement* ViewController::GetViewPageElementByName(const View& view, std::string_view itemName) const {
  const ViewPageItem* item = view.FindItem(itemName);
  return item ? item->runtimeViewElement.Get() : nullptr;
}

ViewElement* ViewController::GetViewPageElementByName(std::string_view viewPageName, std::string_view itemName) const {
  const ViewPage* page = FindPage(viewPageName);
  return page ? GetViewPageElementByName(*page, itemName) : nullptr;
}

ViewElement* ViewController::GetViewStateElementByName(std::string_view viewStateName,
                                                       std::string_view itemName) const {
  const ViewState* state = FindState(viewStateName);
  return state ? GetViewPageElementByName(*state, itemName) : nullptr;
}

ViewElement* ViewController::GetCurrentViewPageElementByName(std::string_view itemName) const {
  return GetViewPageElementByName(*currentViewPage, itemName);
}

ViewElement* ViewController::GetCurrentViewStateElementByName(std::string_view itemName) const {
  return GetViewPageElementByName(*currentViewState, itemName);
}

std::vector<Ref<ViewElement>> ViewController::CurrentLiveElements() const {
  Elements elements = currentLiveElementsInViewPage;
  elements.insert(elements.end(), currentLiveElementsInViewState.begin(), currentLiveElementsInViewState.end());
  return elements;
}

// Gives pointers into the view's own item list, which hold only while that list is not resized. No
// view gives an empty list.
ViewController::Items ViewController::ItemsOf(View* view) {
  Items items;
  if (!view) return items;
  for (ViewPageItem& item : view->viewPageItems) {
    if (!item.IsExcludedOn(ViewSystemUtilitys::SetupPlatformDefine())) items.push_back(&item);
  }
  return items;
}

void ViewController::PrepareRuntimeReference(const Items& items) {
  for (ViewPageItem* item : items) {
    // Looked up once and kept; the search by path is repeated only when the parent is unset or
    // gone.
    if (!item->runtimeParent) item->runtimeParent = Object().Find(item->parentPath);
    if (item->viewElement) {
      item->TakeInstance(runtimePool->RequestViewElement(*item->viewElement));
    } else {
      // The other items still get their instances. Place reports an item left without one and
      // passes over it.
      ViewSystemLog::LogError(
          Format("The viewElement in ViewPageItem : {} is null or missing, that is all we know, please check the page "
                 "you're trying to change to.",
                 item->Id));
    }
  }
}

void ViewController::Place(ViewPageItem& item, DelayOutTimes& delays, bool reshow) {
  ViewElement* element = item.runtimeViewElement.Get();
  if (!element) return ViewSystemLog::LogError("The runtimeViewElement is null for some reason, ignore this item.");
  // Overrides and events go on before ChangePage, so the element starts its entrance with them in
  // place.
  element->ApplyOverrides(item.overrideDatas);
  element->ApplyEvent(item.eventDatas);
  // Kept for Dismiss, which knows the element but not its item. Elements whose objects have the
  // same name share one entry, and the last one placed sets the delay.
  delays[element->Object().name] = item.delayOut;
  element->ChangePage(true, item.runtimeParent, item.TweenTime, item.delayIn, item.delayOut, false, reshow);
}

// An element with no noted delay leaves at once, with a delay of 0.
void ViewController::Dismiss(ViewElement& element, const DelayOutTimes& delays, bool ignoreTransition) {
  const auto delay = delays.find(element.Object().name);
  element.ChangePage(false, nullptr, 0.f, 0.f, delay != delays.end() ? delay->second : 0.f, ignoreTransition);
}

Routine ViewController::Pause(float seconds, bool ignoreTimeScale, bool isHurried) {
  // A hurried pause of 0 seconds ends without a wait, while one of 0.2 still waits in full.
  // Unhurried, even 0 seconds goes through the awaits below.
  if (isHurried && seconds <= 0.f) co_return;
  if (ignoreTimeScale) {
    co_await RealSeconds(seconds);
  } else {
    co_await Seconds(seconds);
  }
}

void ViewController::SetNavigationTarget(const ViewPage& vp) {
  if (Selectable* first = vp.IsNavigation ? vp.FirstSelected() : nullptr) first->Select();
}

void ViewController::DisableCurrentPageNavigation() {
  DisableNavigation(currentViewPage);
  DisableNavigation(currentViewState);
}

void ViewController::DisableAllOverlayPageNavigation() {
  for (const OverlayEntry& entry : overlayPageStatusDict) {
    DisableNavigation(entry->viewPage);
    DisableNavigation(entry->viewState);
  }
}

void ViewController::SetUpNavigationOnViewPage(const ViewPage& vp) {
  // Clearing comes first because the page's own elements may be among those cleared; the other way
  // round would undo what the loops below apply.
  DisableCurrentPageNavigation();
  DisableAllOverlayPageNavigation();
  for (const ViewPageItem& item : vp.viewPageItems) {
    if (item.HoldsInstance()) item.runtimeViewElement->ApplyNavigation(item.navigationDatas);
  }
  // A page whose state is not found gets an empty list here, so only its own items are given
  // navigation.
  for (const ViewPageItem* item : ItemsOf(FindState(vp.viewState))) {
    // The page, not the state, holds the navigation for the state's items, by item Id. Those it
    // does not mention stay disabled.
    const auto given = vp.stateNavDict().find(item->Id);
    if (given != vp.stateNavDict().end() && item->HoldsInstance()) {
      item->runtimeViewElement->ApplyNavigation(given->second);
    }
  }
}

}  // namespace lf
