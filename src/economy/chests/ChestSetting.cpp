/*
 * Looks up chest kinds by id, translates their texts and draws a stone's rank by weight.
 * GetChestSettingDetailById answers an unknown id with an empty record instead of an error, and
 * IsChestSettingExsit recognises that record by its empty Id. The display methods pass a term to
 * Localization at the time of the call and keep no text here.
 */
#include "economy/chests/ChestSetting.h"

#include <numeric>
#include <set>

#include "engine/core/Random.h"
#include "engine/reflect/Type.h"
#include "engine/render/Sprite.h"
#include "engine/text/Localization.h"

namespace lf {
namespace {
const RegisterTypes<ChestSetting> registered;
}

void ChestSetting::ChestSettingDetail::Describe(Type<ChestSettingDetail>& t) {
  t.Field("Id", &ChestSettingDetail::Id)
      .Field("OpenRequiredKey", &ChestSettingDetail::OpenRequiredKey)
      .Field("chestSpriteIndex", &ChestSettingDetail::chestSpriteIndex)
      .Field("nameKey", &ChestSettingDetail::nameKey)
      .Field("descriptionKey", &ChestSettingDetail::descriptionKey)
      .Field("subNameKey", &ChestSettingDetail::subNameKey)
      .Field("Icon", &ChestSettingDetail::Icon)
      .Field("BigIcon", &ChestSettingDetail::BigIcon)
      .Field("skeletonSkinName", &ChestSettingDetail::skeletonSkinName)
      .Field("gachaStoneRate", &ChestSettingDetail::gachaStoneRate)
      .Field("gachaStoneRate_Rank", &ChestSettingDetail::gachaStoneRate_Rank)
      .Field("chestPrizes", &ChestSettingDetail::chestPrizes)
      .Field("redeemAdType", &ChestSettingDetail::redeemAdType)
      .Field("doubleAdType", &ChestSettingDetail::doubleAdType)
      .Field("unlockRequireTime", &ChestSettingDetail::unlockRequireTime)
      .Field("iapUnlockRequire", &ChestSettingDetail::iapUnlockRequire)
      .Field("sellPrice", &ChestSettingDetail::sellPrice)
      .Field("sellAdType", &ChestSettingDetail::sellAdType)
      .Field("redeemAvaliable", &ChestSettingDetail::redeemAvaliable);
}

std::string ChestSetting::ChestSettingDetail::DisplayName() const { return Localization::Translate(DisplayNameTerm()); }

std::string ChestSetting::ChestSettingDetail::DisplayDescription() const {
  return Localization::Translate(DisplayDescriptionTerm());
}

std::string ChestSetting::ChestSettingDetail::DisplaySubName() const {
  return Localization::Translate(DisplaySubNameTerm());
}

int ChestSetting::ChestSettingDetail::DiceRank() const {
  // The roll lies between 0 and the sum of the weights, so they need not add up to 1. With weights
  // 70, 25 and 5 a roll of 80 is above 70, becomes 10, is within 25 and gives rank 1.
  float roll = Random::Range(0.f, std::accumulate(gachaStoneRate_Rank.begin(), gachaStoneRate_Rank.end(), 0.f));
  for (size_t rank = 0; rank < gachaStoneRate_Rank.size(); ++rank) {
    if (roll <= gachaStoneRate_Rank[rank]) return static_cast<int>(rank);
    roll -= gachaStoneRate_Rank[rank];
  }
  // Reached with an empty list, or when float rounding leaves a little of the roll over after the
  // last weight.
  return 0;
}

void ChestSetting::Describe(Type<ChestSetting>& t) {
  t.Field("UnlockKeyRequireTime", &ChestSetting::UnlockKeyRequireTime)
      .Field("chestUnlockKeyMax", &ChestSetting::chestUnlockKeyMax)
      .Field("extraUnlockKey", &ChestSetting::extraUnlockKey)
      .Field("details", &ChestSetting::details);
}

IQueryableData::Rows ChestSetting::GetData() const {
  Rows rows;
  for (const ChestSettingDetail& detail : details) rows.push_back(std::make_shared<ChestSettingDetail>(detail));
  return rows;
}

bool ChestSetting::IsDuplicate() const {
  std::set<std::string> ids;
  for (const ChestSettingDetail& detail : details) ids.insert(detail.Id);
  // The set drops repeats: ids A, B, A leave 2 in the set against 3 details.
  return ids.size() != details.size();
}

const ChestSetting::ChestSettingDetail& ChestSetting::GetChestSettingDetailById(const std::string& id) const {
  for (const ChestSettingDetail& detail : details) {
    // The first match wins. The reference points into details, so it must not be kept across a
    // change of that vector.
    if (detail.Id == id) return detail;
  }
  // Static, so that the returned reference outlives the call.
  static const ChestSettingDetail none;
  return none;
}

}  // namespace lf
