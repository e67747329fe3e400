/*
 * Carries a purchase from the press of a button to the refreshed store, leaving price, rules and
 * prizes to the parts beside the item. A press goes through OnPressed, DoConfirm and DoBuy into
 * BuyTask, which waits for the payment part; the answer comes back through BuyResult, and
 * ResultTask grants, shows the reward pages and tells the listeners. The buying flag lives in
 * StoreSystem and is shared by all items, so DoBuy refuses a second purchase while it is up.
 * GrantPaid may run before the answer and leaves its outcome in paidGrantHadBonus, which keeps
 * ResultTask from granting again.
 */
#include "economy/store/Buyable.h"

#include "economy/store/StoreSystem.h"
#include "economy/store/parts/BuyableConfirm.h"
#include "economy/store/parts/BuyablePayments.h"
#include "economy/store/parts/BuyablePrizes.h"
#include "economy/store/parts/BuyableViewControl.h"
#include "engine/core/Strings.h"
#include "engine/reflect/Type.h"
#include "engine/text/Localization.h"
#include "engine/text/Text.h"
#include "engine/ui/controls/Button.h"
#include "foundation/RoutineManager.h"
#include "progression/achievements/AchievementSystem.h"
#include "screens/store_and_rewards/chests/UI_ChestDialog.h"
#include "screens/store_and_rewards/rewards/RewardViewManager.h"
#include "services/analytics/AnalyticsManager.h"
#include "view/Overlays.h"
#include "view/ViewController.h"
#include "view/kit/UI_Notify.h"
#include "view/kit/dialogs/UI_MessageBubble.h"

