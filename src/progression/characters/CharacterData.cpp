/*
 * Answers questions about a playable character's design data: whether it is unlocked, which text
 * tells how to unlock it, and what belongs to a level. The unlock state is not stored here. Each
 * check works it out again from unlockMethod, asking the store or the chapter manager where
 * needed, so the answer can change between two calls. The group walks its list with the same check
 * to pick a default character.
 */
#include "progression/characters/CharacterData.h"

#include <algorithm>
#include <stdexcept>

#include "economy/store/StoreSystem.h"
#include "engine/reflect/Type.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Localization.h"
#include "progression/chapters/ChapterInterfaces.h"
#include "progression/chapters/ChapterManager.h"

namespace lf {
namespace {

const RegisterTypes<CharacterData, CharacterDataGroup> registered;

constexpr const char* kNotReleasedTerm = "Character/NotReleased";

// An id without a chapter gives an empty text, so the unlock description is still built, with
// nothing in the chapter's place.
std::string IndexTextOf(const std::string& chapterId) {
  const auto chapter = ChapterManager::Instance().GetChapterFactoryByID(chapterId);
  return chapter ? chapter->GetLocalizedIndexText() : "";
}

}  // namespace

void CharacterData::LevelInfo::Describe(Type<LevelInfo>& t) {
  t.Field("requireCurrencys", &LevelInfo::requireCurrencys).Field("effects", &LevelInfo::effects);
}

// The strings name the fields in the design data, odd spellings such as isAvaliable included, so
// renaming one here means renaming it in the content too.
void CharacterData::Describe(Type<CharacterData>& t) {
  t.Field("isAvaliable", &CharacterData::isAvaliable)
      .Field("playerParameterId", &CharacterData::playerParameterId)
      .Field("unlockMethod", &CharacterData::unlockMethod)
      .Field("unlockChapterId", &CharacterData::unlockChapterId)
      .Field("unlockBuyableId", &CharacterData::unlockBuyableId)
      .Field("lockedCardIcon", &CharacterData::lockedCardIcon)
      .Field("id", &CharacterData::id)
      .Field("stoneSlot", &CharacterData::stoneSlot)
      .Field("displayName", &CharacterData::displayName)
      .Field("initLevel", &CharacterData::initLevel)
      .Field("viewTemplate", &CharacterData::viewTemplate)
      .Field("viewRoundIcon", &CharacterData::viewRoundIcon)
      .Field("viewRoundIcon_s", &CharacterData::viewRoundIcon_s)
      .Field("unlockBigPic", &CharacterData::unlockBigPic)
      .Field("unlockCardIcon", &CharacterData::unlockCardIcon)
      .Field("radarChartValue", &CharacterData::radarChartValue)
      .Field("attackColliderSize", &CharacterData::attackColliderSize)
      .Field("attackColliderOffset", &CharacterData::attackColliderOffset)
      .Field("getHitWidth", &CharacterData::getHitWidth)
      .Field("effects", &CharacterData::effects)
      .Field("talentIdList", &CharacterData::talentIdList)
      .Field("levelInfos", &CharacterData::levelInfos);
}

// unlockMethod decides which id counts, and the other one is ignored. A method whose id is empty
// is logged and treated as locked.
bool CharacterData::CheckIsUnlock() const {
  switch (unlockMethod) {
    case UnlockMethod::Buyable:
      if (!unlockBuyableId.empty()) return StoreSystem::Instance().CheckProductIsBaught(unlockBuyableId);
      Log::Error("Unlock Method is set to Buyable, but no Buyable set");
      return false;
    case UnlockMethod::Chapter:
      if (!unlockChapterId.empty()) return ChapterManager::Instance().IsChapterPassed(unlockChapterId);
      Log::Error("Unlock Method is set to Chapter, but no chapterId set");
      return false;
    case UnlockMethod::DirectUnlock: return true;
  }
  // Reached when unlockMethod holds a value outside its enumerators; such a character stays
  // locked.
  return false;
}

// Gives the bare price of a character that is bought. The other unlock methods, or a missing
// buyable id, give an empty text.
std::string CharacterData::GetSimpleUnlockDes() const {
  if (!isAvaliable) return Localization::Translate(kNotReleasedTerm);
  if (unlockMethod != UnlockMethod::Buyable || unlockBuyableId.empty()) return {};
  return StoreSystem::Instance().GetPriceText(unlockBuyableId);
}

std::string CharacterData::GetUnlockDes() const {
  if (!isAvaliable) return Localization::Translate(kNotReleasedTerm);
  if (unlockMethod == UnlockMethod::Chapter) {
    return Localization::Translate("Character/UnlockDes_Chapter", {{"chapter", IndexTextOf(unlockChapterId)}});
  }
  if (unlockMethod != UnlockMethod::Buyable || unlockBuyableId.empty()) return {};
  // The release and buyable tests have already passed here, so the nested call returns just the
  // price text.
  return Localization::Translate("Character/UnlockDes_Buyable", {{"price", GetSimpleUnlockDes()}});
}

std::string CharacterData::LocalizeName() const { return Localization::Translate("Character/" + displayName); }

// Level n is row n - 1. With five rows, level 5 reads index 4, levels 1 and 0 both read index 0,
// and level 6 throws. With no rows at all, level 0 passes the first test and at() throws instead.
const CharacterData::LevelInfo& CharacterData::GetLevelInfo(int level) const {
  if (level > LevelCount()) throw std::runtime_error(fmt::format("{} 指定的等級 {} 超出等級範圍", id, level));
  return levelInfos.at(std::max(level, 1) - 1);
}

void CharacterDataGroup::Describe(Type<CharacterDataGroup>& t) {
  t.Field("item", &CharacterDataGroup::item)
      .Field("unAvailableBigPic", &CharacterDataGroup::unAvailableBigPic)
      .Field("unAvailableIcon", &CharacterDataGroup::unAvailableIcon)
      .Field("unlockColor", &CharacterDataGroup::unlockColor);
}

// The order of item matters: of several unlocked characters the earliest in the list wins.
std::shared_ptr<CharacterData> CharacterDataGroup::GetDefaultCharacter() const {
  for (const auto& character : item) {
    if (character->IsUnlock()) return character;
  }
  Log::Error("No match default Character found");
  return nullptr;
}

}  // namespace lf
