/*
 * Shows the store page and keeps it current while it is open. Opening sets the margins for the
 * sign-in tip, then turns to a tab: ChangeTab hides the other tab's groups, moves its own groups
 * under the scrolled content, sorts the gift packs for the first tab and returns the scroll to the
 * top. Scrolling then feeds the free-item hint, which looks through the registered targets for one
 * out of view. The tab lists and the gift and limit groups are filled by the building code, so a
 * tab turned to before Init has finished shows only what has been built by then.
 */
#include "screens/store_and_rewards/store/UI_StoreScrollRect.h"

#include <algorithm>
#include <limits>

#include "economy/store/StoreSystem.h"
#include "economy/store/parts/BuyablePlugins.h"
#include "engine/app/Screen.h"
#include "engine/core/Clock.h"
#include "engine/reflect/Type.h"
#include "engine/text/Localize.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/layout/LayoutGroup.h"
#include "screens/store_and_rewards/settings/UI_CloudSaveBox.h"
#include "screens/store_and_rewards/store/StoreWidgets.h"
#include "services/cloud/CloudSaveAndAuthManager.h"
#include "view/Overlays.h"
#include "view/ViewController.h"
#include "view/kit/UI_Notify.h"
#include "view/kit/buttons/UI_BtnVisualControlPalette.h"
#include "view/kit/toggles/UI_TabControl.h"

