/*
 * Describes the store's layout to the reflection and answers questions about it that depend on the
 * player's progress. A slot's candidate is fetched with CurrencyAt, which hands random ones to
 * GetDicedItem, and that draws by the stones the player owns. Gift packs pass through
 * GetAvaliableGiftPack, which asks the saved data, the chapters, the store and the plug-ins on the
 * pack's template. Nothing drawn or filtered is kept here, so a caller that needs a steady offer
 * has to store the result.
 */
#include "economy/store/StoreSetting.h"

#include <algorithm>

#include "economy/store/StoreSystem.h"
#include "economy/store/parts/BuyablePlugins.h"
#include "engine/core/Random.h"
#include "engine/reflect/Type.h"
#include "engine/render/Sprite.h"
#include "persistence/GameDataManager.h"
#include "progression/chapters/ChapterManager.h"
#include "progression/stones/StoneSystem.h"
#include "view/kit/buttons/UI_BtnVisualControlPalette.h"

namespace lf {
namespace {

const RegisterTypes<StoreSetting> registered;

// The first preset of the colour wins if there are several. Without one the result is a default
// record, whose colorType reads Green whatever was asked for.
template <class Preset>
Preset PresetOf(const std::vector<Preset>& presets, StoreColorType colorType) {
  const auto found = std::ranges::find(presets, colorType, &Preset::colorType);
  return found == presets.end() ? Preset() : *found;
}

// An item without the plug-in has no such limit and counts as open.
template <class Plugin>
bool IsOpenOrHasNo(const SceneObject& item) {
  Plugin* window = item.GetComponent<Plugin>();
  return !window || window->IsPackAvailable();
}

CurrencyUsageData DiceShards(int amount) {
  const auto stones = StoneSystem::Instance().GetAllOwnedStones();
  // Without stones there is nothing to draw from, so the same amount is given in HeroMedal.
  if (stones.empty()) {
    Log::Error("User doesn't have any stone ignore draw RandomOwnedStoneShard");
    return {CurrencyType::HeroMedal, amount};
  }
  // Every owned stone has the same chance. The index relies on Range leaving out its upper bound:
  // three stones give 0, 1 or 2.
  return {stones[Random::Range(0, static_cast<int>(stones.size()))]->stoneDetail->currency, amount};
}

// Each owned stone up to rank 4 is one chance of the colour that it needs next. Rarer colours come in smaller amounts.
CurrencyUsageData DiceCrystal(int amount) {
  constexpr int kBlueRank = 3;
  constexpr int kPurpleRank = 4;
  int green = 0, blue = 0, purple = 0, higher = 0;
  for (const auto& stone : StoneSystem::Instance().GetAllOwnedStones()) {
    const int rank = stone->CurrentRank();
    // Ranks below 3 count as green, 3 as blue, 4 as purple and the rest as higher. Stones of ranks
    // 1, 2, 3, 4 and 5 give 2 green, 1 blue, 1 purple and 1 higher.
    ++(rank < kBlueRank ? green : rank == kBlueRank ? blue : rank == kPurpleRank ? purple : higher);
  }
  // Higher stones are left out, so they take no share of the draw; the example above gives a sum
  // of 4.
  const int sum = green + blue + purple;
  // Reached with no stones, or with none below rank 5. It also keeps the draw below from an empty
  // range.
  if (sum == 0) return {CurrencyType::CrystalGreen, amount};
  Log::Info("Green : {}\nBlue: {}\nPurple: {}\nSum: {}", green, blue, purple + higher, sum);
  // The counts lie end to end on the range. With 2 green, 1 blue and 1 purple, 0 and 1 are green,
  // 2 is blue and 3 is purple.
  const int dice = Random::Range(0, sum);
  if (dice < green) return {CurrencyType::CrystalGreen, amount};
  // Half the amount, rounded up: 5 becomes 3, and 1 stays 1.
  if (dice < green + blue) return {CurrencyType::CrystalBlue, (amount + 1) / 2};
  // A quarter, rounded up: 5 becomes 2 and 1 stays 1, so a positive amount never shrinks to
  // nothing.
  return {CurrencyType::CrystalPurple, (amount + 3) / 4};
}

}  // namespace

void RandomStoreItem::Describe(Type<RandomStoreItem>& t) {
  t.Field("type", &RandomStoreItem::type).Field("amount", &RandomStoreItem::amount);
}

void StorePrizeCandidates::Describe(Type<StorePrizeCandidates>& t) {
  t.Field("itemTemplate", &StorePrizeCandidates::itemTemplate)
      .Field("currencyPrize", &StorePrizeCandidates::currencyPrize)
      .Field("randomStoreItem", &StorePrizeCandidates::randomStoreItem)
      .Field("chestPrize", &StorePrizeCandidates::chestPrize);
}

void StoreSetting::ColorPreset::Describe(Type<ColorPreset>& t) {
  t.Field("colorType", &ColorPreset::colorType)
      .Field("Vertex1", &ColorPreset::Vertex1)
      .Field("Vertex2", &ColorPreset::Vertex2);
}

void StoreSetting::ImageColorPreset::Describe(Type<ImageColorPreset>& t) {
  t.Field("colorType", &ImageColorPreset::colorType)
      .Field("sprite", &ImageColorPreset::sprite)
      .Field("glowColor", &ImageColorPreset::glowColor);
}

void StoreSetting::BtnPaletteColorPreset::Describe(Type<BtnPaletteColorPreset>& t) {
  t.Field("colorType", &BtnPaletteColorPreset::colorType).Field("palette", &BtnPaletteColorPreset::palette);
}

// Base brings in the template and the three candidate lists, so only the price is added here.
void StoreSetting::TokenItem::Describe(Type<TokenItem>& t) {
  t.Base<StorePrizeCandidates>().Field("price", &TokenItem::price);
}

void StoreSetting::LimitItem::Describe(Type<LimitItem>& t) {
  t.Base<StorePrizeCandidates>().Field("price", &LimitItem::price);
}

// A gift pack has no candidates and no price of its own here, only its template and the conditions
// for offering it.
void StoreSetting::GiftPackItem::Describe(Type<GiftPackItem>& t) {
  t.Field("condition", &GiftPackItem::condition)
      .Field("chapterCondition", &GiftPackItem::chapterCondition)
      .Field("preRequireProductId", &GiftPackItem::preRequireProductId)
      .Field("itemTemplate", &GiftPackItem::itemTemplate);
}

void StoreSetting::StoreGroupBase::Describe(Type<StoreGroupBase>& t) {
  t.Field("fallbackTitleToLocalization", &StoreGroupBase::fallbackTitleToLocalization)
      .Field("titleColorType", &StoreGroupBase::titleColorType)
      .Field("itemColorType", &StoreGroupBase::itemColorType)
      .Field("Hint", &StoreGroupBase::Hint)
      .Field("GroupTitleTerm", &StoreGroupBase::GroupTitleTerm)
      .Field("page", &StoreGroupBase::page)
      .Field("maxItemsPerColumn", &StoreGroupBase::maxItemsPerColumn)
      .Field("ShowRefreshBtn", &StoreGroupBase::ShowRefreshBtn);
}

void StoreSetting::StoreGroup::Describe(Type<StoreGroup>& t) {
  t.Base<StoreGroupBase>().Field("ShopItems", &StoreGroup::ShopItems);
}

void StoreSetting::TokenItemGroup::Describe(Type<TokenItemGroup>& t) {
  t.Base<StoreGroupBase>().Field("tokenItems", &TokenItemGroup::tokenItems);
}

void StoreSetting::LimitItemGroup::Describe(Type<LimitItemGroup>& t) {
  t.Base<StoreGroupBase>().Field("limitItems", &LimitItemGroup::limitItems);
}

void StoreSetting::GiftPackItemGroup::Describe(Type<GiftPackItemGroup>& t) {
  t.Base<StoreGroupBase>()
      .Field("giftPackColumnTemplate", &GiftPackItemGroup::giftPackColumnTemplate)
      .Field("packItems", &GiftPackItemGroup::packItems);
}

// The reflection knows only the members that are listed, so a new setting needs its line here as
// well as its member in the header.
void StoreSetting::Describe(Type<StoreSetting>& t) {
  t.Field("defaultStoreItemGroupTemplate", &StoreSetting::defaultStoreItemGroupTemplate)
      .Field("defaultStoreItemColumnTemplate", &StoreSetting::defaultStoreItemColumnTemplate)
      .Field("storeGroups", &StoreSetting::storeGroups)
      .Field("tokenItemGroup", &StoreSetting::tokenItemGroup)
      .Field("refreshRatio", &StoreSetting::refreshRatio)
      .Field("limitItemGroup", &StoreSetting::limitItemGroup)
      .Field("packItemGroup", &StoreSetting::packItemGroup)
      .Field("invisableStoreGroup", &StoreSetting::invisableStoreGroup)
      .Field("titleColors", &StoreSetting::titleColors)
      .Field("priceColors", &StoreSetting::priceColors)
      .Field("groupColors", &StoreSetting::groupColors)
      .Field("itemBackgrouColors", &StoreSetting::itemBackgrouColors)
      .Field("btnPaletteColors", &StoreSetting::btnPaletteColors);
}

// The colour getters differ only in the list they search, and return copies.
StoreSetting::ColorPreset StoreSetting::GetTitleColor(ColorType colorType) const {
  return PresetOf(titleColors, colorType);
}

StoreSetting::ColorPreset StoreSetting::GetPriceColor(ColorType colorType) const {
  return PresetOf(priceColors, colorType);
}

StoreSetting::ColorPreset StoreSetting::GetGroupColor(ColorType colorType) const {
  return PresetOf(groupColors, colorType);
}

// A scheme without a preset gives a null sprite and a clear glow, so test the sprite before use.
StoreSetting::ImageColorPreset StoreSetting::GetImageColor(ColorType colorType) const {
  return PresetOf(itemBackgrouColors, colorType);
}

// The palette is null for a scheme without a preset.
StoreSetting::BtnPaletteColorPreset StoreSetting::GetPaletteColor(ColorType colorType) const {
  return PresetOf(btnPaletteColors, colorType);
}

// Each call draws anew, so two calls on the same item may differ. The last line serves a type that
// is neither of the two.
CurrencyUsageData RandomStoreItem::GetDicedItem() const {
  if (type == RandomType::OwnedShards) return DiceShards(amount);
  if (type == RandomType::RandomCrystal) return DiceCrystal(amount);
  return {CurrencyType::HeroMedal, amount};
}

// With 3 fixed and 2 random currencies, index 1 is the second fixed one and index 4 rolls the
// second random one. From 5 on the candidates are chests, and at() throws, so the caller must
// compare with CurrencyCount() first.
CurrencyUsageData StorePrizeCandidates::CurrencyAt(size_t index) const {
  if (index < currencyPrize.size()) return currencyPrize[index];
  return randomStoreItem.at(index - currencyPrize.size()).GetDicedItem();
}

bool StoreSetting::StoreGroupBase::StartsColumn(int itemIndex) const {
  // With 2 per column, items 0, 2 and 4 start one. With -1 the remainder is always 0, so each item
  // does. The test for 0 must precede the remainder, which would otherwise divide by zero.
  return itemIndex == 0 || (maxItemsPerColumn != 0 && itemIndex % maxItemsPerColumn == 0);
}

bool StoreSetting::GiftPackItem::IsConditionAvaialble() const {
  // An empty condition gets no special treatment here, unlike an empty chapterCondition below; it
  // is passed on as it is.
  return GameDataManager::IsGiftPackConditionAvaliable(condition);
}

bool StoreSetting::GiftPackItem::IsChapterConditionAvailable() const {
  return chapterCondition.empty() || ChapterManager::Instance().IsChapterPassed(chapterCondition);
}

bool StoreSetting::GiftPackItem::IsPreRequireProductIdCheckAvailable() const {
  // Buyable::Grant reports bought items to the same StoreSystem, so a purchase can open a pack
  // that requires it.
  return StoreSystem::Instance().IsAllProductBaught(preRequireProductId);
}

bool StoreSetting::GiftPackItem::IsLimitTimeOfferAvailable() const {
  // The plug-in is asked on the template itself, before any item is made from it, so itemTemplate
  // must be set.
  return IsOpenOrHasNo<BuyableLimitOfferPackPlugin>(*itemTemplate);
}

bool StoreSetting::GiftPackItem::IsSeasonGiftPackAvailable() const {
  return IsOpenOrHasNo<BuyableSeasonPackPlugin>(*itemTemplate);
}

// The packs keep their order from the settings. The result is a copy for this moment, so ask again
// after a purchase or a passed chapter.
std::vector<StoreSetting::GiftPackItem> StoreSetting::GiftPackItemGroup::GetAvaliableGiftPack() const {
  std::vector<GiftPackItem> available;
  for (const GiftPackItem& pack : packItems) {
    // The tests stop at the first that fails, so the template is looked at only for packs whose
    // stored conditions are met.
    if (pack.IsConditionAvaialble() && pack.IsChapterConditionAvailable() &&
        pack.IsPreRequireProductIdCheckAvailable() && pack.IsLimitTimeOfferAvailable() &&
        pack.IsSeasonGiftPackAvailable()) {
      available.push_back(pack);
    }
  }
  return available;
}

}  // namespace lf
