// Says which talents a character has, and what they give at its level.
#pragma once

#include "foundation/SceneSingleton.h"
#include "progression/characters/CharacterRecordData.h"
#include "progression/characters/TalentData.h"

namespace lf {

class TalentManager : public SceneSingleton<TalentManager> {
 public:
  void Init() {}

  static const TalentDataGroup& GetTalentDataGroup();

  // An id without a row is logged and left out.
  std::vector<std::shared_ptr<TalentData>> GetOwnedTalents(const std::string& characterId) const;
  std::vector<EffectInfo> GetCharacterTalentEffectsByCharacterRecord(const CharacterRecordData& record) const;
  std::vector<EffectInfo> GetCharacterTalentEffects(const std::string& characterId) const;
};

}  // namespace lf
