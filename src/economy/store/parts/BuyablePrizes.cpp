/*
 * These parts decide what a store item gives and how that is shown on it. Each prize has a display
 * side, which fills the item's amount text and preview, and a reward side, which grants the
 * contents and queues them for the reward screen. Currency prizes share one base that draws on the
 * same list of amounts for both, and the chapter-dependent ones work that list out from the
 * player's progress. Bonuses stand apart: they are granted only while the product has not yet been
 * bought.
 */
#include "economy/store/parts/BuyablePrizes.h"

#include <algorithm>
#include <cmath>

#include "economy/chests/ChestSystem.h"
#include "economy/currency/CurrencyManager.h"
#include "economy/currency/CurrencyValueTransitionSetting.h"
#include "economy/prizes/PrizeManager.h"
#include "economy/store/StoreSystem.h"
#include "engine/reflect/Type.h"
#include "engine/text/Localize.h"
#include "progression/chapters/ChapterManager.h"
#include "progression/stones/StoneSystem.h"
#include "screens/store_and_rewards/rewards/RewardViewManager.h"
#include "view/kit/LocalizeExtensions.h"

namespace lf {
namespace {

const RegisterTypes<Buyable_ChestPrize, Buyable_CurrencyPrize, Buyable_CurrencyPrizeByChapterCondition,
                    Buyable_CurrencyPrizeByChapterCondition_BackUp, Buyable_FeaturePrize, Buyable_Prize,
                    Buyable_CurrencyBonus>
    registered;

constexpr int kAreaOfFirstPrizeSet = 2;

// Only the currencies among the results are added to the balance here, but the whole list is
// queued for the player to see.
void GrantAndQueue(const std::vector<PrizeResult>& results, const std::string& source) {
  CurrencyManager::Instance().BatchAddCurrency(PrizeManager::GetAllCurrencies(results), source);
  RewardViewManager::Instance().AddQueuedPrize(results);
}

// The first share is the progress after the purchase, the second the progress now. With 20
// required, 5 held and 10 in the pack they are 0.75 and 0.25. Nothing caps them here: 15 held
// would give 1.25.
void ShowShardPreview(Buyable& item, CurrencyUsageData pair) {
  if (!Currency::IsStone(pair.type)) return item.DisablePreview();
  const int require = StoneSystem::Instance().GetStoneNextRankRequire(pair.type);
  const CurrencyStatus* holding = CurrencyManager::Instance().GetCurrency(pair.type);
  // A stone without an entry in CurrencyManager counts as none held.
  const int held = holding ? holding->amount : 0;
  // When no amount is required both shares are 1, a full bar, which also avoids dividing by zero.
  const auto share = [require](float count) { return require > 0 ? count / static_cast<float>(require) : 1.f; };
  // Adding as floats keeps two large amounts from overflowing int.
  item.SetPreview(share(static_cast<float>(held) + static_cast<float>(pair.amount)), share(static_cast<float>(held)),
                  require, held);
}

}  // namespace

std::string Buyable_ChestPrize::Group::DisplayName() const {
  return ChestSetting::Instance().GetChestSettingDetailById(chestSettingId).DisplayName();
}

std::shared_ptr<Sprite> Buyable_ChestPrize::Group::BigIcon() const {
  return ChestSetting::Instance().GetChestSettingDetailById(chestSettingId).BigIcon;
}

void Buyable_ChestPrize::Describe(Type<Buyable_ChestPrize>& t) {
  t.Field("showChestDetial", &Buyable_ChestPrize::showChestDetial).Field("chest", &Buyable_ChestPrize::chest);
}

// The item's id is not used; chests are opened under a fixed source text. Every entry is opened
// separately, so three equal entries give three results.
void Buyable_ChestPrize::Reward(const std::string&) {
  std::vector<ChestResult> results;
  for (const ChestPrize& entry : chest) {
    // A chest that yields no result is left out, and the others are still given.
    if (auto result = ChestSystem::Instance().OpenChestDirectly(entry.chestSettingId, "IAP_"))
      results.push_back(*result);
  }
  RewardViewManager::Instance().AddQueuedChest(results);
}

// Groups keep the order in which each chest kind first appears: entries A, B, A become A with 2
// and B with 1.
std::vector<Buyable_ChestPrize::Group> Buyable_ChestPrize::GetGroupedPrize() const {
  std::vector<Group> groups;
  for (const ChestPrize& entry : chest) {
    const auto found = std::ranges::find(groups, entry.chestSettingId, &Group::chestSettingId);
    // The increment applies to the group found or to the one just added, so a new group counts its
    // first chest in the same step.
    ++(found != groups.end() ? *found : groups.emplace_back(Group{entry.chestSettingId})).count;
  }
  return groups;
}

void Buyable_CurrencyPrizeBase::Describe(Type<Buyable_CurrencyPrizeBase>& t) {
  t.Field("ShowCurrencyInfo", &Buyable_CurrencyPrizeBase::ShowCurrencyInfo)
      .Field("currencyInfo_Prefix", &Buyable_CurrencyPrizeBase::currencyInfo_Prefix);
}

void Buyable_CurrencyPrizeBase::SetupItemView() {
  const std::vector<CurrencyUsageData> amounts = Amounts();
  // With no amounts the item keeps its present text and preview. The return also protects the call
  // to back() below.
  if (amounts.empty()) return;
  std::string text;
  for (const CurrencyUsageData& pair : amounts) {
    // One line per currency: a prefix of "x" with amounts 100 and 5 gives x100 and x5, each ending
    // in a line break. With ShowCurrencyInfo off the text stays empty, and setting it clears the
    // label.
    if (ShowCurrencyInfo) text += Format("{}{}\n", currencyInfo_Prefix, pair.amount);
  }
  // There is a single preview, so only the last currency in the list can appear in it.
  ShowShardPreview(GetBuyable(), amounts.back());
  GetBuyable().SetAmountText(text);
}

void Buyable_CurrencyPrizeBase::Reward(const std::string& id) {
  // The amounts are asked for again at this moment and not kept from when the item was displayed.
  const std::vector<CurrencyUsageData> amounts = Amounts();
  GrantAndQueue(std::vector<PrizeResult>(amounts.begin(), amounts.end()), id);
}

void Buyable_CurrencyPrize::Describe(Type<Buyable_CurrencyPrize>& t) {
  t.Base<Buyable_CurrencyPrizeBase>().Field("currency", &Buyable_CurrencyPrize::currency);
}

void Buyable_CurrencyPrize::SetPrize(std::vector<CurrencyUsageData> pairs) {
  currency = std::move(pairs);
  // Redraws at once, so a prize exchanged at run time does not leave the old amount on the item.
  SetupItemView();
}

void Buyable_CurrencyPrizeByChapterCondition::Describe(Type<Buyable_CurrencyPrizeByChapterCondition>& t) {
  t.Base<Buyable_CurrencyPrizeBase>()
      .Field("IAPWorthValue", &Buyable_CurrencyPrizeByChapterCondition::IAPWorthValue)
      .Field("targetCurrencyType", &Buyable_CurrencyPrizeByChapterCondition::targetCurrencyType);
}

// Converts the worth in real money into the target currency at the player's current chapter.
// Rounding up means that a result of 12.1 gives 13, and any positive fraction gives at least 1.
int Buyable_CurrencyPrizeByChapterCondition::GetCurrencyAmount() const {
  const float amount = CurrencyValueTransitionSetting::Instance().GetAmount(
      ChapterManager::Instance().currentProgressChapterId, CurrencyType::IAP, static_cast<float>(IAPWorthValue),
      targetCurrencyType);
  return static_cast<int>(std::ceil(amount));
}

void Buyable_CurrencyPrizeByChapterCondition_BackUp::ChapterPrizeSet::Describe(Type<ChapterPrizeSet>& t) {
  t.Field("prizes", &ChapterPrizeSet::prizes);
}

void Buyable_CurrencyPrizeByChapterCondition_BackUp::Describe(Type<Buyable_CurrencyPrizeByChapterCondition_BackUp>& t) {
  t.Base<Buyable_CurrencyPrizeBase>().Field("prizeSet", &Buyable_CurrencyPrizeByChapterCondition_BackUp::prizeSet);
}

std::vector<MixedPrize> Buyable_CurrencyPrizeByChapterCondition_BackUp::CurrentPrizeSet() const {
  // An empty list has to leave here, because the clamp below would get an upper bound of -1.
  if (prizeSet.empty()) return {};
  // The first set belongs to area 2, and areas outside the list use the nearest set. With three
  // sets, areas 1 and 2 take set 0, area 3 takes set 1, and area 4 and beyond take set 2.
  const int index = ChapterManager::Instance().GetTopAreaIndex() - kAreaOfFirstPrizeSet;
  return prizeSet[std::clamp(index, 0, static_cast<int>(prizeSet.size()) - 1)].prizes;
}

std::vector<CurrencyUsageData> Buyable_CurrencyPrizeByChapterCondition_BackUp::Amounts() const {
  std::vector<CurrencyUsageData> amounts;
  for (const MixedPrize& prize : CurrentPrizeSet()) {
    const std::optional<CurrencyType> kind = PrizeManager::TryParsePrizeTypeToCurrency(prize.normalPrize.prizeType);
    // The set may hold only prizes that map to a currency; another kind throws as soon as the
    // amounts are asked for.
    if (!kind) Throw("資料有問題");
    // The displayed amount is the x of the prize's range, rounded up.
    amounts.push_back({*kind, static_cast<int>(std::ceil(prize.normalPrize.range.x))});
  }
  return amounts;
}

// Replaces the base's grant: each prize produces its own results through GetPrize and is queued
// separately, not as one batch.
void Buyable_CurrencyPrizeByChapterCondition_BackUp::Reward(const std::string& id) {
  for (const MixedPrize& prize : CurrentPrizeSet()) GrantAndQueue(prize.GetPrize(), id);
}

void Buyable_FeaturePrize::Describe(Type<Buyable_FeaturePrize>& t) {
  t.Field("functionToReward", &Buyable_FeaturePrize::functionToReward).Shorthand("functionToReward");
}

void Buyable_Prize::Describe(Type<Buyable_Prize>& t) { t.Field("prize", &Buyable_Prize::prize); }

void Buyable_Prize::SetupItemView() {
  GetBuyable().DisablePreview();
  // A prize type without a display name leaves the amount text as it was.
  if (const auto name = PrizeManager::TryGetPrizeDisplayName(prize.prizeType)) GetBuyable().SetAmountText(*name);
}

void Buyable_Prize::Reward(const std::string& id) { GrantAndQueue(PrizeManager::GetNormalPrizeResult(prize), id); }

void BuyableBonusBase::Describe(Type<BuyableBonusBase>& t) {
  t.Field("bonusType", &BuyableBonusBase::bonusType).Field("text", &BuyableBonusBase::text);
}

// FirstTime is the one bonus type that can be available, and it ends once the store has the
// product down as bought. The bonus must therefore be rewarded before the purchase is recorded.
bool BuyableBonusBase::IsBonusAvailable() {
  return bonusType == BonusType::FirstTime && !StoreSystem::Instance().CheckProductIsBaught(ItemId());
}

// An empty text means that there is no bonus to announce, and UpdateView hides the label by it.
std::string BuyableBonusBase::GetBaseBonusDes() {
  return IsBonusAvailable() ? Localization::Translate("Store/BuyableBonus_" + EnumName(bonusType)) : std::string();
}

void BuyableBonusBase::UpdateView() {
  const std::string description = GetBonusDes();
  // The label's parent is switched, so whatever surrounds the text disappears with it.
  text->Object().Parent()->SetActive(!description.empty());
  LocalizeExtensions::SetText(*text, description);
}

void Buyable_CurrencyBonus::Describe(Type<Buyable_CurrencyBonus>& t) {
  t.Base<BuyableBonusBase>()
      .Field("showCurrencyIcon", &Buyable_CurrencyBonus::showCurrencyIcon)
      .Field("currency", &Buyable_CurrencyBonus::currency);
}

bool Buyable_CurrencyBonus::Reward(const std::string& id) {
  // Availability is checked again at the grant, and the returned value tells the caller whether
  // anything was given.
  if (!IsBonusAvailable()) return false;
  GrantAndQueue({PrizeResult(currency)}, id);
  return true;
}

std::string Buyable_CurrencyBonus::GetBonusDes() {
  // Null both when the icon is switched off and when the currency is unknown; either way the
  // sprite parameter is filled with empty text.
  const CurrencyStatus* kind = showCurrencyIcon ? CurrencyManager::Instance().GetCurrency(currency.type) : nullptr;
  const std::string icon = kind ? Format("<sprite={}>", kind->TextSpriteIndex()) : std::string();
  return Localization::FillParameters(GetBaseBonusDes(),
                                      {{"amount", std::to_string(currency.amount)}, {"sprite", icon}});
}

}  // namespace lf
