// The kinds of chest.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "foundation/AssetSingleton.h"
#include "services/ads/AdTypes.h"

namespace lf {

class Sprite;

// TODO: each kind's prizes, key cost and figure, and reading the kinds from content.
class ChestSetting : public AssetSingleton<ChestSetting> {
 public:
  struct ChestSettingDetail {
    std::string Id;
    std::string nameKey;
    std::shared_ptr<Sprite> Icon;
    std::shared_ptr<Sprite> BigIcon;
    AdType redeemAdType = AdType::None;
    float gachaStoneRate = 0.f;              // the chance, 0 to 1, of a new stone
    std::vector<float> gachaStoneRate_Rank;  // weights by StoneRank

    std::string DisplayName() const;
    // A StoneRank, drawn by those weights.
    int DiceRank() const;
  };

  std::vector<ChestSettingDetail> details;

  // An empty record for an unknown id.
  const ChestSettingDetail& GetChestSettingDetailById(const std::string& id) const;
  bool IsChestSettingExsit(const std::string& id) const { return !GetChestSettingDetailById(id).Id.empty(); }
};

}  // namespace lf
