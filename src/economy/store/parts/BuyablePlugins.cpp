/*
 * These parts add optional behaviour to a store item: sales windows, waiting cycles, countdown
 * labels, tiles for a pack's contents, and slots refilled with a drawn prize. They work mostly
 * through the Buyable they sit on, by hooking its purchase events and rewriting its hint, picture
 * or components. When an item can next be bought is kept in StoreSystem under the item's id, so a
 * plugin that starts a wait and one that shows it meet there and not through each other. Only the
 * limited offer saves a date of its own, and it must load that date before it can answer or
 * display anything.
 */
#include "economy/store/parts/BuyablePlugins.h"

#include <algorithm>
#include <limits>

#include "economy/currency/CurrencyManager.h"
#include "economy/passes/MonthPrizeSystem.h"
#include "economy/promotions/PromotePageManager.h"
#include "economy/store/StoreSystem.h"
#include "economy/store/parts/BuyablePayments.h"
#include "economy/store/parts/BuyablePrizes.h"
#include "engine/core/Clock.h"
#include "engine/scene/Scenes.h"
#include "engine/text/Localize.h"
#include "engine/text/Text.h"
#include "engine/ui/graphics/Image.h"
#include "foundation/ReferenceLinker.h"
#include "persistence/PrefsMapper.h"
#include "persistence/StoredDates.h"
#include "view/kit/LocalizeExtensions.h"

