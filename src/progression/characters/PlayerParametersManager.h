// What the player takes into a run: character, stones, trophies and meditation points. They are the player's own
// unless the current chapter overrides them, as the trial of a locked character does.
#pragma once

#include <string>
#include <vector>

#include "foundation/AssetSingleton.h"
#include "foundation/SceneSingleton.h"
#include "progression/characters/CharacterRecordData.h"
#include "progression/stones/StoneStatus.h"
#include "progression/trophies/TrophyData.h"

namespace lf {

class PlayerParametersSetting : public AssetSingleton<PlayerParametersSetting> {
 public:
  struct OverrideParameters {
    std::string Id;  // a chapter's player-parameter id
    bool overrideCharacter = false;
    bool overrideStoneLevel = false;
    bool overrideMeditation = false;
    std::string characterId;
    int characterLevel = 0;
    int meditationPoint = 0;
    int stoneLevel = 0;

    static void Describe(Type<OverrideParameters>& t);
  };

  std::vector<OverrideParameters> overrideParameters;

  static void Describe(Type<PlayerParametersSetting>& t);
  const std::vector<OverrideParameters>& GetSetting() const { return overrideParameters; }
};

class PlayerParametersManager : public SceneSingleton<PlayerParametersManager> {
 public:
  // Null when the current chapter overrides nothing.
  const PlayerParametersSetting::OverrideParameters* GetOverrideSetting() const;

  CharacterRecordData GetCharacterRecord() const;
  CharacterRecordData GetDefaultCharacterRecord() const;

  // One element a slot, null for an empty one.
  StoneList GetStones() const;
  StoneList GetDefaultInstallStone() const;
  // All stones, owned or not.
  StoneList GetPackStones() const;
  StoneList GetDefaultPackStone() const;
  // Puts preview copies at that level in the place of the owned stones, or of all of them.
  StoneList GetOverrideStone(StoneList source, int overrideLevel, bool overrideIfNotOwen) const;

  int GetMeditationPoint() const;
  // The sum of the stones' levels.
  int GetDefaultMeditationPoint() const;

  std::vector<TropyRecord> GetTropyRecord() const { return GetDefaultTrophyRecord(); }
  std::vector<TropyRecord> GetDefaultTrophyRecord() const;

 private:
  StoneList WithChapterStoneLevel(StoneList stones) const;
};

}  // namespace lf
