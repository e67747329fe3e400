// A check on what the player owns, for long random play: no currency, key or shard may fall below zero, nor a stone's
// or a character's level or experience. It reads the live ledgers, which the pages show.
#include <vector>

#include "economy/chests/ChestSystem.h"
#include "economy/currency/CurrencyManager.h"
#include "engine/core/Format.h"
#include "engine/core/Strings.h"
#include "persistence/GameDataManager.h"
#include "playtest/Command.h"
#include "playtest/Playtest.h"
#include "progression/characters/CharacterManager.h"
#include "progression/stones/StoneSystem.h"

namespace lf {
namespace {

void FindCurrencyFaults(std::vector<std::string>& faults) {
  for (const CurrencyStatus& held : CurrencyManager::Instance().GetAllCurrency()) {
    if (held.amount < 0) faults.push_back(Format("{} {}", held.Id(), held.amount));
  }
  if (const int seconds = ChestSystem::Instance().chestSystemStatus.UnlockKeyLeftTime(); seconds < 0)
    faults.push_back(Format("the next key in {} s", seconds));
}

void FindStoneFaults(std::vector<std::string>& faults) {
  for (const auto& stone : StoneSystem::Instance().GetAllOwnedStones()) {
    if (stone->currentLevel < 0)
      faults.push_back(Format("stone {} at level {}", stone->stoneDetail->id, stone->currentLevel));
  }
}

void FindCharacterFaults(std::vector<std::string>& faults) {
  for (const auto& character : CharacterManager::Characters().item) {
    const CharacterRecordData record = GameDataManager::GetCharacterRecord(character->id);
    if (record.level < 0 || record.exp < 0)
      faults.push_back(Format("character {} at level {} with {} experience", character->id, record.level, record.exp));
  }
}

void ExpectHoldings(Playtest&, Arguments&) {
  if (!CurrencyManager::Existing()) Throw("the game has not started");
  std::vector<std::string> faults;
  FindCurrencyFaults(faults);
  FindStoneFaults(faults);
  FindCharacterFaults(faults);
  if (!faults.empty()) Throw("the player holds less than nothing: {}", Strings::Join(faults, ", "));
}

const RegisterCommands registered = {{"expect-holdings", ExpectHoldings}};

}  // namespace
}  // namespace lf
