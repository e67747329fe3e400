/*
 * Decides which character, stones and meditation points apply in the current chapter. Each query
 * first takes the player's own value or looks for the chapter's override entry, and uses the entry
 * only where its flag for that value is set. The GetDefault methods skip the chapter and give the
 * player's own state. Overrides are worked out on every call and not written to the saved records.
 */
#include "progression/characters/PlayerParametersManager.h"

#include "engine/reflect/Type.h"
#include "persistence/GameDataManager.h"
#include "progression/chapters/ChapterDataBase.h"
#include "progression/chapters/ChapterManager.h"
#include "progression/characters/CharacterManager.h"
#include "progression/stones/StoneSystem.h"
#include "progression/trophies/TrophyManager.h"

namespace lf {
namespace {
const RegisterTypes<PlayerParametersSetting, PlayerParametersManager> registered;
}

// Each flag governs its own values: overrideCharacter both characterId and characterLevel,
// overrideStoneLevel stoneLevel, and overrideMeditation meditationPoint. A chapter can therefore
// lend a character and leave the player's stones as they are.
void PlayerParametersSetting::OverrideParameters::Describe(Type<OverrideParameters>& t) {
  t.Field("Id", &OverrideParameters::Id)
      .Field("overrideCharacter", &OverrideParameters::overrideCharacter)
      .Field("overrideStoneLevel", &OverrideParameters::overrideStoneLevel)
      .Field("overrideMeditation", &OverrideParameters::overrideMeditation)
      .Field("characterId", &OverrideParameters::characterId)
      .Field("characterLevel", &OverrideParameters::characterLevel)
      .Field("meditationPoint", &OverrideParameters::meditationPoint)
      .Field("stoneLevel", &OverrideParameters::stoneLevel);
}

void PlayerParametersSetting::Describe(Type<PlayerParametersSetting>& t) {
  t.Field("overrideParameters", &PlayerParametersSetting::overrideParameters);
}

// Null when no chapter is current or no entry has its parameter id; callers then fall back to the
// player's own values. If two entries share an id, the first one wins.
const PlayerParametersSetting::OverrideParameters* PlayerParametersManager::GetOverrideSetting() const {
  const auto& chapter = ChapterManager::Instance().currentChapter;
  if (!chapter) return nullptr;
  const std::string id = chapter->GetPlayerParameterId();
  for (const auto& entry : PlayerParametersSetting::Instance().GetSetting()) {
    if (entry.Id == id) return &entry;
  }
  return nullptr;
}

CharacterRecordData PlayerParametersManager::GetCharacterRecord() const {
  const auto* entry = GetOverrideSetting();
  if (!entry || !entry->overrideCharacter) return GetDefaultCharacterRecord();
  // The lent record is built from the entry alone, so the player's own level and exp for that
  // character play no part.
  return CharacterRecordData::GetCustom(entry->characterId, entry->characterLevel);
}

CharacterRecordData PlayerParametersManager::GetDefaultCharacterRecord() const {
  return GameDataManager::GetCharacterRecord(CharacterManager::Instance().currentCharacterID);
}

StoneList PlayerParametersManager::GetStones() const { return WithChapterStoneLevel(GetDefaultInstallStone()); }

StoneList PlayerParametersManager::GetDefaultInstallStone() const {
  return StoneSystem::Instance().GetCurrentInstallStonesDetial();
}

StoneList PlayerParametersManager::GetPackStones() const { return WithChapterStoneLevel(GetDefaultPackStone()); }

StoneList PlayerParametersManager::GetDefaultPackStone() const { return StoneSystem::Instance().runtimeStoneStatus; }

// Shared by the installed and the pack stones, so both show the same level within one chapter.
// Passing false leaves stones the player does not own unchanged.
StoneList PlayerParametersManager::WithChapterStoneLevel(StoneList stones) const {
  const auto* entry = GetOverrideSetting();
  if (!entry || !entry->overrideStoneLevel) return stones;
  return GetOverrideStone(std::move(stones), entry->stoneLevel, false);
}

StoneList PlayerParametersManager::GetOverrideStone(StoneList source, int overrideLevel, bool overrideIfNotOwen) const {
  for (auto& stone : source) {
    // Empty slots are skipped but kept, so the list keeps its length and every stone its position.
    if (!stone || !(stone->UserHaveStone() || overrideIfNotOwen)) continue;
    // The entry is replaced by a generated status instead of having its level edited, which leaves
    // the player's own status at its real level.
    stone = StoneSystem::GenerateFakeStoneStatus(stone->id, overrideLevel);
    stone->hasSeen = true;
  }
  return source;
}

int PlayerParametersManager::GetMeditationPoint() const {
  const auto* entry = GetOverrideSetting();
  if (!entry || !entry->overrideMeditation) return GetDefaultMeditationPoint();
  Log::Info("Meditation points of this chapter: {}", entry->meditationPoint);
  return entry->meditationPoint;
}

// Sums the levels of all owned stones, installed or not: levels 3, 2 and 2 give 7 points, and no
// stones give 0.
int PlayerParametersManager::GetDefaultMeditationPoint() const {
  int points = 0;
  for (const auto& stone : StoneSystem::Instance().GetAllOwnedStones()) points += stone->currentLevel;
  return points;
}

// The override entries have no field for trophies, so the player's own records are the only source
// here.
std::vector<TropyRecord> PlayerParametersManager::GetDefaultTrophyRecord() const {
  return TrophyManager::Instance().GetAllTrophyRecord();
}

}  // namespace lf
