// Keeps the character that runs are played with. The character page may make a locked one current to show it off;
// leaving that page, or the game, goes back to one that is unlocked.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "foundation/SceneSingleton.h"
#include "progression/characters/CharacterData.h"
#include "progression/characters/CharacterRecordData.h"

namespace lf {

class CharacterManager : public SceneSingleton<CharacterManager> {
 public:
  std::string currentCharacterID;

  static void Describe(Type<CharacterManager>& t);
  void Init();

  static const CharacterDataGroup& Characters();
  // Null for an unknown id.
  std::shared_ptr<CharacterData> GetCharacterDataByID(const std::string& id) const;
  std::shared_ptr<CharacterData> GetCurrentCharacterData() const { return GetCharacterDataByID(currentCharacterID); }

  bool IsCharacterUnlock(const std::string& id) const;
  bool IsCurrentCharacterUnlock() const { return IsCharacterUnlock(currentCharacterID); }
  bool IsCharacterAvailable(const std::string& id) const;
  bool IsCurrentCharacterAvailable() const { return IsCharacterAvailable(currentCharacterID); }
  bool IsCharacterExsit(const std::string& id) const { return Characters().IsCharacterExsit(id); }
  bool IsCurrentCharacter(const std::string& id) const { return id == currentCharacterID; }

  // False for an unknown id.
  bool SwitchCharacterDataFromID(std::string id);
  // Leaves a locked character for the last unlocked one, or else the default one.
  void CheckCurrentCharacterIsAvaliable();
  // Tells the screens that show the current character.
  void ApplyCharacterData();

  // The character's own effects, then those of its level.
  std::vector<EffectInfo> GetCharacterBaseEffectsByCharacterRecord(const CharacterRecordData& record) const;
  std::vector<EffectInfo> GetCharacterBaseEffects(const std::string& id) const;
  std::vector<EffectInfo> GetCurrentCharacterBaseEffects() const { return GetCharacterBaseEffects(currentCharacterID); }

  bool LevelUp(const std::string& id);
  void SetLevel(const std::string& id, int level);

 private:
  void OnAppQuit() override;
  void WatchCharacterPage();

  std::string lastAvaliableCharacterId;
};

}  // namespace lf
