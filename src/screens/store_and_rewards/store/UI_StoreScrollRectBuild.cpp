// Making the store page's groups, rows and items from StoreSetting.
#include <algorithm>

#include "economy/purchase/IAPController.h"
#include "economy/store/StoreSystem.h"
#include "economy/store/parts/BuyablePayments.h"
#include "economy/store/parts/BuyablePlugins.h"
#include "engine/core/Clock.h"
#include "engine/core/Strings.h"
#include "engine/scene/Scenes.h"
#include "engine/text/Localize.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/graphics/MeshEffects.h"
#include "foundation/ReferenceLinker.h"
#include "screens/store_and_rewards/store/StoreWidgets.h"
#include "screens/store_and_rewards/store/UI_StoreScrollRect.h"
#include "services/analytics/AnalyticsManager.h"
#include "view/ViewController.h"
#include "view/elements/ViewElementPools.h"
#include "view/kit/UI_Notify.h"
#include "view/kit/buttons/UI_BtnVisualControl.h"

namespace lf {
namespace {

constexpr int kRefreshesADay = 5;
constexpr int kLimitTab = 1;
constexpr const char* kColumnBreak = "StoreItemBreakDummy";

// The button and the forced refresh both ask through here, so both work with the same allowance
// for the day.
RefreshStatus& LimitRefreshes() {
  return StoreSystem::Instance().GetRefreshStatus(StoreSystem::kLimitGroup, kRefreshesADay);
}

// Active even while the page is not, so items made below it are created at once.
SceneObject& Workbench() { return ViewController::Instance().viewElementPool->Object(); }

SceneObject* CreateColumn(ViewElement& group) {
  return Instantiate(*StoreSystem::Setting().defaultStoreItemColumnTemplate, &group.Object());
}

}  // namespace

// Called while a group is being built, this returns at once with the page still unfinished,
// because BuildNextGroup then answers false.
void UI_StoreScrollRect::Init() {
  while (BuildNextGroup()) {
  }
}

bool UI_StoreScrollRect::BuildNextGroup() {
  // What a group's building sets off may ask for the page again.
  if (isInit || isBuilding) return false;
  isBuilding = true;
  const std::vector<StoreSetting::StoreGroup>& groups = StoreSystem::Setting().storeGroups;
  // The count picks the step. With three store groups, steps 0 to 2 build those, 3 the gift packs,
  // 4 the hidden items and 5 the limited offers, and that last step returns false.
  const size_t group = builtGroups++;
  if (group == 0) tomorrow = Clock::Today().AddDays(1);
  if (group < groups.size()) {
    SetupGroup(groups[group]);
  } else if (group == groups.size()) {
    SetupGiftPackStore();
  } else if (group == groups.size() + 1) {
    SetupInvisableItem();
  } else {
    SetupLimitStore();
    // Set before the calls below, so that whatever they set off finds a page that counts as built.
    isInit = true;
    UI_Notify::Refresh();
    IAPController::Instance().OnStoreBuilt(StoreSystem::Instance());
  }
  isBuilding = false;
  return !isInit;
}

ViewElement& UI_StoreScrollRect::CreateGroup(const GroupSetting& setting, bool isFirst) {
  SceneObject& group = *Instantiate(*StoreSystem::Setting().defaultStoreItemGroupTemplate, &Workbench());
  // Keeps what follows the last slash: "Store/Title/Gems" gives "Gems". Without a slash, rfind
  // gives npos, adding 1 wraps it to 0, and the whole term is kept.
  group.name = setting.GroupTitleTerm.substr(setting.GroupTitleTerm.rfind('/') + 1);
  group.Find("TitleLayout/TitleText")->RequireComponent<Localize>().SetTerm(setting.GroupTitleTerm);
  auto& links = group.RequireComponent<ReferenceLinker>();
  links.Require("btn").Parent()->SetActive(setting.ShowRefreshBtn);
  links.Require("timetext").SetActive(setting.ShowTimeText());
  const StoreSetting::ColorPreset colors = StoreSystem::Setting().GetGroupColor(setting.titleColorType);
  links.Require<UiGradient>("titleBG").SetColors(colors.Vertex2, colors.Vertex1);

  auto& element = group.RequireComponent<ViewElement>();
  // ChangeTab hides groups and later shows the same ones again, so leaving must not destroy them.
  element.DestroyIfNoPool = false;
  std::vector<Ref<ViewElement>>& groups = TabOf(setting.page).groups;
  // The gift packs and the limited offers both ask to be first. The limited ones are built later,
  // so on the same page they stand before the packs.
  groups.emplace(isFirst ? groups.begin() : groups.end(), &element);
  return element;
}

// Takes the group out of both tabs' lists and switches it off, but does not destroy it. A caller
// that destroys it must call this first, or ChangeTab would reach for a group that is gone.
void UI_StoreScrollRect::DropGroup(const Ref<ViewElement>& group) {
  for (Tab& tab : tabs) std::erase(tab.groups, group);
  group->Object().SetActive(false);
}

Buyable& UI_StoreScrollRect::CreateItem(const GroupSetting& setting, SceneObject& parent, const SceneObject& original) {
  auto& item = Instantiate(original, &parent)->RequireComponent<Buyable>();
  item.SetFallbackToLocalizationKey(setting.fallbackTitleToLocalization);
  item.SetColor(setting.itemColorType);
  RegisterIfFree(item, setting.page);
  StoreSystem::Instance().AddBuyable(item);
  return item;
}

void UI_StoreScrollRect::RegisterIfFree(const Buyable& item, int page) {
  if (!item.GetComponent<BuyableImplFree>() && !item.GetComponent<BuyableImplFreeAndCurrency>()) return;
  std::vector<std::string>& ids = TabOf(page).freeItems;
  // The check matters because limited items are registered twice, by CreateItem and again after
  // Init, and are made anew at each refresh.
  if (std::ranges::count(ids, item.id) == 0) ids.push_back(item.id);
}

// A break marker in the list starts a new column and makes no item: A, B, break, C gives one
// column with A and B and another with C. A marker at the very start adds no extra column, but two
// in a row leave an empty one.
void UI_StoreScrollRect::SetupGroup(const StoreSetting::StoreGroup& setting) {
  ViewElement& group = CreateGroup(setting, false);
  SceneObject* column = nullptr;
  for (const Ref<SceneObject>& original : setting.ShopItems) {
    const bool isBreak = Strings::Contains(original->name, kColumnBreak);
    if (isBreak || !column) column = CreateColumn(group);
    if (!isBreak) CreateItem(setting, *column, *original);
  }
  group.SelfViewElementGroup()->SetupChild();
}

void UI_StoreScrollRect::SetupGiftPackStore() {
  const StoreSetting::GiftPackItemGroup& setting = StoreSystem::Setting().packItemGroup;
  if (setting.packItems.empty()) return;
  giftGroup = &CreateGroup(setting, true);
  SceneObject* strip = nullptr;
  for (int index = 0; const StoreSetting::GiftPackItem& pack : setting.packItems) {
    if (setting.StartsColumn(index++)) {
      strip = Instantiate(*setting.giftPackColumnTemplate, &giftGroup->Object())->Find("Scroll View/Viewport/Content");
    }
    // The strip is also null when StartsColumn does not answer true for the first pack.
    if (!strip) Throw("The gift packs' column needs the child Scroll View/Viewport/Content");
    giftBuyable.emplace_back(&CreateItem(setting, *strip, *pack.itemTemplate));
  }
  giftGroup->SelfViewElementGroup()->SetupChild();
}

// The holder stays active while its items are made, so that they are created at once, and is
// switched off only afterwards. The items are still added to StoreSystem, though no tab shows
// them.
void UI_StoreScrollRect::SetupInvisableItem() {
  const StoreSetting::StoreGroup& setting = StoreSystem::Setting().invisableStoreGroup;
  SceneObject& holder = *SceneObject::CreateWithRect("invisableItem", &Workbench());
  for (const Ref<SceneObject>& original : setting.ShopItems) CreateItem(setting, holder, *original);
  holder.SetActive(false);
  holder.SetParent(&scrollRect->Object(), Keep::LocalPlacement);
}

void UI_StoreScrollRect::SetupLimitStore() {
  // Runs once while building and again for each refresh, which replaces the whole group. The new
  // one waits on the workbench until ChangeTab moves it into the page.
  if (limitGroup) {
    DropGroup(limitGroup);
    Destroy(&limitGroup->Object());
  }
  const StoreSetting::LimitItemGroup& setting = StoreSystem::Setting().limitItemGroup;
  if (setting.limitItems.empty()) return;
  limitGroup = &CreateGroup(setting, true);
  auto& links = limitGroup->Object().RequireComponent<ReferenceLinker>();
  limitCountTextParam = &links.Require<Localize>("timetext");
  // Before the slots, whose own request would allow only one refresh a day.
  SetupRefreshButton(links.Require("btn"));

  SceneObject* column = nullptr;
  for (int index = 0; const StoreSetting::LimitItem& slot : setting.limitItems) {
    // StartsColumn has to answer true for index 0, since there is no column before that.
    if (setting.StartsColumn(index++)) column = CreateColumn(*limitGroup);
    Buyable& item = CreateItem(setting, *column, *slot.itemTemplate);
    auto& plugin = item.Object().RequireComponent<BuyableLimitPlugin>();
    // Prize and price go in before Init, so that Init finds them set.
    plugin.SetPrize(StoreSystem::Instance().GetLimitItem(item.id).GetPrize());
    plugin.SetPrice(slot.price);
    item.Init();
    // CreateItem asked before the item had its prize and price, so it is asked again here.
    RegisterIfFree(item, kLimitTab);
  }
  limitGroup->SelfViewElementGroup()->SetupChild();
}

void UI_StoreScrollRect::SetupRefreshButton(SceneObject& button) {
  const RefreshStatus& refreshes = LimitRefreshes();
  const std::vector<int>& prices = StoreSystem::Setting().refreshRatio;
  auto& refresh = button.RequireComponent<UI_BtnIAP>();
  // The price rises with the refreshes already used, and the last one repeats: with three prices,
  // the fourth refresh uses index min(3, 2) = 2. The list needs at least one price, as at throws
  // on an empty one.
  refresh.SetConsumeAmount(prices.at(std::min<size_t>(refreshes.alreadyRefreshTime, prices.size() - 1)));
  refresh.RegisrateEvent({this, [this](bool isPaid) { RefreshLimitStore(isPaid); }});
  refresh.SetInteractable(refreshes.IsRefreshAvailable());
  button.RequireComponent<UI_BtnVisualControl>().SetPalette(refreshes.IsRefreshAvailable() ? normalPalette
                                                                                           : disablePalette);
}

void UI_StoreScrollRect::ForceRefreshLimit() {
  // Comes before the rebuild, which reads the status again for the button's price and for whether
  // it can still be pressed.
  LimitRefreshes().Refresh();
  SetupLimitStore();
}

void UI_StoreScrollRect::RefreshLimitStore(bool isPaid) {
  // A payment that did not go through leaves the offers and the day's count as they were.
  if (!isPaid) return;
  ForceRefreshLimit();
  // Turning to the tab is what puts the rebuilt group on screen. It also returns the scroll to the
  // top.
  ChangeTab(kLimitTab);
  UI_Notify::Refresh();
  AnalyticsManager::Instance().LogCustomEvent(AnalysicDefine::Event::RefreshLimitStore);
}

}  // namespace lf