namespace lf {
namespace {

const RegisterTypes<UI_StoreScrollRect> registered;

// A scroll position runs from 1 at the top to 0 at the bottom, so 0.25 lies a quarter of the
// travel above the bottom. It is a share and not a distance: the place it reaches moves when the
// content grows or shrinks.
constexpr float kGemPacksPosition = 0.25f;
constexpr float kGemScrollSeconds = 0.6f;
constexpr float kHintScrollSeconds = 0.2f;
constexpr float kContentTopWithoutTip = 18.f;
// Screens by height over width, and the sign-in tip on them.
constexpr float kPhoneRatio = 1.555f;
constexpr float kTallPhoneRatio = 1.889f;
constexpr float kPhoneTipHeight = 260.f;
constexpr float kPhoneTipTextLeft = 240.f;
constexpr float kTallPhoneTipTextLeft = 340.f;

// Packs without an end count as the longest, and bought ones as longer still.
int SecondsOnOffer(const Buyable& pack) {
  if (auto* offer = pack.GetComponent<BuyableLimitOfferPackPlugin>()) offer->CheckProductNeedsToProvide();
  if (const auto* window = pack.GetComponent<BuyableWindowPlugin>()) return window->GetLeftTime();
  // A pack without a window gives 2147483647 when bought and 2147483646 when not, so in a
  // longest-first sort the bought ones come before the others.
  return std::numeric_limits<int>::max() - (StoreSystem::Instance().CheckProductIsBaught(pack.id) ? 0 : 1);
}

}  // namespace

void UI_StoreScrollRect::Describe(Type<UI_StoreScrollRect>& t) {
  t.Base<ViewElementLifeCycle>()
      .Field("tabControl", &UI_StoreScrollRect::tabControl)
      .Field("disablePalette", &UI_StoreScrollRect::disablePalette)
      .Field("normalPalette", &UI_StoreScrollRect::normalPalette)
      .Field("viewPortRect", &UI_StoreScrollRect::viewPortRect)
      .Field("content", &UI_StoreScrollRect::content)
      .Field("scrollRect", &UI_StoreScrollRect::scrollRect)
      .Field("couponBtn", &UI_StoreScrollRect::couponBtn)
      .Field("FreeHintViewElement", &UI_StoreScrollRect::FreeHintViewElement)
      .Field("FreeHintBtn", &UI_StoreScrollRect::FreeHintBtn)
      .Field("freeHintTop", &UI_StoreScrollRect::freeHintTop)
      .Field("freeHintBottom", &UI_StoreScrollRect::freeHintBottom)
      .Field("everyCheckGap", &UI_StoreScrollRect::everyCheckGap)
      .Field("cloudSaveTip", &UI_StoreScrollRect::cloudSaveTip)
      .Field("cloudSaveBtnTip", &UI_StoreScrollRect::cloudSaveBtnTip)
      .Field("dummy", &UI_StoreScrollRect::dummy)
      .Field("contentParentLayoutGroup", &UI_StoreScrollRect::contentParentLayoutGroup)
      .Field("itemsLayoutGroup", &UI_StoreScrollRect::itemsLayoutGroup)
      .Field("cloudSaveTipRectTransform", &UI_StoreScrollRect::cloudSaveTipRectTransform)
      .Field("cloudSaveTipTextRectTransform", &UI_StoreScrollRect::cloudSaveTipTextRectTransform);
}

void UI_StoreScrollRect::OnCreated() {
  ViewElementLifeCycle::OnCreated();
  // Read once, before AdjustMargins first writes to the same four places. Read any later, they
  // would hold adjusted values.
  designMargins = {contentParentLayoutGroup->padding.y, itemsLayoutGroup->padding.y,
                   cloudSaveTipRectTransform->SizeDelta().y, cloudSaveTipTextRectTransform->OffsetMin().x};
  tabControl->OnTabChange.Add(this, [this] {
    // OnStartShow compares this count to learn whether the tab control has already turned the
    // page.
    ++tabChanges;
    ChangeTab(tabControl->currentSelectedToggleIndex);
    UI_Notify::Refresh();
  });
  scrollRect->onValueChanged.Add(this, [this](Vec2 position) { OnScrolled(position.y); });
  couponBtn->onClick.Add(this, [] { Overlays::Show(ViewPages::CouponDialog); });
  cloudSaveBtnTip->SetOnCloseCallback({this, [] { CloudSaveAndAuthManager::Instance().SetStoreHintDisable(); }});
}

void UI_StoreScrollRect::OnStartShow() {
  const bool isTipShown = CloudSaveAndAuthManager::Instance().ShowStoreHint();
  if (isTipShown) {
    cloudSaveTip->OnShow();
  } else {
    cloudSaveTip->OnLeave(false, true);
  }
  dummy->SetActive(!isTipShown);
  AdjustMargins(isTipShown);
  // Must be read before the tab control starts, because its callback can raise the count during
  // that call.
  const int changesBefore = tabChanges;
  tabControl->OnStartShow();
  // Turning to the first tab has shown it, unless the tab control was on it already: showing it twice cost the frame
  // that opens the page about 1.5 ms.
  if (tabChanges == changesBefore) ChangeTab(tabControl->defaultSelectToggle);
}

void UI_StoreScrollRect::OnBeforeLeave() {
  for (const Tab& tab : tabs) HideGroups(tab);
}

// Starts from the design values each time, so the result depends only on the tip and the screen
// and not on the last opening. With the tip, a 1080 by 1920 screen (1.778) gets a tip 260 high
// with its text at 240, and 1080 by 2340 (2.167) moves the text to 340. A 1536 by 2048 screen
// (1.333) keeps the design's tip.
void UI_StoreScrollRect::AdjustMargins(bool isTipShown) {
  Margins margins = designMargins;
  const float ratio = Screen::Size().y / Screen::Size().x;
  if (isTipShown) {
    margins.itemsTop = 0.f;
  } else {
    margins.contentTop = kContentTopWithoutTip;
  }
  if (isTipShown && ratio > kPhoneRatio) {
    margins.tipHeight = kPhoneTipHeight;
    margins.tipTextLeft = ratio > kTallPhoneRatio ? kTallPhoneTipTextLeft : kPhoneTipTextLeft;
  }
  contentParentLayoutGroup->padding.y = margins.contentTop;
  itemsLayoutGroup->padding.y = margins.itemsTop;
  cloudSaveTipRectTransform->SetSizeDelta({cloudSaveTipRectTransform->SizeDelta().x, margins.tipHeight});
  cloudSaveTipTextRectTransform->SetOffsetMin({margins.tipTextLeft, cloudSaveTipTextRectTransform->OffsetMin().y});
}

void UI_StoreScrollRect::HideGroups(const Tab& tab) {
  for (const Ref<ViewElement>& group : tab.groups) {
    // A group that is not showing is left alone, so a tab can be hidden again and again without a
    // second leave.
    if (group->IsShowed()) group->OnLeave(false, true);
  }
}

void UI_StoreScrollRect::ChangeTab(int tabIndex) {
  const bool isTab = tabIndex >= 0 && tabIndex < maxTabs;
  // With two tabs, 1 - tabIndex is the other one: 0 gives 1 and 1 gives 0. This holds only while
  // maxTabs is 2. An index outside the tabs shows the hidden list instead.
  if (isTab) HideGroups(tabs[1 - tabIndex]);
  for (const Ref<ViewElement>& group : (isTab ? tabs[tabIndex] : hiddenTab).groups) {
    group->Object().SetParent(content.Get(), Keep::LocalPlacement);
    // Each group in turn goes last, so the groups end up on screen in the order of the list.
    group->Object().SetAsLastSibling();
    group->OnShow();
  }
  // Must stay after the loop above: it may drop the gift group, which erases it from the list that
  // the loop walks. It also comes before the layout is rebuilt, so that the rebuild sees the packs
  // in their final order.
  if (tabIndex == 0) RefreshAvaliableGiftPack();
  RefreshColumnHight();

  Layout::RebuildNow(scrollRect->content->Object());
  // A scroll still running from ScrollToDiamond or the hint would otherwise carry the page away
  // from the top again.
  KillTweens(scrollRect.Get());
  for (ScrollView* view : scrollRect->Object().GetComponentsInChildren<ScrollView>())
    view->SetNormalizedPosition({0.f, 1.f});
  // Set by hand, with the hint refreshed directly, because OnScrolled ignores a move smaller than
  // everyCheckGap and the new tab may need another hint even when the scroll has not moved.
  lastCheckPos = 1.f;
  RefreshFreeHint();
}

void UI_StoreScrollRect::RefreshAvaliableGiftPack() {
  // Empty when the settings hold no packs, or once the group has been dropped below.
  if (!giftGroup) return;
  std::vector<std::string> offered;
  for (const auto& entry : StoreSystem::Setting().packItemGroup.GetAvaliableGiftPack()) {
    offered.push_back(entry.itemTemplate->RequireComponent<Buyable>().id);
  }
  // Longest first, because the loop below moves each windowed pack that is for sale to the front
  // in turn and the last one moved stays there. With 500 and 90 seconds left, the 500 goes to the
  // front, then the 90 goes before it, so the pack that ends soonest stands first.
  std::ranges::stable_sort(giftBuyable, std::greater(), [](const Ref<Buyable>& pack) { return SecondsOnOffer(*pack); });

  bool isAnyForSale = false;
  for (const Ref<Buyable>& pack : giftBuyable) {
    SceneObject& view = pack->Object();
    if (std::ranges::count(offered, pack->id) == 0) view.SetActive(false);
    if (!view.IsActiveSelf()) continue;
    // A pack that cannot be bought stays in view at the end of its column, but does not count
    // towards keeping the group.
    if (!pack->IsAvailable()) {
      view.SetAsLastSibling();
      continue;
    }
    isAnyForSale = true;
    if (pack->GetComponent<BuyableWindowPlugin>()) view.SetSiblingIndex(0);
  }
  // The group forgets the packs that were switched off, which so stay off until the next reload.
  giftGroup->SelfViewElementGroup()->SetupChild();
  // Without a pack for sale the whole group goes. Emptying giftGroup in the same step makes later
  // calls return at once, so the group does not come back.
  if (!isAnyForSale) DropGroup(std::exchange(giftGroup, {}));
}

void UI_StoreScrollRect::RefreshColumnHight() {
  for (UI_StoreColumn* column : Object().GetComponentsInChildren<UI_StoreColumn>()) column->heightFix();
}

void UI_StoreScrollRect::OnFrame() {
  // The text and limitGroup are set together while building, so testing the text first also covers
  // the use of the group.
  if (!limitCountTextParam || !limitCountTextParam->Object().IsActive() || !limitGroup->IsShowed()) return;
  // Counts down to the midnight fixed when building began: at 21:58:30 the text reads 02:01:30.
  // Taking the parts without their sign keeps a minus out of the text.
  const TimeSpan left = tomorrow - Clock::Now();
  limitCountTextParam->SetParameter(
      "time", Format("{:02}:{:02}:{:02}", std::abs(left.Hours()), std::abs(left.Minutes()), std::abs(left.Seconds())));
}

// The lists fill while the page is built, so the answer is complete only once IsInit is true. An
// unknown tab gives an empty list.
std::vector<std::string> UI_StoreScrollRect::GetAllBuyableIdInTab(int tab) const {
  if (tab == -1) return hiddenTab.freeItems;
  return tab >= 0 && tab < maxTabs ? tabs[tab].freeItems : std::vector<std::string>();
}

void UI_StoreScrollRect::ScrollToDiamond() { TweenScrollY(scrollRect, kGemPacksPosition, kGemScrollSeconds); }

void UI_StoreScrollRect::RegisterVisableDetactTarget(UI_VisableDetactTagret& target) {
  // Removing first means that a target registered twice is still listed once. One that is not
  // below the content at this moment is not listed at all.
  UnRegisterVisableDetactTarget(target);
  if (target.Object().IsBelow(*content)) visableDetactTagrets.emplace_back(&target);
}

void UI_StoreScrollRect::UnRegisterVisableDetactTarget(UI_VisableDetactTagret& target) {
  // Also clears out targets that no longer exist.
  std::erase_if(visableDetactTagrets, [&target](const auto& other) { return !other || other == &target; });
}

void UI_StoreScrollRect::OnScrolled(float position) {
  // With a gap of 0.2 and the last check at 1.0, a scroll to 0.85 does nothing, while one to 0.75
  // refreshes the hint and becomes the new mark.
  if (std::abs(position - lastCheckPos) < everyCheckGap) return;
  lastCheckPos = position;
  RefreshFreeHint();
}

void UI_StoreScrollRect::RefreshFreeHint() {
  const Rect window = viewPortRect->WorldBounds();
  const auto heightOf = [](const Component& item) { return item.GetRect().WorldBounds().Center().y; };
  // Takes the first match in order of registration, not the nearest. The test uses the window's
  // own middle for x, so only height counts: an item scrolled out sideways in its strip is not
  // missed, and one whose centre is in view counts as seen.
  const auto missed = std::ranges::find_if(visableDetactTagrets, [&](const Ref<UI_VisableDetactTagret>& target) {
    return target && target->Object().IsActive() && !window.Contains({window.Center().x, heightOf(*target)}) &&
           StoreSystem::Instance().GetIsFreeItemAvaliable({target->GetBuyable().id});
  });
  SceneObject& hint = FreeHintViewElement->Object();
  if (missed == visableDetactTagrets.end()) {
    if (hint.IsActiveSelf()) FreeHintViewElement->OnLeave(false);
    return;
  }
  const Ref<UI_VisableDetactTagret> target = *missed;
  const bool isAbove = heightOf(*target) > window.Center().y;
  if (!hint.IsActiveSelf()) FreeHintViewElement->OnShow();
  hint.SetParent((isAbove ? freeHintTop : freeHintBottom).Get(), Keep::LocalPlacement);
  hint.Find("ArrowUp")->SetActive(isAbove);
  hint.Find("ArrowDown")->SetActive(!isAbove);
  // The last target's handler has to go first, or one click would start a scroll to each target
  // hinted at so far.
  FreeHintBtn->onClick.RemoveAllOf(this);
  FreeHintBtn->onClick.Add(this, [this, target] {
    // The target may have been destroyed between the hint and the click.
    if (target) ScrollTo(target->GetRect());
  });
}

void UI_StoreScrollRect::ScrollTo(const RectTransform& item) {
  const Rect window = viewPortRect->WorldBounds();
  const float travel = scrollRect->content->WorldBounds().size.y - window.size.y;
  if (travel <= 0.f) return;
  // The scroll share that brings the item's centre to the window's centre. With content 3000 high
  // and a window of 1000 the travel is 2000, so an item 500 below the centre changes the position
  // by -0.25, from 1.0 to 0.75. When the content fits the window there is no travel, and the
  // return above also avoids dividing by zero.
  float position = scrollRect->VerticalPosition() + (item.WorldBounds().Center().y - window.Center().y) / travel;
  // An item near either end cannot be centred without scrolling past the edge, so the position
  // stops there.
  if (scrollRect->movement != ScrollMovement::Unrestricted) position = std::clamp(position, 0.f, 1.f);
  TweenScrollY(scrollRect, position, kHintScrollSeconds);
}

}  // namespace lf
