/*
 * Asks the player to confirm a purchase, in several layouts over one common base. `SetData` ties a
 * box to an item: the base connects the buttons, price and countdown, and each derived box then
 * adds its own view of the contents. Buying only calls the caller's `OnBuy`; the box learns of the
 * outcome from the item's event and closes itself once the screen is still. Cancelling closes it
 * directly. A slot kept per game records which box is open, and the daily pack box stands apart
 * from all this.
 */
#include "screens/store_and_rewards/store/UI_PurchaseConfirmBoxes.h"

#include "economy/currency/CurrencyManager.h"
#include "economy/store/parts/BuyablePayments.h"
#include "economy/store/parts/BuyablePlugins.h"
#include "economy/store/parts/BuyablePrizes.h"
#include "economy/store/parts/BuyableViewControl.h"
#include "engine/core/Strings.h"
#include "engine/reflect/Type.h"
#include "engine/scene/Scenes.h"
#include "engine/text/Localize.h"
#include "engine/text/Text.h"
#include "engine/ui/controls/Button.h"
#include "screens/store_and_rewards/store/StoreWidgets.h"
#include "view/Overlays.h"
#include "view/ViewController.h"
#include "view/kit/LocalizeExtensions.h"
#include "view/kit/UI_RewardBox.h"

namespace lf {
namespace {

const RegisterTypes<UI_PurchaseConfirmBoxGeneric, UI_PurchaseConfirmBox, UI_PurchaseConfirmBoxGiftPack,
                    UI_PurchaseConfirmBoxRewardBox, UI_PurchaseConfirmBoxSimple, UI_PurchaseDailyPackBox>
    registered;

// The box shown last, or empty when none is open. It is written by `OnBeforeShow` and
// `OnStartLeave`.
struct OpenBox {
  Ref<UI_PurchaseConfirmBoxGeneric> box;
};

// Writes one line per prize, such as "Coin x 50" for 50 of a currency displayed as Coin. Chests
// are counted by group. Prizes of other kinds, and currencies the manager does not know, add no
// line.
std::string PrizeList(const Buyable& item) {
  std::string lines;
  const auto add = [&lines](const std::string& name, int amount) { lines += Format("{} x {} \n", name, amount); };
  for (const IBuyablePrize* prize : item.GetBuyablePrize()) {
    if (const auto* currencies = dynamic_cast<const Buyable_CurrencyPrize*>(prize)) {
      for (const CurrencyUsageData& pair : currencies->currency) {
        if (const CurrencyStatus* kind = CurrencyManager::Instance().GetCurrency(pair.type))
          add(kind->DisplayName(), pair.amount);
      }
    } else if (const auto* chests = dynamic_cast<const Buyable_ChestPrize*>(prize)) {
      for (const auto& group : chests->GetGroupedPrize()) add(group.DisplayName(), group.count);
    }
  }
  return lines;
}

}  // namespace

void UI_PurchaseConfirmBoxGeneric::Describe(Type<UI_PurchaseConfirmBoxGeneric>& t) {
  t.Field("btnText", &UI_PurchaseConfirmBoxGeneric::btnText)
      .Field("buyBtn", &UI_PurchaseConfirmBoxGeneric::buyBtn)
      .Field("leaveBtn", &UI_PurchaseConfirmBoxGeneric::leaveBtn)
      .Field("limitTimePackText", &UI_PurchaseConfirmBoxGeneric::limitTimePackText);
}

bool UI_PurchaseConfirmBoxGeneric::IsBuyableConfirmWorking() { return static_cast<bool>(PerGame<OpenBox>().box); }

void UI_PurchaseConfirmBoxGeneric::OnBeforeShow() { PerGame<OpenBox>().box = this; }

void UI_PurchaseConfirmBoxGeneric::OnStartLeave() {
  // Another box may have entered itself in the slot before this one leaves, and its entry must
  // stay.
  if (PerGame<OpenBox>().box == this) PerGame<OpenBox>().box = nullptr;
  // However the box was left, a later purchase of its item is none of its business.
  if (buyable) buyable->OnBuyResultBeforePrize.RemoveAllOf(this);
  // Stops a close that is still waiting. Left running, it could close this page after it has been
  // opened again for another item, and it would keep the buy button blocked.
  closing.Stop();
}

void UI_PurchaseConfirmBoxGeneric::SetData(const std::string& page, SceneObject& itemBtn, Callback<> OnBuy,
                                           Callback<> OnCancel) {
  // The box can be given a new item without having left. This must come before `buyable` changes,
  // or the former item's purchase would still close the box.
  if (buyable) buyable->OnBuyResultBeforePrize.RemoveAllOf(this);
  viewPage = page;
  buyable = &itemBtn.RequireComponent<Buyable>();
  // The value of the result is ignored, so a failed purchase closes the box as well.
  buyable->OnBuyResultBeforePrize.Add(this, [this](bool) { closing = StartRoutineFor(this, CloseWhenStill()); });

  BuyableImplBase& payment = *buyable->GetBuyableImplement();
  if (btnText) LocalizeExtensions::SetText(*btnText, payment.GetPriceText());
  buyBtn->SetInteractable(payment.IsConsumeEnough());
  // Only this box's own listeners go: the buttons' sparks and sounds stay.
  buyBtn->onClick.RemoveAllOf(this);
  // Between the purchase result and the actual close the button is still on screen; presses in
  // that time are dropped, so they cannot buy again.
  buyBtn->onClick.Add(this, [this, OnBuy] {
    if (!closing.IsRunning()) OnBuy();
  });
  leaveBtn->onClick.RemoveAllOf(this);
  // `OnCancel` runs only if the close really began. A press during an overlay transition does
  // nothing, and the player can press again.
  leaveBtn->onClick.Add(this, [this, OnCancel] {
    if (Close()) OnCancel();
  });
  // An item without a time limit gives null here, which hides the countdown.
  if (limitTimePackText) limitTimePackText->SetBuyableTimeFormatable(itemBtn.GetComponent<IBuyableTimeFormatable>());
}

// Returns false, with nothing changed, while an overlay is in transition. That test comes before
// the listener is removed, so a box that could not close still hears the purchase result.
bool UI_PurchaseConfirmBoxGeneric::Close() {
  if (ViewController::Instance().IsOverlayTransition()) return false;
  if (buyable) buyable->OnBuyResultBeforePrize.RemoveAllOf(this);
  ViewController::OverlayPageChanger().SetPage(viewPage).Leave();
  return true;
}

// After an advertisement the loading cover is still leaving when the purchase succeeds.
Routine UI_PurchaseConfirmBoxGeneric::CloseWhenStill() {
  // `Close` refuses during a transition, and nothing would call it again, so the routine waits
  // first. The player may have left the page meanwhile, hence the check that it is still live.
  co_await Until([] { return ViewController::Instance().IsStill(); });
  if (ViewController::Instance().IsOverPageLive(viewPage)) Close();
}

void UI_PurchaseConfirmBox::Describe(Type<UI_PurchaseConfirmBox>& t) {
  t.Base<UI_PurchaseConfirmBoxGeneric>()
      .Field("itemRoot", &UI_PurchaseConfirmBox::itemRoot)
      .Field("desText", &UI_PurchaseConfirmBox::desText);
}

void UI_PurchaseConfirmBox::SetData(const std::string& page, SceneObject& itemBtn, Callback<> OnBuy,
                                    Callback<> OnCancel) {
  // The base must run first: it sets `buyable`, which both the copy and the prize list read.
  UI_PurchaseConfirmBoxGeneric::SetData(page, itemBtn, OnBuy, OnCancel);
  ShowCopy();
  LocalizeExtensions::SetText(*desText, PrizeList(*buyable));
}

// Shows the item as a picture of itself, made from the store's own object, so it looks the same as
// what was pressed.
void UI_PurchaseConfirmBox::ShowCopy() {
  // Hides the former copy at once, however soon `Destroy` removes it, so that two items never
  // overlap.
  if (itemCopy) itemCopy->SetActive(false);
  Destroy(itemCopy.Get());
  Buyable& copy = *Instantiate(*buyable, itemRoot.Get());
  itemCopy = &copy.Object();
  itemCopy->SetActive(true);
  // The copy is for looking at only. With its listeners gone, pressing it cannot start another
  // purchase.
  copy.btn->onClick.RemoveAllListeners();
  if (copy.HighLightColorBar) copy.HighLightColorBar->SetActive(false);
  if (copy.infoBtnViewElement) copy.infoBtnViewElement->Object().SetActive(false);
  RectTransform& rect = copy.GetRect();
  // Anchors come first, since size and position are measured from them. Both anchors at the centre
  // make the size independent of `itemRoot`, so the copy takes the original's size.
  rect.SetAnchors(Vec2(0.5f), Vec2(0.5f));
  rect.SetSize(buyable->GetRect().Size());
  rect.SetAnchoredPosition(Vec2(0.f));
  rect.SetLocalScale(1.f);
}

void UI_PurchaseConfirmBoxGiftPack::Describe(Type<UI_PurchaseConfirmBoxGiftPack>& t) {
  t.Base<UI_PurchaseConfirmBoxGeneric>()
      .Field("packItemTemplate", &UI_PurchaseConfirmBoxGiftPack::packItemTemplate)
      .Field("packItemTemplateChest", &UI_PurchaseConfirmBoxGiftPack::packItemTemplateChest)
      .Field("root", &UI_PurchaseConfirmBoxGiftPack::root)
      .Field("title", &UI_PurchaseConfirmBoxGiftPack::title)
      .Field("discountTip", &UI_PurchaseConfirmBoxGiftPack::discountTip)
      .Field("deletePrice", &UI_PurchaseConfirmBoxGiftPack::deletePrice);
}

// Puts the part before the colon in smaller type on a line above the part after it: "Sale: Gold
// Pack" becomes a small "Sale" over "Gold Pack". The full-width colon is first turned into the
// plain one, so both kinds split. A title without a colon comes back unchanged.
std::string UI_PurchaseConfirmBoxGiftPack::SplitTitle(const std::string& text) {
  const std::vector<std::string> parts = Strings::Split(Strings::Replace(text, "：", ":"), ':');
  return parts.size() < 2 ? text
                          : Format("<size=70%>{}</size><br>{}", Strings::Trim(parts[0]), Strings::Trim(parts[1]));
}

void UI_PurchaseConfirmBoxGiftPack::SetData(const std::string& page, SceneObject& itemBtn, Callback<> OnBuy,
                                            Callback<> OnCancel) {
  // Has to precede the base's `SetData`, which reads the item's price and draws its countdown
  // straight away.
  if (auto* window = itemBtn.GetComponent<BuyableWindowPlugin>()) window->Init();
  UI_PurchaseConfirmBoxGeneric::SetData(page, itemBtn, OnBuy, OnCancel);
  // A free pack can only be taken, not declined. The button is set either way, because the box may
  // serve a paid item next.
  leaveBtn->Object().SetActive(!itemBtn.GetComponent<BuyableImplFree>());

  const auto& view = itemBtn.RequireComponent<BuyableViewControl>();
  discountTip->SetText(view.GetDiscountHintText());
  deletePrice->SetText(view.GetDeletePrice());
  // Without a former price the whole object goes, along with anything drawn on it.
  deletePrice->Object().SetActive(!deletePrice->GetText().empty());
  LocalizeExtensions::SetText(*title, SplitTitle(buyable->GetTitle(true)));

  // The former item's tiles go before `items` is overwritten, as it is the box's only record of
  // them.
  for (const Ref<SceneObject>& tile : items) Destroy(tile.Get());
  items = AddPackContents(itemBtn, *packItemTemplate, *packItemTemplateChest, *root);
}

void UI_PurchaseConfirmBoxRewardBox::Describe(Type<UI_PurchaseConfirmBoxRewardBox>& t) {
  t.Base<UI_PurchaseConfirmBoxGeneric>()
      .Field("rewardBox", &UI_PurchaseConfirmBoxRewardBox::rewardBox)
      .Field("rewardBoxRoot", &UI_PurchaseConfirmBoxRewardBox::rewardBoxRoot)
      .Field("rewardBoxGroup", &UI_PurchaseConfirmBoxRewardBox::rewardBoxGroup);
}

void UI_PurchaseConfirmBoxRewardBox::SetData(const std::string& page, SceneObject& itemBtn, Callback<> OnBuy,
                                             Callback<> OnCancel) {
  UI_PurchaseConfirmBoxGeneric::SetData(page, itemBtn, OnBuy, OnCancel);
  // Returns the boxes lent for the former item. This must happen before the next line replaces the
  // pool that keeps track of them.
  rewardBoxPool.RecoveryAll();
  rewardBoxPool = ViewElementRequestedPool(rewardBox);

  std::vector<CurrencyUsageData> shown;
  if (const auto* prize = itemBtn.GetComponent<Buyable_CurrencyPrize>()) shown = prize->currency;
  // Works on a copy, so the item's real prize keeps the currencies that are left out of the
  // display. If none remain, the whole group is hidden.
  std::erase_if(shown, [](CurrencyUsageData pair) { return Currency::IsFunction(pair.type); });
  rewardBoxGroup->SetActive(!shown.empty());
  for (const CurrencyUsageData& pair : shown)
    rewardBoxPool.Request<UI_RewardBox>(rewardBoxRoot)->SetCurrency(pair, false, false);
}

void UI_PurchaseConfirmBoxSimple::Describe(Type<UI_PurchaseConfirmBoxSimple>& t) {
  t.Base<UI_PurchaseConfirmBoxGeneric>().Field("titleParameter", &UI_PurchaseConfirmBoxSimple::titleParameter);
}

void UI_PurchaseConfirmBoxSimple::SetData(const std::string& page, SceneObject& itemBtn, Callback<> OnBuy,
                                          Callback<> OnCancel) {
  UI_PurchaseConfirmBoxGeneric::SetData(page, itemBtn, OnBuy, OnCancel);
  titleParameter->SetParameter("price", buyable->GetBuyableImplement()->GetPriceText());
}

// `Close` is registered as a method, so it can be reached by name as well as from code.
void UI_PurchaseDailyPackBox::Describe(Type<UI_PurchaseDailyPackBox>& t) {
  t.Field("buyables", &UI_PurchaseDailyPackBox::buyables)
      .Field("viewPage", &UI_PurchaseDailyPackBox::viewPage)
      .Method("Close", &UI_PurchaseDailyPackBox::Close);
}

void UI_PurchaseDailyPackBox::OnStartShow() {
  for (const Ref<Buyable>& item : buyables) item->SetFallbackToLocalizationKey(true);
}

void UI_PurchaseDailyPackBox::Close() { Overlays::Leave(viewPage); }

}  // namespace lf
