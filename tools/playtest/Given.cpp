// The one command that is not a player's: it prepares a save, so that a journey can begin in the middle of the game.
#include "app/ApplicationController.h"
#include "devtools/ProgressShortcuts.h"
#include "economy/chests/ChestSystem.h"
#include "economy/currency/CurrencyManager.h"
#include "persistence/GameDataManager.h"
#include "playtest/Command.h"
#include "playtest/Playtest.h"
#include "progression/characters/CharacterManager.h"
#include "progression/stones/StoneSystem.h"

namespace lf {
namespace {

// The names are tried in this order and the first match wins, so a currency is considered only
// when nothing else bears the name.
void Give(const std::string& what, int amount) {
  if (what == "chapters") return ProgressShortcuts::PassMainChapters(amount);
  if (const auto stone = StoneSystem::Instance().GetStoneById(what)) {
    stone->LevelUpgradeWithoutResource(amount);
    return;
  }
  if (what == "tutorials") {
    // FinishTutorials takes no amount, so any number but 0 is refused rather than ignored.
    if (amount != 0) Throw("Only \"tutorials 0\" can be given");
    return ProgressShortcuts::FinishTutorials();
  }
  if (what == "level")
    return GameDataManager::ForceSetCharacterLevel(CharacterManager::Instance().currentCharacterID, amount);
  if (ChestSetting::Instance().IsChestSettingExsit(what)) {
    // Each chest takes a call of its own, and an amount of zero or less gives none.
    for (int given = 0; given < amount; ++given) ChestSystem::Instance().GetNewChestById(what);
    return;
  }
  const std::optional<CurrencyType> currency = ParseEnum<CurrencyType>(what);
  if (!currency) Throw("\"{}\" is not chapters, tutorials, level, a chest or a currency", what);
  CurrencyManager::Instance().AddCurrency(*currency, amount, "Playtest");
}

void Given(Playtest& game, Arguments& arguments) {
  game.OverrideSetting("home.promotions", "false");
  const auto isStarted = [] {
    return ApplicationController::Existing() && ApplicationController::Existing()->IsInit();
  };
  game.RunUntil(isStarted, 60.f, "starting");
  // Words and numbers come in pairs, as in "level 5 tutorials 0". They are applied as they are
  // read, so a wrong name throws after the earlier pairs have taken effect.
  while (!arguments.IsEmpty()) {
    const std::string what = arguments.Word();
    Give(what, RoundToInt(arguments.Number()));
  }
  // Restarting after the last pair means one restart, however many things were given.
  game.Restart();
}

const RegisterCommands registered = {{"given", Given}};

}  // namespace
}  // namespace lf