namespace lf {
namespace {

const RegisterTypes<Buyable> registered;

// A final line break would push the text off the middle of its label.
void ShowUnlessEmpty(Text& label, const std::string& text) {
  label.SetText(Strings::Trim(text, "\n"));
  label.Object().SetActive(!text.empty());
}

void ShowChestDetail(const Buyable_ChestPrize::Group& chests) {
  UI_ChestDialog::ShowPreview(chests.chestSettingId, chests.count);
}

// For a few frames between the loading cover and the reward page of a purchase, nothing covers the items.
bool IsPurchaseEnding() {
  const ViewController& pages = ViewController::Instance();
  // The first half covers a payment whose confirm page is gone, the second a reward in progress
  // whose page is not up. OnPressed ignores presses in both.
  return (Buyable::IsBuying() && !pages.IsOverPageStateLive(ViewStates::PurchaseConfirm)) ||
         (RewardViewManager::Instance().isGetRewardWorking && !pages.IsOverPageStateLive(ViewStates::GetReward));
}

// BuyResult stops the task that waits for the payment, so whatever that task had still to do about
// the loading cover is cut off. The page is left from here only if it is live and the pages are
// still.
void LeaveLoadingIfLeftUp() {
  const ViewController& pages = ViewController::Instance();
  if (!pages.IsOverPageLive(ViewPages::Loading) || !pages.IsStill()) return;
  ViewController::OverlayPageChanger().SetPage(ViewPages::Loading).Leave();
}

}  // namespace

Buyable& BuyablePart::GetBuyable() const { return Object().RequireComponent<Buyable>(); }

const std::string& BuyablePart::ItemId() const { return GetBuyable().id; }

void Buyable::Describe(Type<Buyable>& t) {
  t.Field("id", &Buyable::id)
      .Shorthand("id")
      .Field("btn", &Buyable::btn)
      .Field("title", &Buyable::title)
      .Field("amountText", &Buyable::amountText)
      .Field("HighLightColorBar", &Buyable::HighLightColorBar)
      .Field("infoBtnViewElement", &Buyable::infoBtnViewElement)
      .Field("initOnCreate", &Buyable::initOnCreate)
      .Field("fallbackToLocalizationKey", &Buyable::fallbackToLocalizationKey);
}

bool Buyable::IsBuying() { return StoreSystem::Instance().isBuying; }

void Buyable::SetBuying(bool isBuying) { StoreSystem::Instance().isBuying = isBuying; }

void Buyable::OnCreated() {
  // The view part is set up first, before the label texts below. The empty amount hides its label
  // until someone sets a text.
  if (BuyableViewControl* view = ViewControl()) view->Init();
  btn->onClick.Add(this, [this] { OnPressed(); });
  SetAmountText({});
  RefreshTitle();
  // The title is cached in titleText, so a change of language has to rebuild it.
  Localization::LanguageChanged().Add(this, [this] { RefreshTitle(); });
  if (initOnCreate) Init();
}

void Buyable::Init() {
  // The mark is set before the work, so a second call does nothing. With initOnCreate off, whoever
  // attaches the payment part calls Init afterwards, because Payment() requires that part.
  if (std::exchange(isInit, true)) return;
  if (id.empty()) Log::Error("id in buyable is required!!!!");
  Payment().Init();
  if (IBuyableVerifier* verifier = GetVerifier()) verifier->Init();
}

BuyableImplBase* Buyable::GetBuyableImplement() const { return GetComponent<BuyableImplBase>(); }
BuyableImplBase& Buyable::Payment() const { return Object().RequireComponent<BuyableImplBase>(); }
BuyableConfirmBase* Buyable::GetBuyableConfirm() const { return GetComponent<BuyableConfirmBase>(); }
std::vector<IBuyablePrize*> Buyable::GetBuyablePrize() const { return Object().GetComponents<IBuyablePrize>(); }
BuyableViewControl* Buyable::ViewControl() const { return GetComponent<BuyableViewControl>(); }

IBuyableVerifier* Buyable::GetVerifier() const {
  // A verifier given through SetVerifier wins over the one on the object; without it the object's
  // own is used.
  return chosenVerifier ? chosenVerifier.Get() : GetComponent<IBuyableVerifier>();
}

bool Buyable::IsShown() const {
  const ViewElement* element = GetComponent<ViewElement>();
  return element && element->IsShowed();
}

bool Buyable::IsAvailable() const {
  IBuyableVerifier* verifier = GetVerifier();
  return !verifier || verifier->IsItemAvailable();
}

bool Buyable::CheckAvailable() const {
  if (IsAvailable()) return true;
  Log::Error("Item cannot be bought");
  return false;
}

void Buyable::OnPressed() {
  if (IsPurchaseEnding()) return;
  // An item with a confirm part is checked here, so that no confirmation opens for something that
  // is not on offer. One without goes straight to DoBuy, which makes the same check itself.
  if (!GetBuyableConfirm() || CheckAvailable()) DoConfirm();
}

void Buyable::DoConfirm() {
  if (BuyableConfirmBase* confirm = GetBuyableConfirm()) return confirm->DoConfirm();
  DoBuy();
}

void Buyable::DoBuy() {
  if (!GetBuyableImplement()) return Log::Error("No store implement");
  // Checked again even after OnPressed, as the offer may have ended while the confirmation was
  // open.
  if (!CheckAvailable()) return;
  // This must come before the stop below, or a second press would end a purchase that is still
  // being paid.
  if (IsBuying()) return Log::Error("Last buy action is not finish");
  // An earlier task may still wait for a confirmation that a change of page took away.
  buyTask.Stop();
  buyTask = RoutineManager::Run(BuyTask());
}

Routine Buyable::BuyTask() {
  // The flag stays up after this routine is stopped; ResultTask lowers it once the payment has
  // answered.
  SetBuying(true);
  paidGrantHadBonus.reset();  // a purchase whose result never came is no part of this one
  co_await Payment().DoBuy({this, [this](bool result) { BuyResult(result); }});
}

void Buyable::BuyResult(bool result) {
  // The handle is emptied before the stop, so a later result finds no task to end. A result that
  // comes without a task skips this block and is still handled below.
  if (const RoutineHandle task = std::exchange(buyTask, {})) {
    task.Stop();
    LeaveLoadingIfLeftUp();
  }
  Log::Info("buyable with : {} has Result {}", id, result ? "True" : "False");
  // A routine of its own, since the one that waited for the payment has been stopped and could not
  // wait for the reward pages.
  RoutineManager::Run(ResultTask(result));
}

Routine Buyable::ResultTask(bool result) {
  using namespace AnalysicDefine;
  SetBuying(false);
  AnalyticsManager::Instance().LogCustomEvent(
      AnalysicDefine::Event::nStore,
      {{EventParameters::BuyableId, id}, {EventParameters::StoreBuy, result ? "True" : "False"}});
  if (result) {
    // The optional tells "not granted yet" from "granted without a bonus": a stored false still
    // counts as granted, so Grant is skipped and the theme is Normal. The exchange empties it, so
    // that the next purchase grants again.
    const bool hasBonus = paidGrantHadBonus ? *std::exchange(paidGrantHadBonus, {}) : Grant();
    const GetRewardTheme theme = hasBonus ? GetRewardTheme::Double : GetRewardTheme::Normal;
    OnBuyResultBeforePrize.Invoke(true);
    RewardViewManager& rewards = RewardViewManager::Instance();
    // Without a queued prize there is no page to wait for, only the next frame.
    if (rewards.HasQueuedPrize()) co_await rewards.ShowQueuedGetRewardPage({}, theme);
    co_await NextFrame();
  }
  // A failed purchase arrives here without any wait, a successful one after its pages and one more
  // frame.
  OnBuyResult.Invoke(result);
  // The bought mark set in Grant may have changed what is on offer, so the rule's views and the
  // notifications follow it.
  UpdateVerifierViews();
  UI_Notify::Refresh();
}

void Buyable::GrantPaid() { paidGrantHadBonus = Grant(); }

bool Buyable::Grant() {
  Payment().UpdatePriceText();
  // The value is 1 at each purchase and overrides only a smaller one, so purchases do not add up.
  AchievementSystem::Instance().UpdateAchievement(AchievementType::StoreBuyAny, 1,
                                                  AchievementProgressUpdateType::OverrideIfGreater);
  for (IBuyablePrize* prize : GetBuyablePrize()) prize->Reward(id);
  IBuyableBonus* bonus = GetComponent<IBuyableBonus>();
  // The bonus is decided before the item is marked as bought, and its view is updated after the
  // mark. Without a bonus part the result is false.
  const bool hasBonus = bonus && bonus->Reward(id);
  StoreSystem::Instance().SetProductBaught(id);
  if (bonus) bonus->UpdateView();
  return hasBonus;
}

void Buyable::UpdateVerifierViews() {
  IBuyableVerifier* verifier = GetVerifier();
  if (!verifier) return;
  verifier->UpdateView();
  verifier->UpdateDependencyView();
}

void Buyable::SetFallbackToLocalizationKey(bool value) {
  fallbackToLocalizationKey = value;
  // The cached title came from the other source, so it is rebuilt at once.
  RefreshTitle();
}

const std::string& Buyable::GetTitle(bool force) {
  // An empty title is not taken as cached, so it is looked up again at each call.
  if (!titleText.empty() && !force) return titleText;
  titleText.clear();
  if (fallbackToLocalizationKey) {
    titleText = Localization::Translate(TitleTerm());
    if (titleText.empty()) Log::Warning("No localised text was found for the key {}", TitleTerm());
    return titleText;
  }
  for (const Buyable_ChestPrize* prize : Object().GetComponents<Buyable_ChestPrize>()) {
    // One line for each chest group: groups named A and B give "A\nB\n". The last break stays in
    // titleText and is trimmed only on its way to the label. Without chests the title is empty and
    // the label hidden.
    for (const auto& chests : prize->GetGroupedPrize()) titleText += chests.DisplayName() + "\n";
  }
  return titleText;
}

void Buyable::SetTitle() {
  if (!title) return Log::Error("title is null make sure title object is exsit");
  ShowUnlessEmpty(*title, titleText);
}

void Buyable::RefreshTitle() {
  GetTitle(true);
  SetTitle();
}

void Buyable::SetAmountText(const std::string& text) {
  if (amountText) ShowUnlessEmpty(*amountText, text);
}

// Names are joined with a comma after each, the last included: prizes of HeroMedal and
// CrystalGreen give "HeroMedal,CrystalGreen,". Amounts are left out, and so are prizes of other
// kinds.
std::string Buyable::GetFormatedPrize() const {
  std::string names;
  for (const IBuyablePrize* prize : GetBuyablePrize()) {
    if (const auto* currencies = dynamic_cast<const Buyable_CurrencyPrize*>(prize)) {
      for (const CurrencyUsageData& pair : currencies->currency) names += EnumName(pair.type) + ",";
    } else if (const auto* chests = dynamic_cast<const Buyable_ChestPrize*>(prize)) {
      for (const ChestPrize& chest : chests->chest) names += chest.chestSettingId + ",";
    }
  }
  return names;
}

// This and the view calls below do nothing on an item without a view part.
void Buyable::SetPreview(float previewRatio, float currentRatio, int require, int current) {
  if (BuyableViewControl* view = ViewControl()) view->SetPreview(previewRatio, currentRatio, require, current);
}

void Buyable::DisablePreview() {
  if (BuyableViewControl* view = ViewControl()) view->DisablePreview();
}

void Buyable::SetOutline(bool show) {
  if (BuyableViewControl* view = ViewControl()) view->SetOutline(show);
}

void Buyable::SetColor(StoreColorType colorType) {
  if (BuyableViewControl* view = ViewControl()) view->SetColor(colorType);
}

void Buyable::SetPriceBG(StoreColorType colorType) {
  if (BuyableViewControl* view = ViewControl()) view->SetPriceBG(colorType);
}

// The page events go on to the payment part, which must therefore be attached before the item's
// view element takes part in a page.
void Buyable::OnBeforeShow() { Payment().OnBeforeShow(); }
void Buyable::OnBeforeLeave() { Payment().OnBeforeLeave(); }
void Buyable::OnChangePage(bool show) { Payment().OnChangePage(show); }
void Buyable::OnChangedPage() { Payment().OnChangedPage(); }

void Buyable::OnStartLeave() {
  OnStartLeaveHandler.Invoke();
  Payment().OnStartLeave();
}

void Buyable::OnStartShow() {
  // Listeners run first, so a title or rule that they change is already in what the steps below
  // show.
  OnStartShowHandler.Invoke();
  Payment().OnStartShow();
  SetTitle();
  UpdateVerifierViews();
  SetupInfoButton();
}

void Buyable::SetupInfoButton() {
  const std::string message = Localization::Translate(InfoTerm());
  std::vector<Buyable_ChestPrize::Group> chests;
  const auto* prize = GetComponent<Buyable_ChestPrize>();
  if (prize && prize->showChestDetial) chests = prize->GetGroupedPrize();
  // With nothing to tell, the button is left as it is.
  if (!infoBtnViewElement || (message.empty() && chests.empty())) return;

  infoBtnViewElement->OnShow();
  Event<>& onClick = infoBtnViewElement->Object().RequireComponent<Button>().onClick;
  // This runs at each show, so the earlier listener has to go, or one press would open the bubble
  // several times.
  onClick.RemoveAllOf(this);
  // Message and chests are copied, as the locals are gone by the time of the press. Both can open
  // on one press, but only the first chest group is previewed.
  onClick.Add(this, [this, message, chests] {
    if (!message.empty()) {
      UI_MessageBubble::Show(message, infoBtnViewElement->GetRect(), UI_MessageBubble::TriPosition::Up);
    }
    if (!chests.empty()) ShowChestDetail(chests.front());
  });
}

}  // namespace lf
