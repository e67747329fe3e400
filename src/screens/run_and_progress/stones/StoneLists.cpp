/*
 * Fills the stone lists with pooled tiles from what PlayerParametersManager holds. The slots, the
 * effect lines and the scroll list each return their old elements and then rebuild from the
 * current stones, so a change of stones shows only after their RefreshView. The quick row works
 * differently: its owner adds tiles one at a time, and they stay until they are recovered. Taps on
 * an empty slot lead to the list of stones that are not installed.
 */
#include "screens/run_and_progress/stones/StoneLists.h"

#include "engine/reflect/Type.h"
#include "engine/scene/RectTransform.h"
#include "engine/text/Text.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/graphics/Image.h"
#include "foundation/ReferenceLinker.h"
#include "progression/characters/PlayerParametersManager.h"
#include "progression/stones/StoneSystem.h"
#include "screens/run_and_progress/stones/UI_StoneBase.h"
#include "screens/run_and_progress/stones/UI_StoneBox.h"
#include "view/PageShortcuts.h"
#include "view/kit/UIManager.h"

namespace lf {
namespace {

const RegisterTypes<UI_StoneInstallSlots, UI_StoneEffectBox, UI_StoneScrollView, UI_StoneQuickScrollView,
                    UI_StoneUpgradeSlot>
    registered;

// How far down the goddess page its stone list begins.
constexpr float kStoneListTop = 1360.f;

}  // namespace

void UI_StoneInstallSlots::Describe(Type<UI_StoneInstallSlots>& t) {
  using T = UI_StoneInstallSlots;
  t.Base<ViewElementLifeCycle>()
      .Field("scrollRect", &T::scrollRect)
      .Field("stoneBox", &T::stoneBox)
      .Field("slot", &T::slot)
      .Field("slotRoot", &T::slotRoot);
}

void UI_StoneInstallSlots::OnCreated() {
  ViewElementLifeCycle::OnCreated();
  stoneBoxPool = ViewElementRequestedPool(stoneBox);
  installSlotPool = ViewElementRequestedPool(slot);
}

void UI_StoneInstallSlots::RefreshView() {
  stoneBoxPool.RecoveryAll();
  installSlotPool.RecoveryAll();
  // Each entry is one slot, and a null entry is an empty slot that still gets its button. Three
  // stones and two nulls make five slots.
  for (const auto& stone : PlayerParametersManager::Instance().GetStones()) GeneratorStone(stone);
}

void UI_StoneInstallSlots::GeneratorStone(const std::shared_ptr<StoneStatus>& stone) {
  ReferenceLinker& parts = *installSlotPool.Request<ReferenceLinker>(slotRoot);
  parts.Require("stone").SetActive(stone != nullptr);
  parts.Require("equip").SetActive(stone == nullptr);
  Event<>& onClick = parts.Object().RequireComponent<Button>().onClick;
  // Slots are reused, so a listener from an earlier refresh may still be there. Without this, a
  // slot that was empty and is now filled would go on offering stones, and one that stays empty
  // would do so twice per tap.
  onClick.RemoveAllListeners();
  if (!stone) {
    onClick.Add(this, [this] { OfferStones(); });
    return;
  }
  // Overwritten by each filled slot in turn, and left alone by empty ones, so it ends on the last
  // filled slot.
  firstBox = stoneBoxPool.Request<UI_StoneBox>(parts.Require("stone"));
  firstBox->showAromor = false;
  firstBox->showLevel = true;
  firstBox->hapticButton->SetInteractable(true);
  firstBox->SetStone(stone);
}

void UI_StoneInstallSlots::OfferStones() {
  if (IsCurrentPage(ViewPages::Goddess)) {
    // The list is already part of this page, so the page scrolls down to it instead of opening an
    // overlay. The horizontal position is kept.
    scrollRect->content->SetAnchoredPosition({scrollRect->content->AnchoredPosition().x, kStoneListTop});
  } else {
    UIManager::ShowOverlay(ViewPages::StoneScrollView);
  }
}

Button* UI_StoneInstallSlots::GetFirstOnBox() const { return firstBox ? firstBox->hapticButton.Get() : nullptr; }

void UI_StoneEffectBox::Describe(Type<UI_StoneEffectBox>& t) {
  using T = UI_StoneEffectBox;
  t.Field("abalityText", &T::abalityText).Field("abalityTextRoot", &T::abalityTextRoot);
}

void UI_StoneEffectBox::OnStartShow() {
  // While the goddess page is current, showing the box leaves its lines as they are until
  // RefreshView is called directly.
  if (!IsCurrentPage(ViewPages::Goddess)) RefreshView();
}

void UI_StoneEffectBox::RefreshView() {
  abalityTextPool.RecoveryAll();
  for (const auto& stone : PlayerParametersManager::Instance().GetStones()) {
    if (!stone) continue;
    // One row for each line of text, with the stone's icon in both places. Stones with two and
    // three lines make five rows, and a stone without lines makes none.
    for (const std::string& line : stone->GetCurrentRankEffectDescription()) {
      ReferenceLinker& parts = *abalityTextPool.Request<ReferenceLinker>(abalityTextRoot);
      parts.Require<Text>("Text").SetText(line);
      for (const char* icon : {"Icon1", "Icon2"}) parts.Require<Image>(icon).SetSprite(stone->stoneDetail->BigIcon);
    }
  }
}

void UI_StoneScrollView::Describe(Type<UI_StoneScrollView>& t) {
  using T = UI_StoneScrollView;
  t.Base<ViewElementLifeCycle>()
      .Field("scrollRect", &T::scrollRect)
      .Field("stoneBoxViewElement", &T::stoneBoxViewElement)
      .Field("scrollViewContent", &T::scrollViewContent)
      .Method("ClosePage", &T::ClosePage);
}

void UI_StoneScrollView::OnCreated() {
  ViewElementLifeCycle::OnCreated();
  viewElementRequestedPool = ViewElementRequestedPool(stoneBoxViewElement);
}

void UI_StoneScrollView::OnStartShow() {
  const ViewController& pages = ViewController::Instance();
  // Inside the goddess page, the page does the scrolling.
  scrollRect->SetEnabled(pages.IsOverPageLive(ViewPages::StoneScrollView, true) ||
                         pages.IsOverPageLive(ViewPages::ChromaticShardWindow, true));
  // The element is shared with the overlay, where it may have been scrolled. With its own
  // scrolling off, the player could not undo an offset left from there.
  if (!scrollRect->IsEnabled()) scrollViewContent->SetAnchoredPosition(Vec2(0.f));
}

void UI_StoneScrollView::RefreshView() {
  RecoveryStoneBox();
  StoneList stones = PlayerParametersManager::Instance().GetPackStones();
  // Null is tested before the id is read. Stones that are not owned are not filtered out here,
  // unlike in the list for a prize.
  std::erase_if(stones,
                [](const auto& stone) { return !stone || StoneSystem::Instance().IsStoneInstalled(stone->id); });
  StoneViews::SortByProgress(stones);
  for (const auto& stone : stones) GenerateStoneBox(stone);
}

void UI_StoneScrollView::GenerateStoneBox(const std::shared_ptr<StoneStatus>& stone) {
  UI_StoneBox* tile = viewElementRequestedPool.Request<UI_StoneBox>(scrollViewContent->Object());
  tile->SetStone(stone);
  // Keeps the tiles in display order, best progress or not, exactly as the sort above left the
  // stones.
  currentStoneBoxList.emplace_back(tile);
}

void UI_StoneScrollView::RecoveryStoneBox() {
  // The list is emptied together with the pool, so that it does not go on pointing at tiles that
  // have been handed back.
  currentStoneBoxList.clear();
  viewElementRequestedPool.RecoveryAll();
}

void UI_StoneScrollView::ClosePage() { UIManager::LeaveOverlay(ViewPages::StoneScrollView); }

void UI_StoneQuickScrollView::Describe(Type<UI_StoneQuickScrollView>& t) {
  using T = UI_StoneQuickScrollView;
  t.Base<ViewElementLifeCycle>()
      .Field("stoneBoxViewElement", &T::stoneBoxViewElement)
      .Field("scrollViewContent", &T::scrollViewContent)
      .Field("itemSize", &T::itemSize);
}

void UI_StoneQuickScrollView::OnCreated() {
  ViewElementLifeCycle::OnCreated();
  viewElementRequestedPool = ViewElementRequestedPool(stoneBoxViewElement);
}

void UI_StoneQuickScrollView::GenerateStoneBox(std::shared_ptr<StoneStatus> stone) {
  UI_StoneBox& tile = *viewElementRequestedPool.Request<UI_StoneBox>(scrollViewContent);
  // Set on every request, because the size belongs to this row and not to the tile.
  tile.GetRect().SetSize(itemSize);
  // A blank tile gets a default StoneStatus rather than null, so SetStone is always given an
  // object.
  tile.SetStone(stone ? std::move(stone) : std::make_shared<StoneStatus>());
}

}  // namespace lf
