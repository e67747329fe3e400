/*
 * Turns a prize from design data into results that the player holds or is owed. GetPrizeResult
 * asks the currency table first and rolls an amount for the types in it; other types go through a
 * switch to StonePrizes, to a chance draw or to a conversion from gems. Stone and trophy draws
 * change the player's progress while they run, whereas currency comes back only as an amount for
 * the caller to add. Drawing a prize merely to preview it could therefore already grant something.
 * The icon and name lookups fall back on the same table.
 */
#include "economy/prizes/PrizeManager.h"

#include "data/GlobalGameSetting.h"
#include "economy/chests/ChestSetting.h"
#include "economy/currency/CurrencyManager.h"
#include "economy/currency/CurrencyValueTransitionSetting.h"
#include "economy/prizes/PrizeSetting.h"
#include "economy/prizes/StonePrizes.h"
#include "engine/core/Random.h"
#include "engine/text/Localization.h"
#include "progression/chapters/ChapterManager.h"
#include "progression/trophies/TrophyManager.h"

namespace lf {
namespace {

using Results = std::vector<PrizeResult>;

// Passed to StonePrizes::StoneAtRank for Christmas_Stone_Gold. An id that the stone table lacks is
// logged there and wins nothing.
constexpr const char* kWinterStoneId = "S24";

// A type listed here is paid as a plain amount of its currency, because GetPrizeResult looks here
// before its switch; a case for a listed type would not be reached. Both lookups take the first
// matching row, so a type or currency that is repeated keeps the meaning of its earlier row.
constexpr std::pair<PrizeType, CurrencyType> PrizeTypeCurrencyTypeConvertQuery[] = {
    {PrizeType::IAP, CurrencyType::IAP},
    {PrizeType::StarDust, CurrencyType::StarDust},
    {PrizeType::Moon, CurrencyType::Moon},
    {PrizeType::HeroMedal, CurrencyType::HeroMedal},
    {PrizeType::Token, CurrencyType::StoreToken},
    {PrizeType::CrystalBlue, CurrencyType::CrystalBlue},
    {PrizeType::CrystalGreen, CurrencyType::CrystalGreen},
    {PrizeType::CrystalPurple, CurrencyType::CrystalPurple},
    {PrizeType::CrystalRed, CurrencyType::CrystalRed},
    {PrizeType::CrystalYellow, CurrencyType::CrystalYellow},
    {PrizeType::ChestKey, CurrencyType::ChestKey},
    {PrizeType::UniversalPiece, CurrencyType::UniversalPiece},
    {PrizeType::C01, CurrencyType::C01},
    {PrizeType::Stone09, CurrencyType::Stone09},
    {PrizeType::Coin, CurrencyType::Coin},
    {PrizeType::Candy, CurrencyType::Candy},
};

// Null for a type without a currency, such as RandomStone; the icon and name lookups then report
// that there is nothing to show.
const CurrencyStatus* HoldingOf(PrizeType prizeType) {
  const std::optional<CurrencyType> kind = PrizeManager::TryParsePrizeTypeToCurrency(prizeType);
  return kind ? CurrencyManager::Instance().GetCurrency(*kind) : nullptr;
}

// Gacha rates belong to one chest's settings, so these draws need the id of the chest being
// opened. The log names the prize type so that the content entry can be found.
const ChestSetting::ChestSettingDetail& OpenedChest(PrizeType prizeType, const std::string& chestSettingId) {
  if (chestSettingId.empty()) {
    Log::Error("Prize: {} 需要從寶箱中開啟，卻意外地從寶箱之外的途徑開啟了；請檢查資料是否正確。", prizeType);
  }
  return ChestSetting::Instance().GetChestSettingDetailById(chestSettingId);
}

// A chest without rank rates gives White and makes no roll.
StoneRank RollRank(const ChestSetting::ChestSettingDetail& chest) {
  return chest.gachaStoneRate_Rank.empty() ? StoneRank::White : static_cast<StoneRank>(chest.DiceRank());
}

// The range is in gems, at the rate of the chapter that the player has reached.
Results WorthInGems(CurrencyType kind, Vec2 range) try {
  // Rounded to whole gems before the conversion: a roll of 12.6 from a range of 10 to 20 is priced
  // as 13 gems.
  const auto gems = static_cast<float>(RoundToInt(Random::Range(range.x, range.y)));
  const std::string& chapterId = ChapterManager::Instance().currentProgressChapterId;
  const float amount = CurrencyValueTransitionSetting::Instance().GetAmount(chapterId, CurrencyType::IAP, gems, kind);
  // Rounding up keeps a small positive worth from vanishing: 0.2 pays 1, and 45.1 pays 46.
  return {PrizeResult(kind, CeilToInt(amount))};
} catch (const std::runtime_error& error) {
  // A gap in the worth table must not cost the player the rest of a chest that is already paid for.
  Log::Error("{}", error.what());
  return {};
}

Results MoonByChance() {
  // A miss still yields a result, with an amount of 0, so the list is not empty. GetAllCurrencies
  // drops it before anything is added.
  return {PrizeResult(CurrencyType::Moon, Random::Value() <= GlobalGameSetting::Instance().moonGachaRate ? 1 : 0)};
}

// A group's trophies are won from its last row to its first.
Results TrophyByChance(TrophyGroupType groupType) {
  const TrophySetting& setting = TrophySetting::Instance();
  const TrophyGroup* group = setting.GetGroup(groupType);
  if (!group) Log::Error("The trophy table has no group {}", groupType);
  // The roll comes before the look at what is left, so the chance does not rise or fall as the
  // group fills up. A winning roll on a complete group still ends with nothing.
  if (!group || Random::Value() > group->pickRate) return {};

  std::vector<TropyRecord> missing = TrophyManager::Instance().GetTrophyRecord(groupType);
  std::erase_if(missing, [](const TropyRecord& record) { return record.isActive; });
  if (missing.empty()) {
    Log::Info("Group {} 的 Trophy 已全開，無法再抽到", groupType);
    return {};
  }
  const TrophyData* trophy = setting.GetDataById(missing.back().id);
  // Activation is part of the draw: without it the next draw would find the same record at the
  // back and award it again. With rows 1 to 4 and only 4 active, this awards 3, and the next win
  // awards 2.
  TrophyManager::Instance().ActiveTrophy(trophy);
  return {PrizeResult(*trophy)};
}

}  // namespace

std::optional<CurrencyType> PrizeManager::TryParsePrizeTypeToCurrency(PrizeType prizeType) {
  for (const auto& [prize, currency] : PrizeTypeCurrencyTypeConvertQuery) {
    if (prize == prizeType) return currency;
  }
  return std::nullopt;
}

std::optional<PrizeType> PrizeManager::TryParseCurrencyToPrizeType(CurrencyType kind) {
  for (const auto& [prize, currency] : PrizeTypeCurrencyTypeConvertQuery) {
    if (currency == kind) return prize;
  }
  return std::nullopt;
}

// An item in PrizeSetting settles the matter, even if its picture is null; the currency's own icon
// serves only types without an item.
std::shared_ptr<Sprite> PrizeManager::TryGetPrizeIcon(PrizeType prizeType, bool isBigIcon) {
  if (const auto* item = PrizeSetting::Instance().TryGetItemByPrizeType(prizeType)) {
    return isBigIcon ? item->bigIcon : item->icon;
  }
  if (const CurrencyStatus* holding = HoldingOf(prizeType)) return isBigIcon ? holding->BigIcon() : holding->Icon();
  return nullptr;
}

std::optional<std::string> PrizeManager::TryGetPrizeDisplayName(PrizeType prizeType) {
  const auto* item = PrizeSetting::Instance().TryGetItemByPrizeType(prizeType);
  // An item with an empty key falls through, so a type can have its own pictures and still keep
  // the currency's name.
  if (item && !item->displayNameKey.empty()) return Localization::Translate(item->displayNameKey);
  if (const CurrencyStatus* holding = HoldingOf(prizeType)) return holding->DisplayName();
  return std::nullopt;
}

std::vector<CurrencyUsageData> PrizeManager::GetAllCurrencies(const Results& results) {
  std::vector<CurrencyUsageData> pairs;
  for (const PrizeResult& result : results) {
    // The type has to be tested because stone and trophy results carry a `currency` member too.
    // Stones paid out as shards count as currency and are kept.
    if (result.isCurrency() && result.currency.amount > 0) pairs.push_back(result.currency);
  }
  return pairs;
}

Callback<> PrizeManager::DoubleAction(const Results& results, std::string source) {
  CurrencyManager* ledger = &CurrencyManager::Instance();
  // The amounts are copied into the callback now, so `results` may be gone by the time it runs.
  // Nothing is drawn again, and stones and trophies are not doubled.
  return {ledger, [ledger, pairs = GetAllCurrencies(results), source = std::move(source)] {
            ledger->BatchAddCurrency(pairs, source);
          }};
}

Results PrizeManager::GetPrizeResult(const Prize& prize, const std::string& chestSettingId) {
  // The names bind to the members of Prize in their declared order, so reordering or adding
  // members there affects this line.
  const auto& [type, range] = prize;
  if (const std::optional<CurrencyType> kind = TryParsePrizeTypeToCurrency(type)) {
    // The fraction is cut off: with a range of 1 to 3, a roll of 2.9 pays 2, and 3 needs a roll of
    // exactly 3. A fixed amount has equal ends and comes out unchanged.
    return {PrizeResult(*kind, TruncateToInt(Random::Range(range.x, range.y)))};
  }
  // clang-format off
  switch (type) {
    case PrizeType::DefaultStone: return StonePrizes::DefaultStone();
    case PrizeType::RandomWholeNewStone: return StonePrizes::WholeNewStone();
    case PrizeType::RandomStone: return StonePrizes::RandomStone(range);
    case PrizeType::GachaStone: return StonePrizes::GachaStone(OpenedChest(type, chestSettingId).gachaStoneRate);
    case PrizeType::GachaStone_Rank: return StonePrizes::GachaStoneAtRank(RollRank(OpenedChest(type, chestSettingId)));
    case PrizeType::RandomStone_White: return StonePrizes::RandomStoneAtRank(StoneRank::White);
    case PrizeType::RandomStone_Green: return StonePrizes::RandomStoneAtRank(StoneRank::Green);
    case PrizeType::RandomStone_Blue: return StonePrizes::RandomStoneAtRank(StoneRank::Blue);
    case PrizeType::RandomStone_Purple: return StonePrizes::RandomStoneAtRank(StoneRank::Purple);
    case PrizeType::Christmas_Stone_Gold: return StonePrizes::StoneAtRank(kWinterStoneId, StoneRank::Gold);
    case PrizeType::RandomOwnedStoneShard: return StonePrizes::ShardsOfOneStone(range);
    case PrizeType::RandomOwnedStoneShardSeperate: return StonePrizes::SeparateShards(range);
    case PrizeType::Crystal: return StonePrizes::Crystals(range);
    case PrizeType::MoonGacha: return MoonByChance();
    case PrizeType::IAP_CH_Coin: return WorthInGems(CurrencyType::Coin, range);
    case PrizeType::IAP_CH_StarDust: return WorthInGems(CurrencyType::StarDust, range);
    case PrizeType::IAP_CH_HeroMedal: return WorthInGems(CurrencyType::HeroMedal, range);
    case PrizeType::Trophy_GroupA: return TrophyByChance(TrophyGroupType::A);
    case PrizeType::Trophy_GroupB: return TrophyByChance(TrophyGroupType::B);
    case PrizeType::Trophy_GroupC: return TrophyByChance(TrophyGroupType::C);
    // Every declared PrizeType is either in the currency table or has a case above, so this is
    // reached by a number outside the enum or by a type added without a draw.
    default: break;
  }
  // clang-format on
  Log::Error("無法被轉換成貨幣的PrizeType: {}", type);
  return {};
}

}  // namespace lf
