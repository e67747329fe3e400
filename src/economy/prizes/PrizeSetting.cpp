/*
 * Loads the prize types' pictures and name keys from content through the reflected fields, and
 * finds a type's entry by linear search.
 */
#include "economy/prizes/PrizeSetting.h"

#include "engine/reflect/Type.h"
#include "engine/render/Sprite.h"

namespace lf {
namespace {
const RegisterTypes<PrizeSetting> registered;
}

void PrizeSetting::PrizeSettingItem::Describe(Type<PrizeSettingItem>& t) {
  using Picture = std::shared_ptr<Sprite>;
  // "picture" is shorthand that fills both icon sizes with one sprite.
  t.Field("type", &PrizeSettingItem::type)
      .Preset<Picture>("picture", [](PrizeSettingItem& item, Picture picture) { item.bigIcon = item.icon = picture; })
      .Field("bigIcon", &PrizeSettingItem::bigIcon)
      .Field("icon", &PrizeSettingItem::icon)
      .Field("displayNameKey", &PrizeSettingItem::displayNameKey);
}

void PrizeSetting::Describe(Type<PrizeSetting>& t) { t.Field("prizes", &PrizeSetting::prizes); }

// The first match wins. The pointer leads into `prizes`, so changing that vector can invalidate
// it.
const PrizeSetting::PrizeSettingItem* PrizeSetting::TryGetItemByPrizeType(PrizeType type) const {
  for (const PrizeSettingItem& item : prizes) {
    if (item.type == type) return &item;
  }
  return nullptr;
}

}  // namespace lf
