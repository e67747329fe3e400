/*
 * Keeps the current character's id in the stored preferences and makes sure a locked character
 * does not stay current. Init loads the id, falls back where needed and starts watching page
 * changes; later switches go through SwitchCharacterDataFromID, which updates the stones, saves
 * and tells the screens. Effects and levels are worked out from the design data together with the
 * character's saved record.
 */
#include "progression/characters/CharacterManager.h"

#include "engine/assets/Assets.h"
#include "persistence/GameDataManager.h"
#include "persistence/PrefsMapper.h"
#include "progression/stones/StoneSystem.h"
#include "screens/run_and_progress/characters/CharacterInfoViewManager.h"
#include "screens/run_and_progress/stones/StoneScreens.h"
#include "view/ViewController.h"
#include "view/ViewPages.h"
#include "view/design/ViewPage.h"

namespace lf {
namespace {

const RegisterTypes<CharacterManager> registered;

std::string DefaultCharacterId() {
  const auto character = CharacterManager::Characters().GetDefaultCharacter();
  return character ? character->id : "";
}

}  // namespace

// Only the current id is stored. lastAvaliableCharacterId starts empty in each session, so a
// fall-back before the first switch ends at the default character.
void CharacterManager::Describe(Type<CharacterManager>& t) {
  t.Stored("currentCharacterID", &CharacterManager::currentCharacterID);
}

// The stored id has to be loaded before the checks, since they judge and may replace it.
void CharacterManager::Init() {
  PrefsMapper::Load(*this);
  if (currentCharacterID.empty()) currentCharacterID = DefaultCharacterId();
  CheckCurrentCharacterIsAvaliable();
  // The check above returns early for an unlocked character without telling the screens, so they
  // are told here.
  ApplyCharacterData();
  WatchCharacterPage();
  for (const auto& character : Characters().item) {
    // Raises a record that is below the designed starting level and never lowers one: with
    // initLevel 3, a saved level 1 becomes 3 and a saved level 5 stays.
    if (GameDataManager::GetCharacterRecord(character->id).level < character->initLevel) {
      SetLevel(character->id, character->initLevel);
    }
  }
}

void CharacterManager::WatchCharacterPage() {
  // Without a view controller there are no page changes to follow, and nothing is registered.
  ViewController* pages = ViewController::Existing();
  if (!pages) return;
  pages->OnViewPageChangeStart.Add(this, [this](const auto& change) {
    // A locked character stays for its trial run.
    const bool leavesRoster =
        change.viewPageWillLeave && change.viewPageWillLeave->name == ViewPages::CharacterInfoPower;
    if (leavesRoster && change.viewPageWillShow->name != ViewPages::Play) CheckCurrentCharacterIsAvaliable();
  });
}

void CharacterManager::OnAppQuit() {
  // Before Init nothing is loaded, and a fall-back would overwrite the stored choice.
  if (!currentCharacterID.empty()) CheckCurrentCharacterIsAvaliable();
}

const CharacterDataGroup& CharacterManager::Characters() {
  return *Assets::Load<CharacterDataGroup>("design/CharacterDataGroup");
}

std::shared_ptr<CharacterData> CharacterManager::GetCharacterDataByID(const std::string& id) const {
  return Characters().TryQueryByID<CharacterData>(id);
}

bool CharacterManager::IsCharacterUnlock(const std::string& id) const {
  const auto character = GetCharacterDataByID(id);
  return character && character->IsUnlock();
}

bool CharacterManager::IsCharacterAvailable(const std::string& id) const {
  const auto character = GetCharacterDataByID(id);
  return character && character->isAvaliable;
}

// The id is taken by value, so it stays intact even if the caller passes one of the two members
// written below.
bool CharacterManager::SwitchCharacterDataFromID(std::string id) {
  if (!IsCharacterExsit(id)) {
    Log::Error("Character is not exsits");
    return false;
  }
  // Must run before currentCharacterID is overwritten. A locked character is not remembered, so
  // browsing several locked ones in a row still leads back to the last unlocked one.
  if (IsCurrentCharacterUnlock()) lastAvaliableCharacterId = currentCharacterID;
  currentCharacterID = std::move(id);
  StoneSystem* stones = StoneSystem::Existing();
  if (stones && stones->isInit) stones->runtimeStoneInstallSlotData.SetupInstalledStones();
  PrefsMapper::Save(*this);
  ApplyCharacterData();
  return true;
}

// The remembered character is checked again before use and replaced by the default one if it is
// not unlocked. The switch then saves the choice and updates the screens.
void CharacterManager::CheckCurrentCharacterIsAvaliable() {
  if (IsCurrentCharacterUnlock()) return;
  Log::Error("Change back to avaliableCharacter");
  if (!IsCharacterUnlock(lastAvaliableCharacterId)) lastAvaliableCharacterId = DefaultCharacterId();
  SwitchCharacterDataFromID(lastAvaliableCharacterId);
}

void CharacterManager::ApplyCharacterData() {
  CharacterInfoViewManager::Instance().currentViewCharacterID = currentCharacterID;
  StoneScreens::ShowCurrentCharacter();
}

std::vector<EffectInfo> CharacterManager::GetCharacterBaseEffectsByCharacterRecord(
    const CharacterRecordData& record) const {
  const auto character = Characters()[record.id];
  if (!character) return {};
  // A copy, because the level's effects are appended to it and the design data must not grow with
  // each call.
  std::vector<EffectInfo> effects = character->effects;
  const std::vector<EffectInfo>& levelEffects = character->GetLevelInfo(record.level).effects;
  effects.insert(effects.end(), levelEffects.begin(), levelEffects.end());
  return effects;
}

std::vector<EffectInfo> CharacterManager::GetCharacterBaseEffects(const std::string& id) const {
  return GetCharacterBaseEffectsByCharacterRecord(GameDataManager::GetCharacterRecord(id));
}

bool CharacterManager::LevelUp(const std::string& id) { return GameDataManager::CharacterLevelUp(id); }

// Writes the level without a price or an upper bound; LevelUp is the way that charges the player.
void CharacterManager::SetLevel(const std::string& id, int level) {
  GameDataManager::ForceSetCharacterLevel(id, level);
}

}  // namespace lf
