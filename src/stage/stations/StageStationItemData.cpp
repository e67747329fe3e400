/*
 * Registers the stations' design rows for reflection and turns an offer into the texts that the
 * player reads. An offer holds a row and a level, and its GetLevelData picks the record from which
 * the description is made. The station's term prefix is put before each key to be translated.
 */
#include "stage/stations/StageStationItemData.h"

#include "effects/EffectManager.h"
#include "engine/reflect/Type.h"
#include "engine/render/Sprite.h"
#include "engine/text/Localization.h"
#include "run/hero/Hero.h"
#include "stage/stations/MeditationItemData.h"
#include "stage/stations/ShopItemData.h"

namespace lf {
namespace {
// Registers the concrete row and group types when this file's globals are set up. The usages are
// not listed: UsagesAt creates them in code.
const RegisterTypes<ShopItemData, ShopItemDataGroup, MeditationItemData, MeditationItemDataGroup, MonsterAltarItemData>
    registered;
}

void StageStationItemDataBase::Describe(Type<StageStationItemDataBase>& t) {
  t.Field("id", &StageStationItemDataBase::id)
      .Field("image", &StageStationItemDataBase::image)
      .Field("title", &StageStationItemDataBase::title)
      .Field("hideInOwnedList", &StageStationItemDataBase::hideInOwnedList);
}

void StageStationItemLevelData::Describe(Type<StageStationItemLevelData>& t) {
  t.Field("effects", &StageStationItemLevelData::effects)
      .Field("titleSuffix", &StageStationItemLevelData::titleSuffix)
      .Field("description", &StageStationItemLevelData::description);
}

void StageStationItemDataGroupBase::Describe(Type<StageStationItemDataGroupBase>& t) {
  t.Field("data", &StageStationItemDataGroupBase::data);
}

void ShopItemData::ShopItemLevelData::Describe(Type<ShopItemLevelData>& t) {
  t.Base<StageStationItemLevelData>().Field("price", &ShopItemLevelData::price);
}

void ShopItemData::Describe(Type<ShopItemData>& t) {
  t.Base<StageStationItemDataBase>().Field("levelData", &ShopItemData::levelData);
}

void MeditationItemData::Describe(Type<MeditationItemData>& t) {
  t.Base<StageStationItemDataBase>()
      .Field("viewObject", &MeditationItemData::viewObject)
      .Field("pickParticleType", &MeditationItemData::pickParticleType)
      .Field("effectTexture", &MeditationItemData::effectTexture)
      .Field("isShowDescription", &MeditationItemData::isShowDescription)
      .Field("isShowInBlessInfo", &MeditationItemData::isShowInBlessInfo)
      .Field("levelData", &MeditationItemData::levelData);
}

void MonsterAltarItemData::Describe(Type<MonsterAltarItemData>& t) {
  t.Base<StageStationItemDataBase>().Field("description", &MonsterAltarItemData::description);
}

// With the shop's prefix, a title of Cake is looked up as StageShop/Cake.
std::string StageStationItemDataUsageBase::LocalizedTitle() const {
  return Localization::Translate(TermPrefix() + itemData->title);
}

std::string StageStationItemDataUsageBase::LocalizedDescription() const {
  return DescriptionOf(GetLevelData().effects);
}

std::string StageStationItemDataUsageBase::LocalizedDescriptionFor(const Hero& hero) const {
  // A copy, because the record belongs to the row and is shared by each offer made from it.
  std::vector<EffectInfo> effects = GetLevelData().effects;
  for (EffectInfo& effect : effects) {
    // Only what counts from the moment it is given, for good: a stat that comes and goes is told as it stands.
    const bool isLasting = effect.activeCondition == ActiveCondition::OnEffectStart &&
                           effect.activeMaintainTime == 0.f && effect.activeProbability == 0.f &&
                           effect.subInfos.empty();
    // The gain takes the place of the level, from which the text gets its number: a gain of 10.7
    // is told as 11. Effects that fail the test keep their designed level.
    if (isLasting) effect.level = RoundToInt(hero.StatGainOf(effect.type, static_cast<float>(effect.level)));
  }
  return DescriptionOf(effects);
}

// The effects come from the caller because LocalizedDescriptionFor passes altered ones; from the
// record only the description key is used.
std::string StageStationItemDataUsageBase::DescriptionOf(const std::vector<EffectInfo>& effects) const {
  const StageStationItemLevelData& record = GetLevelData();
  if (record.description.empty()) return EffectManager::GetDefaultEffectsDescription(effects);
  return EffectManager::GetCustomEffectsDescription(Localization::Translate(TermPrefix() + record.description),
                                                    effects);
}

// Turns a level counted from 1 into an index: with three records, levels 1 to 3 give 0 to 2, while
// 0 and 4 throw. Without records every level throws. The message reads the row's id, so itemData
// must not be null here.
size_t StageStationItemDataUsageBase::LevelIndex(size_t levelCount) const {
  if (level < 1 || static_cast<size_t>(level) > levelCount) Throw("The item {} has no level {}", GetID(), level);
  return level - 1;
}

const ShopItemData::ShopItemLevelData& ShopItemDataUsage::GetLevelData() const {
  // UsagesAt leaves itemData null for a row of another type, so a wrong row in a group comes to
  // light here, at the first use of the offer, and not when the offers are made.
  if (!itemData) Throw("A shop group holds a row that is no shop item");
  const auto& levels = static_cast<ShopItemData&>(*itemData).levelData;
  return levels[LevelIndex(levels.size())];
}

const StageStationItemLevelData& MeditationItemDataUsage::GetLevelData() const {
  // Has to come before LevelIndex, whose error message goes through itemData.
  if (!itemData) Throw("A blessing group holds a row that is no blessing");
  const auto& levels = GetMeditationItemData().levelData;
  return levels[LevelIndex(levels.size())];
}

}  // namespace lf
