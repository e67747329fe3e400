/*
 * Implements the ways to pay for a store item: an advertisement, nothing, currency, a mix with a
 * daily cycle, or a real purchase. Each DoBuy is a routine that reports through onResult whether
 * the item was paid. Advertisements go through WatchAd and currency through ConfirmAndPay, which
 * turn answers arriving later into one result. The cyclic kinds keep their dates and counts in
 * StoreSystem and redraw themselves after each attempt. A real purchase is answered by
 * IAPController through ProcessPurchase or OnPurchaseFailed, possibly after DoBuy has given up
 * waiting.
 */
#include "economy/store/parts/BuyablePayments.h"

#include "app/audio/AudioController.h"
#include "economy/currency/CurrencyManager.h"
#include "economy/purchase/IAPController.h"
#include "economy/purchase/IAPPriceLabels.h"
#include "economy/store/StoreSystem.h"
#include "economy/store/parts/BuyableConfirm.h"
#include "economy/store/parts/BuyableViewControl.h"
#include "engine/animation/Animator.h"
#include "engine/reflect/Type.h"
#include "engine/tasks/UntilWithin.h"
#include "engine/text/Localize.h"
#include "engine/text/Text.h"
#include "engine/ui/graphics/Image.h"
#include "screens/store_and_rewards/store/StoreWidgets.h"
#include "services/ServiceIds.h"
#include "services/ads/AdFactory.h"
#include "services/analytics/AnalyticsManager.h"
#include "view/ViewController.h"
#include "view/kit/dialogs/UI_MessageBox.h"

