#include "economy/chests/ChestSetting.h"

#include <numeric>

#include "engine/core/Random.h"
#include "engine/reflect/Type.h"
#include "engine/text/Localization.h"

namespace lf {
namespace {
const RegisterTypes<ChestSetting> registered;
}

std::string ChestSetting::ChestSettingDetail::DisplayName() const {
  return Localization::Translate("Chest/" + nameKey);
}

int ChestSetting::ChestSettingDetail::DiceRank() const {
  float roll = Random::Range(0.f, std::accumulate(gachaStoneRate_Rank.begin(), gachaStoneRate_Rank.end(), 0.f));
  for (size_t rank = 0; rank < gachaStoneRate_Rank.size(); ++rank) {
    if (roll <= gachaStoneRate_Rank[rank]) return static_cast<int>(rank);
    roll -= gachaStoneRate_Rank[rank];
  }
  return 0;
}

const ChestSetting::ChestSettingDetail& ChestSetting::GetChestSettingDetailById(const std::string& id) const {
  for (const ChestSettingDetail& detail : details) {
    if (detail.Id == id) return detail;
  }
  static const ChestSettingDetail none;
  return none;
}

}  // namespace lf