namespace lf {
namespace {

const RegisterTypes<BuyableLimitOfferPackPlugin, BuyableSeasonPackPlugin, BuyableTimeBasePlugin,
                    BuyableTimeBaseShowTimePlugin, BuyableMonthyPrizePlugin, BuyablePackItemInfoPlugin,
                    BuyableLimitPlugin, BuyableTokenPlugin>
    registered;

constexpr float kMonthlyPrizeDelay = 0.6f;
constexpr int kMonthlyPassWorth = 10;  // times its price
constexpr const char* kShortDatePattern = "yyyy/M/d";

// Text that does not parse becomes the earliest date. A season with an unreadable end therefore
// counts as over, and one with an unreadable start as already begun.
DateTime ParseOrEarliest(const std::string& text) { return DateTime::Parse(text).value_or(DateTime::MinValue()); }

// Null when CurrencyManager has no entry for the kind.
std::shared_ptr<Sprite> BigIconOf(CurrencyType kind) {
  const CurrencyStatus* currency = CurrencyManager::Instance().GetCurrency(kind);
  return currency ? currency->BigIcon() : nullptr;
}

// Throws with the item's name and the path, so a badly built item is reported here and not as a
// null pointer later.
SceneObject& RequireChild(SceneObject& item, std::string_view path) {
  SceneObject* child = item.Find(path);
  if (!child) Throw("The store item {} needs the child {}", item.name, path);
  return *child;
}

// An amount of 0 leaves the label blank instead of showing "x0"; feature unlocks rely on this.
SceneObject* AddTile(const SceneObject& original, SceneObject& root, const std::shared_ptr<Sprite>& icon, int amount) {
  SceneObject* tile = Instantiate(original, &root);
  auto& links = tile->RequireComponent<ReferenceLinker>();
  links.Require<Image>("Icon").SetSprite(icon);
  links.Require<Image>("Icon2").SetSprite(icon);
  links.Require<Text>("Text").SetText(amount > 0 ? Format("x{}", amount) : std::string());
  return tile;
}

}  // namespace

// The smaller unit is written even when it is 0, and whatever lies below it is dropped: 1 day, 2
// hours and 30 minutes reads as 1 day 2 hours. Seconds stand alone only in the last minute.
std::string FormatLeftTime(TimeSpan span) {
  const auto unit = [](int count, const char* term) { return std::to_string(count) + Localization::Translate(term); };
  const std::string gap(Localization::UnitGap());
  if (span.Days() > 0) return unit(span.Days(), "TimeFormat_Day") + gap + unit(span.Hours(), "TimeFormat_Hour");
  if (span.Hours() > 0) return unit(span.Hours(), "TimeFormat_Hour") + gap + unit(span.Minutes(), "TimeFormat_Minute");
  const std::string seconds = unit(span.Seconds(), "TimeFormat_Second");
  return span.Minutes() > 0 ? unit(span.Minutes(), "TimeFormat_Minute") + gap + seconds : seconds;
}

// The tiles come back in the order they were added, which can differ from the order under the
// root. A chest, then 100 of a currency, then an unlock are returned in that order, but the unlock
// is displayed first.
std::vector<Ref<SceneObject>> AddPackContents(const SceneObject& item, const SceneObject& amountTemplate,
                                              const SceneObject& chestTemplate, SceneObject& root) {
  std::vector<Ref<SceneObject>> tiles;
  if (const auto* prize = item.GetComponent<Buyable_ChestPrize>()) {
    for (const auto& chests : prize->GetGroupedPrize())
      tiles.emplace_back(AddTile(chestTemplate, root, chests.BigIcon(), chests.count));
  }
  if (const auto* prize = item.GetComponent<Buyable_CurrencyPrize>()) {
    for (const CurrencyUsageData& pair : prize->currency) {
      const bool isUnlock = Currency::IsFunction(pair.type);
      tiles.emplace_back(
          AddTile(isUnlock ? chestTemplate : amountTemplate, root, BigIconOf(pair.type), isUnlock ? 0 : pair.amount));
      // Each unlock goes to the very front, so of two unlocks the later one in the list ends up
      // first.
      if (isUnlock) tiles.back()->SetSiblingIndex(0);
    }
  }
  return tiles;
}

int BuyableWindowPlugin::GetLeftTime() const {
  // Clamping as a double before the cast keeps a huge or negative span inside the range of int.
  // The fraction is cut off, so 59.9 seconds gives 59.
  return static_cast<int>(std::clamp<double>(GetLeftTimeSpan().TotalSeconds(), 0, std::numeric_limits<int>::max()));
}

void BuyableWindowPlugin::ShowHint() {
  SceneObject& hint = RequireChild(Object(), "Viewport/TimeHint");
  hint.SetActive(true);
  LocalizeExtensions::SetText(RequireChild(hint, "TitleText").RequireComponent<Localize>(), GetExtraMessage());
}

void BuyableLimitOfferPackPlugin::Describe(Type<BuyableLimitOfferPackPlugin>& t) {
  using Plugin = BuyableLimitOfferPackPlugin;
  const auto idOf = [](Plugin& plugin) { return plugin.ItemId(); };
  // The saved entry is found by the item's id. The setter does nothing because the id belongs to
  // the item.
  t.EntityId("id", idOf, [](Plugin&, const std::string&) {})
      .Stored("endProvideDate", &Plugin::endProvideDate)
      .Field("availableHours", &Plugin::availableHours);
}

void BuyableLimitOfferPackPlugin::Init() {
  // The end date has to be settled first, since the hint text is worked out from it.
  CheckProductNeedsToProvide();
  ShowHint();
}

void BuyableLimitOfferPackPlugin::OnFrame() {
  // The text holds the remaining time, so it is rewritten every frame while the item is on
  // display.
  if (GetBuyable().IsShown()) ShowHint();
}

// More than a query: it reloads the date, and may open the offer and write the save.
bool BuyableLimitOfferPackPlugin::IsPackAvailable() {
  CheckProductNeedsToProvide();
  return endProvideDate > Clock::Now();
}

void BuyableLimitOfferPackPlugin::CheckProductNeedsToProvide() {
  // A template outlives a reload, which may bring another save.
  endProvideDate = DateTime::MinValue();
  // Because the date was just reset, a save without an entry for this offer reads as not started,
  // and does not inherit the date of the save before it.
  PrefsMapper::Load(*this);
  // An offer opened while the clock ran ahead lasts at most its own hours from now.
  const DateTime latest = Clock::Now().AddHours(availableHours);
  // With 48 hours available, a stored end 60 hours away is brought back to 48. The save is written
  // only when the date really changed, as this runs on every availability check.
  if (const DateTime kept = StoredDates::WithinClock(endProvideDate, latest, "The end of the offer " + ItemId());
      kept != endProvideDate) {
    endProvideDate = kept;
    PrefsMapper::Save(*this);
  }
  // An expired end date is still later than the earliest date, so an offer that has run out is not
  // opened a second time.
  if (!IsStartProvide() && StoreSystem::Instance().IsLimitOfferProvides(ItemId())) StartProvidePack();
}

// Sets a full new window whatever the old date was; the check for an earlier start is left to the
// caller.
void BuyableLimitOfferPackPlugin::StartProvidePack() {
  endProvideDate = Clock::Now().AddHours(availableHours);
  PrefsMapper::Save(*this);
}

std::string BuyableLimitOfferPackPlugin::GetExtraMessage() const {
  return Localization::Translate("Store/TimeLimitOfferTip", {{"time", FormatLeftTime(GetLeftTimeSpan())}});
}

// For an offer that never started this is hugely negative, which GetLeftTime turns into 0.
TimeSpan BuyableLimitOfferPackPlugin::GetLeftTimeSpan() const { return endProvideDate - Clock::Now(); }

void BuyableSeasonPackPlugin::Describe(Type<BuyableSeasonPackPlugin>& t) {
  t.Field("startDate", &BuyableSeasonPackPlugin::startDate).Field("endDate", &BuyableSeasonPackPlugin::endDate);
}

bool BuyableSeasonPackPlugin::IsPackAvailable() {
  const DateTime now = Clock::Now();
  return ParseOrEarliest(startDate) < now && now < ParseOrEarliest(endDate);
}

std::string BuyableSeasonPackPlugin::GetExtraMessage() const {
  // The pattern has no leading zeros, so "2026/12/01" is shown as 2026/12/1.
  const auto shortDate = [](const std::string& text) { return ParseOrEarliest(text).ToString(kShortDatePattern); };
  return Localization::Translate("Store/SeasonGiftTip", {{"date", shortDate(startDate) + "~" + shortDate(endDate)}});
}

// Looks only at the end, so it is also positive before the season starts. Ask IsPackAvailable
// whether the pack is on sale.
TimeSpan BuyableSeasonPackPlugin::GetLeftTimeSpan() const { return ParseOrEarliest(endDate) - Clock::Now(); }

void BuyableTimeBasePlugin::Describe(Type<BuyableTimeBasePlugin>& t) {
  t.Field("everyDaysCycle", &BuyableTimeBasePlugin::everyDaysCycle);
}

TimeBasedStatus& BuyableTimeBasePlugin::GetStatus() const { return StoreSystem::Instance().GetTimeBasedItem(ItemId()); }

void BuyableTimeBasePlugin::OnCreated() {
  // The handler ignores its argument, so every raise of this event starts the wait of
  // everyDaysCycle.
  GetBuyable().OnBuyResultBeforePrize.Add(this, [this](bool) { GetStatus().SetNextAvaliableDate(everyDaysCycle); });
}

void BuyableCountdownPlugin::Describe(Type<BuyableCountdownPlugin>& t) {
  t.Field("extraText", &BuyableCountdownPlugin::extraText);
}

void BuyableCountdownPlugin::OnBeforeShow() {
  // This runs at each showing. Without the removal the handlers would pile up and one purchase
  // would be handled several times.
  GetBuyable().OnBuyResult.RemoveAllOf(this);
  GetBuyable().OnBuyResult.Add(this, [this](bool result) { OnBuyResult(result); });
}

void BuyableCountdownPlugin::RefreshView() {
  // Visibility is decided here alone; OnFrame only rewrites the text of a label that is already
  // active.
  extraText->Object().Parent()->SetActive(IsCountdownShown());
  WriteCountdown();
}

void BuyableCountdownPlugin::OnFrame() {
  if (GetBuyable().IsShown() && extraText->Object().IsActive()) WriteCountdown();
}

const TimeBasedStatus& BuyableTimeBaseShowTimePlugin::Status() const {
  // An advertisement item that sells several times per cycle keeps its own status, so the
  // countdown must follow that one.
  if (const auto* payment = GetComponent<BuyableImplAdWithMutilTimes>()) return payment->GetStoreStatus();
  return StoreSystem::Instance().GetTimeBasedItem(ItemId());
}

void BuyableTimeBaseShowTimePlugin::WriteCountdown() {
  // The wait can run out while the label is still visible; the lower bound keeps it at zero
  // instead of counting into negative time.
  extraText->SetParameter("time", FormatLeftTime(std::max(Status().GetNextAvaliableLeftTime(), TimeSpan())));
}

void BuyableMonthyPrizePlugin::OnBuyResult(bool result) {
  // Only a successful purchase opens the prize, but the label is refreshed either way.
  if (result)
    PromotePageManager::Instance().ShowPromote({PromotePageManager::PromoteItem::MonthyPrize}, true,
                                               kMonthlyPrizeDelay);
  RefreshView();
}

void BuyableMonthyPrizePlugin::WriteCountdown() {
  const TimeSpan left = MonthPrizeSystem::Instance().GetLeftTime();
  const bool isRunning = left > TimeSpan();
  // The two terms take different parameters: a running pass shows its time left, otherwise the
  // label advertises what the pass is worth.
  extraText->SetTerm(isRunning ? "Store/NextAvailableDate" : "Store/times_value");
  if (isRunning) return extraText->SetParameter("time", FormatLeftTime(left));
  extraText->SetParameter("amount", kMonthlyPassWorth);
}

void BuyablePackItemInfoPlugin::Describe(Type<BuyablePackItemInfoPlugin>& t) {
  t.Field("itemTemplate", &BuyablePackItemInfoPlugin::itemTemplate)
      .Field("chestItemTemplate", &BuyablePackItemInfoPlugin::chestItemTemplate);
}

void BuyablePackItemInfoPlugin::OnStarted() {
  SceneObject& root = RequireChild(Object(), "Viewport/Content_PackInfo/PackItemsLayout");
  // A copy of the item brings its tiles along.
  if (root.ChildCount() == 0) AddPackContents(Object(), *itemTemplate, *chestItemTemplate, root);
}

void BuyableSlotPlugin::ReplacePrize(const DrawnPrize& prize) {
  Buyable& item = GetBuyable();
  // The old prizes go first, or the item would grant them along with the new one. The cast is
  // needed because the prize interface is not itself a Component.
  for (IBuyablePrize* old : item.GetBuyablePrize()) DestroyComponent(dynamic_cast<Component*>(old));
  auto& icon = RequireChild(Object(), "Viewport/Content/MainPicRoot/MainPic").RequireComponent<Image>();
  if (prize.IsChest()) {
    auto* chests = Object().AddComponent<Buyable_ChestPrize>();
    chests->SetPrize({prize.chestPrize});
    // Taking the front needs at least one group, which comes from the chest set on the line above.
    icon.SetSprite(chests->GetGroupedPrize().front().BigIcon());
  } else {
    Object().AddComponent<Buyable_CurrencyPrize>()->SetPrize({prize.currency});
    icon.SetSprite(BigIconOf(prize.currency.type));
  }
  // Verifier and title are refreshed last, when the new prize is in place. An item may have no
  // verifier.
  if (IBuyableVerifier* verifier = item.GetVerifier()) verifier->UpdateView();
  item.RefreshTitle();
}

void BuyableLimitPlugin::SetPrice(CurrencyUsageData pair) {
  // An item has exactly one way to pay, so the old part is removed before one is chosen by amount:
  // -1 gives an advertisement, 0 a free item, 30 a price of 30. The currency type matters only in
  // the last case.
  if (BuyableImplBase* old = GetBuyable().GetBuyableImplement()) DestroyComponent(old);
  if (pair.amount < 0) {
    Object().AddComponent<BuyableImplAd>();
  } else if (pair.amount == 0) {
    Object().AddComponent<BuyableImplFree>();
  } else {
    Object().AddComponent<BuyableImplCurrency>()->SetPrice(pair);
  }
}

void BuyableLimitPlugin::SetPrize(const DrawnPrize& prize) {
  Event<bool>& bought = GetBuyable().OnBuyResultBeforePrize;
  // A slot can be drawn again, so its earlier handler is dropped to leave one mark per purchase.
  // The 1 is a cycle length, as everyDaysCycle is elsewhere.
  bought.RemoveAllOf(this);
  bought.Add(this, [this](bool) { StoreSystem::Instance().GetLimitItem(ItemId()).SetNextAvaliableDate(1); });
  ReplacePrize(prize);
}

void BuyableTokenPlugin::SetPrize(int price, const DrawnPrize& prize) {
  Event<bool>& finished = GetBuyable().OnBuyResult;
  finished.RemoveAllOf(this);
  finished.Add(this, [this](bool result) {
    // Unlike the limit slot, this one listens to the final result and marks the item only on
    // success.
    if (result) StoreSystem::Instance().GetTokenItem(ItemId()).SetNextAvaliableDate(1);
  });
  ReplacePrize(prize);
  // The item must already carry a currency payment. Only the amount changes; the currency type set
  // on that part stays.
  Object().RequireComponent<BuyableImplCurrency>().SetPrice(price);
}

}  // namespace lf
