/*
 * Fills a page with icons of the blessings and shop items owned in the run, each opening a bubble
 * with its description. Icons come from two pools and are all returned when the page leaves or is
 * filled again. Blessings go into rows that are created on demand and then kept, shop items
 * straight into one container.
 */
#include "screens/run_and_progress/hud/UI_GamePlayInfoOwnedItemList.h"

#include <algorithm>

#include "engine/reflect/Type.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/layout/Layout.h"
#include "foundation/ReferenceLinker.h"
#include "stage/stations/OwnedItems.h"
#include "view/kit/dialogs/UI_MessageBubble.h"

namespace lf {
namespace {

const RegisterTypes<UI_GamePlayInfoOwnedItemList> registered;

ReferenceLinker& PartsOf(ViewElement& icon) { return icon.Object().RequireComponent<ReferenceLinker>(); }

// Bind adds a click listener on every use, so a reused icon would otherwise also show the texts of
// its earlier items.
void Unbind(ViewElement& icon) { PartsOf(icon).Require<Button>("Button").onClick.RemoveAllListeners(); }

}  // namespace

void UI_GamePlayInfoOwnedItemList::Describe(Type<UI_GamePlayInfoOwnedItemList>& t) {
  using Self = UI_GamePlayInfoOwnedItemList;
  t.Base<ViewElementLifeCycle>()
      .Field("meditationContainer", &Self::meditationContainer)
      .Field("meditationRowTemplate", &Self::meditationRowTemplate)
      .Field("rowItemCount", &Self::rowItemCount)
      .Field("meditationItemTemplate", &Self::meditationItemTemplate)
      .Field("shopContainer", &Self::shopContainer)
      .Field("shopItemTemplate", &Self::shopItemTemplate);
}

void UI_GamePlayInfoOwnedItemList::Init() {
  if (std::exchange(isInit, true)) return;
  meditationItemPool = ViewElementRequestedPool(meditationItemTemplate, Unbind);
  shopItemPool = ViewElementRequestedPool(shopItemTemplate, Unbind);
}

void UI_GamePlayInfoOwnedItemList::OnStartShow() {
  Init();
  // Returns the icons of an earlier showing before new ones are requested, so that none appear
  // twice.
  RemoveItems();
  CreateMeditationItems(OwnedItems::Blessings());
  CreatShopItems(OwnedItems::ShopItems());
  StartRoutine(RebuildLayouts());
}

void UI_GamePlayInfoOwnedItemList::OnBeforeLeave() {
  RemoveItems();
  UI_MessageBubble::Hide();
}

void UI_GamePlayInfoOwnedItemList::RemoveItems() {
  meditationItemPool.RecoveryAll();
  shopItemPool.RecoveryAll();
}

// An empty list leaves the rows as they were. Otherwise the rows up to the last kept item's are switched on, so that
// with every blessing hidden the first row still is, empty.
void UI_GamePlayInfoOwnedItemList::CreateMeditationItems(const std::vector<OwnedItem>& items) {
  if (items.empty()) return;
  // These point into `items` and are used only within this call.
  std::vector<const OwnedItem*> kept;
  for (const OwnedItem& item : items) {
    if (!item.hideInOwnedList) kept.push_back(&item);
  }
  for (const Ref<SceneObject>& row : meditationRowList) row->SetActive(false);
  // Opens rows from 0 upwards, as OpenRow can add only the next one.
  for (size_t row = 0; row <= RowOf(kept.size()); ++row) OpenRow(row);
  for (size_t i = 0; i < kept.size(); ++i) Bind(*meditationItemPool.Request(OpenRow(RowOf(i + 1))), *kept[i]);
}

// Of the k-th item, counted from 1: rows take their sizes in turn. The 0th item falls in row 0.
size_t UI_GamePlayInfoOwnedItemList::RowOf(size_t k) const {
  size_t row = 0;
  // With sizes 3 and 4, item 3 leaves 0 and stays in row 0, item 4 falls in row 1, and item 8 in
  // row 2, which has size 3 again. The count is signed because it goes below zero. A size under 1
  // counts as 1, or the loop might never end. rowItemCount must not be empty.
  for (auto left = static_cast<long long>(k); (left -= std::max(1, rowItemCount.at(row % rowItemCount.size()))) > 0;)
    ++row;
  return row;
}

void UI_GamePlayInfoOwnedItemList::CreatShopItems(const std::vector<OwnedItem>& items) {
  for (const OwnedItem& item : items) {
    if (!item.hideInOwnedList) Bind(*shopItemPool.Request(shopContainer), item);
  }
}

// `index` may be at most the number of rows so far. Templates repeat in step with the row sizes,
// so there must be at least one template for each size.
SceneObject& UI_GamePlayInfoOwnedItemList::OpenRow(size_t index) {
  if (index == meditationRowList.size()) {
    const SceneObject& rowTemplate = *meditationRowTemplate.at(index % rowItemCount.size());
    meditationRowList.emplace_back(Instantiate(rowTemplate, meditationContainer.Get()));
  }
  meditationRowList[index]->SetActive(true);
  return *meditationRowList[index];
}

void UI_GamePlayInfoOwnedItemList::Bind(ViewElement& icon, const OwnedItem& item) {
  PartsOf(icon).Require<Image>("Icon").SetSprite(item.image);
  PartsOf(icon).Require<Button>("Button").onClick.Add(
      &icon, [&icon, text = item.description] { UI_MessageBubble::Show(text, icon.GetRect()); });
}

// The icons take two frames to arrive in their parents.
Routine UI_GamePlayInfoOwnedItemList::RebuildLayouts() {
  co_await NextFrame();
  co_await NextFrame();
  Layout::RebuildNow(*meditationContainer);
  Layout::RebuildNow(*shopContainer);
}

}  // namespace lf
