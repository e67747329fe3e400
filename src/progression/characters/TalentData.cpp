/*
 * Maps a character level to a row of the talent's level list and looks up the texts shown for it.
 * The row index itself serves as the talent level: GetCurrentTalentLevel finds it and
 * GetTalentLevelData takes it. Names and descriptions are stored as terms and translated on each
 * call.
 */
#include "progression/characters/TalentData.h"

#include <stdexcept>

#include "effects/EffectManager.h"
#include "engine/reflect/Type.h"
#include "engine/render/Sprite.h"
#include "engine/text/Localization.h"

namespace lf {
namespace {
const RegisterTypes<TalentData, TalentDataGroup> registered;
}

void TalentData::TalentLevelData::Describe(Type<TalentLevelData>& t) {
  t.Field("unlockCharacterLevel", &TalentLevelData::unlockCharacterLevel)
      .Field("description", &TalentLevelData::description)
      .Field("effects", &TalentLevelData::effects);
}

std::string TalentData::TalentLevelData::GetLocalizedDescription() const {
  return EffectManager::GetCustomEffectsDescription(Localization::Translate(localizeTabName + description), effects);
}

void TalentData::Describe(Type<TalentData>& t) {
  t.Field("id", &TalentData::id)
      .Field("title", &TalentData::title)
      .Field("icon", &TalentData::icon)
      .Field("isProactiveSkill", &TalentData::isProactiveSkill)
      .Field("levelList", &TalentData::levelList);
}

int TalentData::GetCurrentTalentLevel(int characterLevel) const {
  // Rows may stand in any order. With unlock levels 0, 10 and 5 and a character at level 7, row 0
  // is taken, row 1 is passed over and row 2 replaces row 0, so the result is 2. Of two rows with
  // the same unlock level the earlier one stays.
  int best = -1;
  for (int row = 0; row <= MaxLevel(); ++row) {
    const int unlockLevel = levelList[row].unlockCharacterLevel;
    if (unlockLevel <= characterLevel && (best < 0 || unlockLevel > levelList[best].unlockCharacterLevel)) best = row;
  }
  // An empty levelList ends here too, since MaxLevel is then -1 and the loop never runs.
  if (best < 0) {
    throw std::runtime_error("天賦沒有符合等級，至少須新增一筆 Unlock Character Level 為0的資料作為解鎖前的顯示資料。");
  }
  return best;
}

std::string TalentData::GetLocalizedName() const { return Localization::Translate(localizeTabName + title); }

std::string TalentData::GetLocalizedNameForSkillShow() const {
  const std::string showName = Localization::Translate(localizeTabName + title + "_Show");
  return showName.empty() ? GetLocalizedName() : showName;
}

}  // namespace lf
