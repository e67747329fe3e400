/*
 * Collects a character's talents from the design data and joins the effects they give at its
 * level. The path runs from a character id or record through the character's talent ids to the
 * talent rows, then to one level row each. Nothing is cached, so each call reads the current
 * level.
 */
#include "progression/characters/TalentManager.h"

#include "engine/assets/Assets.h"
#include "engine/reflect/Type.h"
#include "persistence/GameDataManager.h"
#include "progression/characters/CharacterManager.h"

namespace lf {
namespace {
const RegisterTypes<TalentManager> registered;
}

const TalentDataGroup& TalentManager::GetTalentDataGroup() {
  return *Assets::Load<TalentDataGroup>("design/TalentDataGroup");
}

std::vector<std::shared_ptr<TalentData>> TalentManager::GetOwnedTalents(const std::string& characterId) const {
  const auto character = CharacterManager::Characters()[characterId];
  // An unknown character simply has no talents, and so no effects.
  if (!character) return {};
  std::vector<std::shared_ptr<TalentData>> talents;
  for (const std::string& id : character->talentIdList) {
    if (auto talent = GetTalentDataGroup().QueryByID<TalentData>(id)) talents.push_back(std::move(talent));
  }
  return talents;
}

std::vector<EffectInfo> TalentManager::GetCharacterTalentEffectsByCharacterRecord(
    const CharacterRecordData& record) const {
  std::vector<EffectInfo> effects;
  for (const auto& talent : GetOwnedTalents(record.id)) {
    // Throws when a talent has no row for this level, which ends the whole collection and not just
    // that talent.
    const auto& row = talent->GetTalentLevelData(talent->GetCurrentTalentLevel(record.level));
    effects.insert(effects.end(), row.effects.begin(), row.effects.end());
  }
  return effects;
}

std::vector<EffectInfo> TalentManager::GetCharacterTalentEffects(const std::string& characterId) const {
  // Reads the player's own record. For a level that comes from elsewhere, pass a record to the
  // method above.
  return GetCharacterTalentEffectsByCharacterRecord(GameDataManager::GetCharacterRecord(characterId));
}

}  // namespace lf
