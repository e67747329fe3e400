#include "screens/run_and_progress/hud/UI_GamePlayInfoOwnedItemList.h"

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

void UI_GamePlayInfoOwnedItemList::CreateMeditationItems(const std::vector<OwnedItem>& items) {
  for (const Ref<SceneObject>& row : meditationRowList) row->SetActive(false);
  size_t row = 0;
  int inRow = 0;
  for (const OwnedItem& item : items) {
    if (item.hideInOwnedList) continue;
    if (inRow == rowItemCount.at(row % rowItemCount.size())) {
      ++row;
      inRow = 0;
    }
    ++inRow;
    Bind(*meditationItemPool.Request(OpenRow(row)), item);
  }
}

void UI_GamePlayInfoOwnedItemList::CreatShopItems(const std::vector<OwnedItem>& items) {
  for (const OwnedItem& item : items) {
    if (!item.hideInOwnedList) Bind(*shopItemPool.Request(shopContainer), item);
  }
}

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
