/*
 * Describes how prizes are read from content and turns them into results, icons and texts. A
 * MixedPrize holds a normal prize and a chest prize, and its methods branch on IsChest: chests
 * take their looks from the chest settings, normal prizes go through PrizeManager. A PrizeResult
 * is one thing won, be it a currency, a stone or a trophy.
 */
#include "economy/prizes/Prize.h"

#include <stdexcept>

#include "economy/chests/ChestSetting.h"
#include "economy/prizes/PrizeManager.h"
#include "engine/core/Strings.h"
#include "engine/reflect/Type.h"
#include "progression/stones/StoneStatus.h"
#include "progression/trophies/TrophyData.h"

namespace lf {
namespace {

const ChestSetting::ChestSettingDetail& DetailOf(const ChestPrize& chest) {
  return ChestSetting::Instance().GetChestSettingDetailById(chest.chestSettingId);
}

}  // namespace

void Prize::Describe(Type<Prize>& t) { t.Field("prizeType", &Prize::prizeType).Field("range", &Prize::range); }

PrizeResult::PrizeResult(Type type, RewardViewType viewType, CurrencyUsageData currency,
                         std::shared_ptr<StoneStatus> stone, const TrophyData* trophy)
    : currency(currency), stone(std::move(stone)), trophy(trophy), type(type), rewardViewType(viewType) {}

PrizeResult::PrizeResult(std::shared_ptr<StoneStatus> stone)
    : PrizeResult(Type::Stone, RewardViewType::Stone, {}, std::move(stone), nullptr) {}

// Keeps the address of the trophy, not a copy, so the trophy data must outlive the result.
PrizeResult::PrizeResult(const TrophyData& trophy)
    : PrizeResult(Type::Trophy, RewardViewType::Trophy, {}, nullptr, &trophy) {}

std::string PrizeResult::ToString() const {
  if (isStone()) return "{stone:" + stone->id + "}";
  if (isTrophy()) return "{trophy:" + trophy->id + "}";
  // Doubled braces print as single ones, so an amount of 5 ends in "amount:5}".
  return fmt::format("{{type:{}, amount:{}}}", currency.type, currency.amount);
}

void ChestPrize::Describe(Type<ChestPrize>& t) {
  t.Field("chestSettingId", &ChestPrize::chestSettingId).Shorthand("chestSettingId");
}

void MixedPrize::Describe(Type<MixedPrize>& t) {
  t.Field("normalPrize", &MixedPrize::normalPrize).Field("chestPrize", &MixedPrize::chestPrize);
}

std::vector<PrizeResult> MixedPrize::GetPrize() const {
  // A chest is opened through ChestSystem instead, so callers must ask IsChest first, as the daily
  // prizes do.
  if (IsChest()) throw std::runtime_error("Chest不該用此方法取得Prize");
  return PrizeManager::GetNormalPrizeResult(normalPrize);
}

PrizeResult MixedPrize::GetSinglePrize() const {
  const std::vector<PrizeResult> results = GetPrize();
  // Several results are logged and the first is still returned. None at all has to throw, since
  // front() on an empty vector is undefined.
  if (results.size() != 1) Log::Error("填入的PrizeResult不為1個，可能是資料有誤或有未設想的可能");
  if (results.empty()) throw std::runtime_error(fmt::format("The prize {} gave nothing", normalPrize.prizeType));
  return results.front();
}

std::shared_ptr<Sprite> MixedPrize::GetViewIcon() const {
  return IsChest() ? DetailOf(chestPrize).BigIcon : PrizeManager::TryGetPrizeIcon(normalPrize.prizeType, true);
}

std::shared_ptr<Sprite> MixedPrize::GetSmallViewIcon() const {
  return IsChest() ? DetailOf(chestPrize).Icon : PrizeManager::TryGetPrizeIcon(normalPrize.prizeType, false);
}

std::string MixedPrize::GetAmountString(const std::string& singleFormat, const std::string& rangeFormat) const {
  if (IsChest()) return {};
  const Vec2 range = normalPrize.range;
  // A range of 50 to 50 takes the single format, 10 to 20 the range format. Both formats are given
  // both ends, so the single one can use just the first.
  return Strings::FormatTemplate(range.x == range.y ? singleFormat : rangeFormat, range.x, range.y);
}

std::string MixedPrize::GetDisplayName() const {
  if (IsChest()) return DetailOf(chestPrize).DisplayName();
  const std::optional<std::string> name = PrizeManager::TryGetPrizeDisplayName(normalPrize.prizeType);
  // Unlike the icon getters, which return whatever the lookup gives, a missing name throws here.
  if (!name) throw std::runtime_error(fmt::format("無法轉換PrizeType({})為CurrencyType", normalPrize.prizeType));
  return *name;
}

}  // namespace lf
