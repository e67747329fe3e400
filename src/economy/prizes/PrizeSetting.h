// The pictures and names of the prize types that are not simply a currency.
#pragma once

#include "economy/prizes/Prize.h"
#include "foundation/AssetSingleton.h"

namespace lf {

class PrizeSetting : public AssetSingleton<PrizeSetting> {
 public:
  struct PrizeSettingItem {
    PrizeType type = PrizeType::IAP;
    std::shared_ptr<Sprite> bigIcon;
    std::shared_ptr<Sprite> icon;
    std::string displayNameKey;  // a term; may be empty

    static void Describe(Type<PrizeSettingItem>& t);
  };

  std::vector<PrizeSettingItem> prizes;

  static void Describe(Type<PrizeSetting>& t);

  // Null when the type has no item.
  const PrizeSettingItem* TryGetItemByPrizeType(PrizeType type) const;
};

}  // namespace lf
