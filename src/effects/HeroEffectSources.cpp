#include "effects/EffectManager.h"

namespace lf {

// TODO: attach what the characters, talents, stones and trophies give.
void EffectManager::AddCharacterEffects(const CharacterRecordData&) {}
void EffectManager::AddTalentEffects(const CharacterRecordData&) {}
void EffectManager::AddStoneEffects(const std::vector<std::shared_ptr<StoneStatus>>&) {}
void EffectManager::AddTrophyEffects(const std::vector<TropyRecord>&) {}

}  // namespace lf