namespace lf {
namespace {

namespace Parameter = AnalysicDefine::EventParameters;

const RegisterTypes<BuyableImplAd, BuyableImplFree, BuyableImplCurrency, BuyableImplAdAndCurrency,
                    BuyableImplFreeAndCurrency, BuyableImplAdWithMutilTimes, BuyableImplIAP>
    registered;

std::string AdPriceText(BuyableAdType adType) { return adType == BuyableAdType::Reward ? "<sprite=6>" : "<sprite=7>"; }

std::string FreePriceText() { return Localization::Translate("Store/Free"); }

std::string CurrencyPriceText(CurrencyUsageData price) {
  const CurrencyStatus* currency = CurrencyManager::Instance().GetCurrency(price.type);
  // Sprite index 3 and an amount of 50 give "<sprite=3>50". A currency the manager does not know
  // gives an empty text.
  return currency ? Format("<sprite={}>{}", currency->TextSpriteIndex(), price.amount) : std::string();
}

OverlayPageChanger& LoadingOverlay() {
  return ViewController::OverlayPageChanger().SetPage(ViewPages::Loading).SetWaitPreviousPageFinish(true);
}

}  // namespace

void BuyableImplBase::Init() {
  // Orange is the starting background. A derived Init that wants another colour must set it after
  // calling this one.
  GetBuyable().SetPriceBG(StoreColorType::Orange);
  UpdatePriceText();
}

const std::string& BuyableImplBase::GetPriceText() {
  // Built anew at each request, as the price can depend on the date or on the purchases made. This
  // also updates the label, and the returned reference shows the text of the latest update.
  UpdatePriceText();
  return priceTextString;
}

void BuyableImplBase::SetPriceText(std::string text) {
  priceTextString = std::move(text);
  // An item without a label object still keeps its text for GetPriceText.
  if (SceneObject* label = Object().Find(TextObjectPath)) label->RequireComponent<Text>().SetText(priceTextString);
}

void BuyableImplBase::SetPriceAnimation(bool isPlaying) {
  const SceneObject* price = Object().Find(PriceAnimationObjectPath);
  if (Animator* animator = price ? price->GetComponent<Animator>() : nullptr) animator->SetEnabled(isPlaying);
}

void BuyableImplBase::SetInviting(bool isInviting) {
  GetBuyable().SetOutline(isInviting);
  GetBuyable().SetColor(isInviting ? StoreColorType::Orange : StoreColorType::Green);
  SetPriceAnimation(isInviting);
}

// An item without a verifier gives false here, even though nothing forbids taking it: the
// highlight is meant for items whose rule has just let them through.
bool BuyableImplBase::HasRuleThatAllows() const { return GetBuyable().GetVerifier() && GetBuyable().IsAvailable(); }

void BuyableImplBase::SetHinted(bool isHinted) {
  if (isHinted) {
    // Repeated calls with true reuse the part that is already there.
    Object().GetOrAddComponent<UI_VisableDetactTagret>();
  } else if (auto* target = GetComponent<UI_VisableDetactTagret>()) {
    DestroyComponent(target);
  }
}

Routine BuyableImplBase::WatchAd(BuyableAdType adType, Callback<bool> onWatched) {
  // Shared, as the answer may outlive this routine.
  const auto isAnswered = std::make_shared<bool>(false);
  const Callback<RewardResult> onFinish(this, [isAnswered, onWatched](RewardResult result) {
    // The first answer wins. On success the flag is set here, so the check after co_await finds it
    // true and reports nothing more; without an answer that check sets it and reports false.
    // onWatched thus runs once on either path.
    if (std::exchange(*isAnswered, true)) return;
    const bool isWatched = result == RewardResult::Success;
    if (isWatched) AudioController::Instance().PlayOneShot(AudioDefine::Events::UI_AdsRefresh);
    onWatched(isWatched);
  });
  AdFactory& ads = AdFactory::Instance();
  const RoutineHandle ad =
      adType == BuyableAdType::Reward
          ? ads.ShowRewardedAds(onFinish, ServiceIds::GetRewardAdId(ServiceIds::RewardAd::Store), ItemId())
          : ads.ShowInterstitialAds(onFinish);
  co_await ad;
  // An advertisement that ended without an answer, as when its own routine was cut off, paid nothing.
  if (!std::exchange(*isAnswered, true)) onWatched(false);
}

// The result is written through isPaid, so the caller's variable must live until this routine
// ends; callers keep it in their own routine and co_await this one. The optional is empty while
// the player has not answered.
Routine BuyableImplBase::ConfirmAndPay(std::string page, CurrencyUsageData price, bool& isPaid) {
  const auto answer = std::make_shared<std::optional<bool>>();
  const auto say = [&](bool isYes) { return Callback<>(this, [answer, isYes] { *answer = isYes; }); };
  // A refused overlay has no buttons to answer with, so it counts as a no; otherwise the wait
  // below would not end.
  if (!ShowPurchaseConfirm(page, GetBuyable(), say(true), say(false))) *answer = false;
  co_await Until([answer] { return answer->has_value(); });

  CurrencyManager& ledger = CurrencyManager::Instance();
  // The balance is checked after the answer, as it may have changed while the overlay was open.
  // The order matters: after a no or a short balance nothing is consumed. The first star reaches
  // the optional, the second its answer.
  isPaid = **answer && ledger.VerifyCurrencyEnough(price) &&
           ledger.ConsumeCurrency(price.type, price.amount, GetBuyable().GetFormatedPrize());
}

void BuyableImplAd::Describe(Type<BuyableImplAd>& t) { t.Field("adType", &BuyableImplAd::adType); }

void BuyableImplAd::Init() {
  BuyableImplBase::Init();
  GetBuyable().SetColor(StoreColorType::Orange);
  GetBuyable().SetOutline(true);
}

void BuyableImplAd::UpdatePriceText() {
  SetPriceText(AdPriceText(adType));
  SetPriceAnimation(HasRuleThatAllows());
}

Routine BuyableImplAd::DoBuy(Callback<bool> onResult) { co_await WatchAd(adType, std::move(onResult)); }

void BuyableImplFree::Init() {
  BuyableImplBase::Init();
  SetHinted(true);
}

void BuyableImplFree::UpdatePriceText() {
  const bool isAvailable = HasRuleThatAllows();
  SetPriceText(FreePriceText());
  GetBuyable().SetColor(StoreColorType::Orange);
  GetBuyable().SetOutline(isAvailable);
  SetPriceAnimation(isAvailable);
}

Routine BuyableImplFree::DoBuy(Callback<bool> onResult) {
  // Keeps onResult from running within the call that started the purchase, so a free item answers
  // later, like the paid ones.
  co_await NextFrame();
  onResult(true);
}

void BuyableImplCurrency::Describe(Type<BuyableImplCurrency>& t) {
  t.Field("customeInfoPage", &BuyableImplCurrency::customeInfoPage)
      .Field("consumeCurrency", &BuyableImplCurrency::consumeCurrency);
}

void BuyableImplCurrency::Init() {
  BuyableImplBase::Init();
  // Has to follow the base Init, which sets orange.
  GetBuyable().SetPriceBG(StoreColorType::Blue);
}

void BuyableImplCurrency::SetPrice(CurrencyUsageData pair) {
  consumeCurrency = pair;
  UpdatePriceText();
}

void BuyableImplCurrency::UpdatePriceText() { SetPriceText(CurrencyPriceText(consumeCurrency)); }

bool BuyableImplCurrency::IsConsumeEnough() const {
  return CurrencyManager::Instance().VerifyCurrencyEnough(consumeCurrency);
}

Routine BuyableImplCurrency::DoBuy(Callback<bool> onResult) {
  bool isPaid = false;
  // The item's own page is used when it names one, else the common confirmation.
  co_await ConfirmAndPay(customeInfoPage.empty() ? ViewPages::PurchaseConfirm : customeInfoPage, consumeCurrency,
                         isPaid);
  onResult(isPaid);
}

void BuyableImplCyclic::Describe(Type<BuyableImplCyclic>& t) {
  t.Field("everyDaysCycle", &BuyableImplCyclic::everyDaysCycle)
      .Field("extraText", &BuyableImplCyclic::extraText)
      .Field("imagesToHardShine", &BuyableImplCyclic::imagesToHardShine)
      .Field("imagesToSoftShine", &BuyableImplCyclic::imagesToSoftShine)
      .Field("hardShineMatieral", &BuyableImplCyclic::hardShineMatieral)
      .Field("softShineMatieral", &BuyableImplCyclic::softShineMatieral);
}

void BuyableImplCyclic::SetShining(bool isShining) {
  // Every entry of both lists must be assigned, as the references are used without a check. An
  // empty Material takes the shine away again.
  for (const Ref<Image>& image : imagesToHardShine) image->material = isShining ? hardShineMatieral : Material();
  for (const Ref<Image>& image : imagesToSoftShine) image->material = isShining ? softShineMatieral : Material();
}

void BuyableImplCyclic::ShowHint(bool show) {
  // Switches the text's parent, so whatever surrounds the text appears and vanishes with it.
  if (extraText) extraText->Object().Parent()->SetActive(show);
}

void BuyableImplOnceThenCurrency::Describe(Type<BuyableImplOnceThenCurrency>& t) {
  t.Base<BuyableImplCyclic>()
      .Field("notifyDot", &BuyableImplOnceThenCurrency::notifyDot)
      .Field("consumeCurrency", &BuyableImplOnceThenCurrency::consumeCurrency);
}

TimeBasedStatus& BuyableImplOnceThenCurrency::Status() const {
  return StoreSystem::Instance().GetTimeBasedItem(ItemId());
}

void BuyableImplOnceThenCurrency::RefreshView() {
  const bool isFirst = Status().VerifyItemCanBaught();
  SetShining(isFirst);
  if (notifyDot) notifyDot->SetActive(isFirst);
  ShowHint(!isFirst);
  UpdatePriceText();
}

void BuyableImplOnceThenCurrency::UpdatePriceText() {
  // Asked again rather than passed in, because GetPriceText reaches this method without
  // RefreshView.
  const bool isFirst = Status().VerifyItemCanBaught();
  SetPriceText(isFirst ? FirstPriceText() : CurrencyPriceText(consumeCurrency));
  SetInviting(isFirst);
  // Only the currency price has a background of its own; the first price keeps whatever the item shows.
  if (!isFirst) GetBuyable().SetPriceBG(StoreColorType::Blue);
}

// The first purchase of a cycle is paid in the derived class's way, later ones in currency. With a
// cycle of 1, a first purchase on the 10th sets the date to the 11th; until that midnight the
// currency price applies, and buying at that price leaves the date alone.
Routine BuyableImplOnceThenCurrency::DoBuy(Callback<bool> onResult) {
  if (Status().VerifyItemCanBaught()) {
    co_await PayFirst({this, [this, onResult](bool isPaid) {
                         // The wait is set before onResult, so code that reacts to the purchase
                         // already sees the first one as used. The view is redrawn last, from the
                         // new status.
                         if (isPaid) Status().SetNextAvaliableDate(everyDaysCycle);
                         onResult(isPaid);
                         RefreshView();
                       }});
    co_return;
  }
  bool isPaid = false;
  co_await ConfirmAndPay(ViewPages::PurchaseConfirm, consumeCurrency, isPaid);
  onResult(isPaid);
  RefreshView();
}

void BuyableImplAdAndCurrency::Describe(Type<BuyableImplAdAndCurrency>& t) {
  t.Base<BuyableImplOnceThenCurrency>().Field("adType", &BuyableImplAdAndCurrency::adType);
}

std::string BuyableImplAdAndCurrency::FirstPriceText() const { return AdPriceText(adType); }

void BuyableImplFreeAndCurrency::RefreshView() {
  // The hint follows the free purchase and is removed once only the currency price is left.
  SetHinted(Status().VerifyItemCanBaught());
  BuyableImplOnceThenCurrency::RefreshView();
}

std::string BuyableImplFreeAndCurrency::FirstPriceText() const { return FreePriceText(); }

Routine BuyableImplFreeAndCurrency::PayFirst(Callback<bool> onPaid) {
  co_await NextFrame();
  onPaid(true);
}

void BuyableImplAdWithMutilTimes::Describe(Type<BuyableImplAdWithMutilTimes>& t) {
  t.Base<BuyableImplCyclic>()
      .Field("maxBaughtTimes", &BuyableImplAdWithMutilTimes::maxBaughtTimes)
      .Field("adType", &BuyableImplAdWithMutilTimes::adType);
}

MutilTimesItemStatus& BuyableImplAdWithMutilTimes::GetStoreStatus() const {
  return StoreSystem::Instance().GetMutilTimesItem(ItemId(), maxBaughtTimes);
}

void BuyableImplAdWithMutilTimes::RefreshView() {
  const int left = GetStoreStatus().LeftBaughtTimes();
  SetShining(true);
  ShowHint(left > 0);
  // Set even when the hint is hidden, so the number is right when it is shown again.
  if (extraText) extraText->SetParameter("time", left);
  UpdatePriceText();
}

void BuyableImplAdWithMutilTimes::UpdatePriceText() {
  SetPriceText(AdPriceText(adType));
  SetInviting(GetStoreStatus().VerifyItemCanBaught());
}

Routine BuyableImplAdWithMutilTimes::DoBuy(Callback<bool> onResult) {
  // Checked again at the tap, because the view may have been drawn before the last purchase was
  // used up. The refusal is still reported, and the redraw brings the button up to date.
  if (!GetStoreStatus().VerifyItemCanBaught()) {
    onResult(false);
    RefreshView();
    co_return;
  }
  co_await WatchAd(adType, {this, [this, onResult](bool isPaid) {
                              // Counted before onResult, so listeners and the redraw see the
                              // reduced number. A failed advertisement uses up nothing.
                              if (isPaid) CountPurchase();
                              onResult(isPaid);
                              RefreshView();
                            }});
}

void BuyableImplAdWithMutilTimes::CountPurchase() {
  MutilTimesItemStatus& status = GetStoreStatus();
  status.AddBuyTimes();
  // With a limit of 5, the first four purchases leave 4, 3, 2 and 1 and end here. The fifth leaves
  // 0, sets the wait and logs the sell-out.
  if (status.LeftBaughtTimes() > 0) return;
  status.SetNextAvaliableDate(everyDaysCycle);
  AnalyticsManager::Instance().LogCustomEvent(AnalysicDefine::Event::MultiTimesSoldOut,
                                              {{Parameter::BuyableId, ItemId()}});
}

void BuyableImplIAP::Describe(Type<BuyableImplIAP>& t) {
  t.Field("productId", &BuyableImplIAP::productId).Shorthand("productId");
}

// Does not call the base Init, so unlike the other kinds it writes no price text at this point.
void BuyableImplIAP::Init() { GetBuyable().SetPriceBG(StoreColorType::Green); }

void BuyableImplIAP::UpdatePriceText() {
  const std::string price = IAPPriceGetSetter::GetDeletePrice(productId);
  SetPriceText(price);
  // The sale label is searched for among inactive children too, so it has the right price before
  // it is first shown.
  if (auto* sale = GetComponentInChildren<IAPPriceSaleGetSetter>(Search::IncludeInactive)) sale->SetPrice(price);
  if (BuyableViewControl* view = GetBuyable().ViewControl()) view->RefreshDeletePrice();
}

Routine BuyableImplIAP::DoBuy(Callback<bool> onResult) {
  co_await LoadingOverlay().Show();
  // The previous attempt's result is cleared and the part registered before the purchase starts,
  // so that even an immediate answer finds its item and is not wiped out.
  result.reset();
  hasStoppedWaiting = false;
  IAPController::Instance().AddBuyable(*this);
  IAPController::Instance().InitiatePurchase(productId);
  // Ends either with an answer or through StopWaiting, which also fills the result, so reading it
  // below is valid in both cases.
  if (!co_await UntilWithin(kStoreAnswerSeconds, [this] { return result.has_value(); })) StopWaiting();
  co_await LoadingOverlay().Leave();

  onResult(*result);
  // Taken out as it is read, so the next purchase does not repeat the message.
  if (const char* message = std::exchange(messageForPlayer, nullptr)) {
    UI_MessageBox::Show(Localization::Translate("Title_Info"), Localization::Translate(message),
                        {{Localization::Translate("Confirm")}});
  }
  if (!*result) co_return;
  AnalyticsManager::Instance().LogCustomEvent(AnalysicDefine::Event::InAppPurchase,
                                              {{Parameter::BuyableId, ItemId()}, {Parameter::ProductId, productId}});
}

void BuyableImplIAP::ProcessPurchase() {
  IAPController::Instance().RemoveBuyable(*this);
  // Granting happens here and not in DoBuy, so the player gets the goods whether or not the
  // routine is still waiting. An answer in time then sets the result, and DoBuy reports true; a
  // late one shows its result directly, since DoBuy has already reported false.
  GetBuyable().GrantPaid();
  // Paid after the player was told that the store had not answered: what it granted is shown all the same.
  if (std::exchange(hasStoppedWaiting, false)) return GetBuyable().BuyResult(true);
  result = true;
}

void BuyableImplIAP::OnPurchaseFailed(PurchaseFailureReason reason) {
  IAPController::Instance().RemoveBuyable(*this);
  Log::Info("The purchase of {} failed: {}", productId, reason);
  // The player has already been told that no answer came, so a late failure changes nothing more.
  if (std::exchange(hasStoppedWaiting, false)) return;
  result = false;
  // Only this reason prepares a message; after the others, such as a cancelled purchase, DoBuy
  // just reports false.
  if (reason == PurchaseFailureReason::PurchasingUnavailable) messageForPlayer = "Store/PurchaseUnavailable";
}

// The part stays registered, so that a late answer still reaches its item.
void BuyableImplIAP::StopWaiting() {
  // Marks the false result as provisional: ProcessPurchase and OnPurchaseFailed read this flag to
  // tell a late answer from one that DoBuy still awaits.
  hasStoppedWaiting = true;
  result = false;
  messageForPlayer = "Store/PurchaseNoAnswer";
  Log::Warning("The store has not answered the purchase of {} within {} seconds", productId, kStoreAnswerSeconds);
}

}  // namespace lf
