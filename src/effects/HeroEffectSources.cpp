// The effects that the hero brings into a run, each tagged with where it came from.
#include "effects/EffectManager.h"
#include "progression/characters/CharacterManager.h"
#include "progression/characters/TalentManager.h"
#include "progression/stones/StoneStatus.h"
#include "progression/trophies/TrophyManager.h"
#include "run/GamePlayController.h"
#include "run/hero/Hero.h"

namespace lf {
namespace {

// The functions below need the run to have its hero already, because the reference is followed
// without a test.
Hero& RunHero() { return *GamePlayController::Instance().hero; }

}  // namespace

void EffectManager::AddCharacterEffects(const CharacterRecordData& record) {
  // Nothing here takes away what an earlier call attached. To replace the hero's character
  // effects, remove those tagged "Character" first; the same goes for the other sources and their
  // tags.
  AddRequestedEffects(RunHero(), CharacterManager::Instance().GetCharacterBaseEffectsByCharacterRecord(record),
                      {"Character"});
}

void EffectManager::AddTalentEffects(const CharacterRecordData& record) {
  AddRequestedEffects(RunHero(), TalentManager::Instance().GetCharacterTalentEffectsByCharacterRecord(record),
                      {"Talent"});
}

void EffectManager::AddStoneEffects(const std::vector<std::shared_ptr<StoneStatus>>& stones) {
  for (const auto& stone : stones) {
    if (!stone) continue;
    // Level and rank effects share the tag "Stone", so removing by that tag reaches both, while
    // the second tag lets one group go and the other stay.
    AddRequestedEffects(RunHero(), stone->GetCurrentLevelEffects(), {"Stone", "Stone_Level"});
    AddRequestedEffects(RunHero(), stone->GetCurrentRankEffects(), {"Stone", "Stone_Rank"});
  }
}

void EffectManager::AddTrophyEffects(const std::vector<TropyRecord>& records) {
  AddRequestedEffects(RunHero(), TrophyManager::Instance().GetEffectByTrophyRecord(records), {"Trophy"});
}

}  // namespace lf
