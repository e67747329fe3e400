/*
 * Loads, changes and saves the player's record of each character, and carries out the paid
 * level-up. Prices and the number of levels come from the design data, the player's level from the
 * saved record. A level-up goes through in a fixed order: look up, check, charge, save, announce.
 */
#include "progression/characters/CharacterRecordData.h"

#include <algorithm>

#include "app/audio/AudioController.h"
#include "app/audio/AudioDefine.h"
#include "economy/currency/CurrencyManager.h"
#include "persistence/GameDataManager.h"
#include "persistence/PrefsMapper.h"
#include "progression/chapters/ChapterManager.h"
#include "progression/characters/CharacterManager.h"
#include "services/analytics/AnalyticsManager.h"

namespace lf {
namespace {

// Logs an unknown id and returns null, so callers must test the result before they use it.
std::shared_ptr<CharacterData> FindCharacter(const std::string& id) {
  auto character = CharacterManager::Characters().TryQueryByID<CharacterData>(id);
  if (!character) Log::Error("Character Not found");
  return character;
}

// Call it after a rise of exactly one level: the old level in the log is computed as newLevel - 1.
void AnnounceLevelUp(const std::string& id, int newLevel) {
  using namespace AnalysicDefine;
  Log::Info("{} Level Up : {} -> {}", id, newLevel - 1, newLevel);
  AudioController::Instance().PlayOneShot(AudioDefine::Events::UI_CharLevelUp);
  AnalyticsManager::Instance().LogCustomEvent(AnalysicDefine::Event::CharacterLevelUp,
                                              {{EventParameters::CharacterId, id}, {EventParameters::Level, newLevel}});
  AnalyticsManager::Instance().LogLevelUp(id, newLevel);
}

// Gives the highest level the design data has a row for, which bounds the stored level. An unknown
// id has no bound to give.
std::optional<int> TopLevel(std::string_view id) {
  const auto character = CharacterManager::Characters().TryQueryByID<CharacterData>(std::string(id));
  return character ? std::optional(character->LevelCount()) : std::nullopt;
}

}  // namespace

void CharacterRecordData::Describe(Type<CharacterRecordData>& t) {
  t.EntityId("id", &CharacterRecordData::id)
      .Stored("level", &CharacterRecordData::level)
      .NeverNegative()
      .AtMostRow(&TopLevel)
      .Stored("exp", &CharacterRecordData::exp)
      .NeverNegative();
}

CharacterRecordData GameDataManager::GetCharacterRecord(const std::string& id) {
  return PrefsMapper::Load<CharacterRecordData>(id);
}

void GameDataManager::SetCharacterRecord(const CharacterRecordData& record) { PrefsMapper::Save(record); }

// Reads the whole record first so that exp survives the change of level. The level is written as
// given.
void GameDataManager::ForceSetCharacterLevel(const std::string& id, int level) {
  CharacterRecordData record = GetCharacterRecord(id);
  record.level = level;
  SetCharacterRecord(record);
  Log::Info("{} Level : {}", id, level);
}

// The null test comes first because the price lookup dereferences the character. The level test
// comes before the price, so a character held back by chapter progress never reaches the currency
// check.
bool GameDataManager::IsCharacterCanLevelUp(const std::string& id) {
  const auto character = FindCharacter(id);
  const int level = GetCharacterRecord(id).level;
  return character && level < ChapterManager::GetCurrentAvaliableHeroLevelByChapter() &&
         CurrencyManager::Instance().VerifyCurrencyEnough(character->GetLevelInfo(level).requireCurrencys);
}

bool GameDataManager::IsAnyCharacterCanLevelUp() {
  const auto& roster = CharacterManager::Characters().item;
  return std::any_of(roster.begin(), roster.end(), [](const auto& row) { return IsCharacterCanLevelUp(row->id); });
}

bool GameDataManager::CharacterLevelUp(const std::string& id) {
  const auto character = FindCharacter(id);
  if (!character) return false;
  const int level = GetCharacterRecord(id).level;
  // The row of the current level holds the price of the next. With ten rows, level 9 pays from
  // index 8 and becomes 10; at level 10 the lookup still works, but the test below refuses.
  const std::vector<CurrencyUsageData>& price = character->GetLevelInfo(level).requireCurrencys;
  CurrencyManager& ledger = CurrencyManager::Instance();
  if (level >= character->LevelCount() || !ledger.VerifyCurrencyEnough(price)) return false;

  // Nothing after this point can refuse the level-up, so all the tests have to stand above the
  // charge.
  ledger.BatchConsumeCurrency(price, "Levelup");
  ForceSetCharacterLevel(id, level + 1);
  AnnounceLevelUp(id, level + 1);
  return true;
}

}  // namespace lf
