/*
 * Keeps which stone sits in which slot, as a list of ids whose index is the slot and where an
 * empty id means an empty slot. SetupInstalledStones builds the list from the stored JSON and must
 * run before slots are used, since HasSlot goes by its length. Installing and uninstalling change
 * the list, write it back through SaveSlotStatus, and then play the sound and redraw the screens.
 */
#include "progression/stones/StoneInstallSlotData.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "app/audio/AudioController.h"
#include "app/audio/AudioDefine.h"
#include "app/tutorial/TutorialManager.h"
#include "engine/core/BoundedJson.h"
#include "persistence/PrefsMapper.h"
#include "progression/characters/CharacterManager.h"
#include "progression/stones/StoneSystem.h"
#include "screens/run_and_progress/stones/StoneScreens.h"
#include "view/kit/UI_Notify.h"

namespace lf {
namespace {

constexpr int kSlotsWithoutCharacter = 3;
// Far more than a few slots of short ids need.
constexpr size_t kMaxIdsBytes = 64 * 1024;

// Null stands for an empty slot. Anything but a list of texts gives no ids.
std::vector<std::string> ParseIds(const std::string& text) {
  nlohmann::json list;
  try {
    list = BoundedJson::Parse(text, {.maxBytes = kMaxIdsBytes, .maxDepth = 1});
  } catch (const BoundedJson::Refused& refusal) {
    // Empty text has no ids to lose, so it gives no warning.
    if (!text.empty()) Log::Warning("The installed stones are not read: {}", refusal.what());
    return {};
  }
  if (!list.is_array()) return {};
  std::vector<std::string> ids;
  for (const auto& id : list) {
    // One entry of another kind discards the whole list, with the ids already read.
    if (!id.is_string() && !id.is_null()) return {};
    // An empty slot keeps its place, or later stones would move down: ["a", null, "b"] leaves "b"
    // in slot 2.
    ids.push_back(id.is_null() ? "" : id.get<std::string>());
  }
  return ids;
}

// Goes by the number of stones owned, not installed, and matches it exactly: with three or more,
// no flag is set.
void NoteInstallForTutorial() {
  const size_t ownedCount = StoneSystem::Instance().GetAllOwnedStones().size();
  if (ownedCount == 1) TutorialManager::Instance().SetTutorialFlag(TutorialFlag::EquipedFirstStone);
  if (ownedCount == 2) TutorialManager::Instance().SetTutorialFlag(TutorialFlag::EquipedSecondStone);
}

// Returns false so that a caller can log and leave in one statement.
bool Refuse(const char* reason) {
  Log::Error("{}", reason);
  return false;
}

}  // namespace

void StoneInstallSlotData::Describe(Type<StoneInstallSlotData>& t) {
  t.Stored("currentInstalledStonesJson", &StoneInstallSlotData::currentInstalledStonesJson);
}

int StoneInstallSlotData::CurrentUnlockStoneSlots() {
  const auto character = CharacterManager::Instance().GetCurrentCharacterData();
  return character ? character->stoneSlot : kSlotsWithoutCharacter;
}

void StoneInstallSlotData::SetupInstalledStones() {
  currentInstalledStones = ParseIds(currentInstalledStonesJson);
  // Fits the list to the current character: two saved ids and three slots add an empty one at the
  // end, while ids beyond the last slot are dropped. The stored text changes only at the next
  // save.
  currentInstalledStones.resize(CurrentUnlockStoneSlots());
}

void StoneInstallSlotData::SaveSlotStatus() {
  // Empty slots are written as empty texts, which ParseIds accepts just as it does null.
  currentInstalledStonesJson = nlohmann::json(currentInstalledStones).dump();
  PrefsMapper::Save(*this);
}

bool StoneInstallSlotData::HasSlot(int position) const {
  return position >= 0 && position < std::ssize(currentInstalledStones);
}

int StoneInstallSlotData::SlotOf(const std::string& stoneId) const {
  const auto found = std::find(currentInstalledStones.begin(), currentInstalledStones.end(), stoneId);
  return found == currentInstalledStones.end() ? -1 : static_cast<int>(found - currentInstalledStones.begin());
}

std::shared_ptr<StoneStatus> StoneInstallSlotData::GetInstalledStone(int position) const {
  return HasSlot(position) ? StoneSystem::Instance().GetStoneById(currentInstalledStones[position]) : nullptr;
}

bool StoneInstallSlotData::IsStoneInstalled(const std::string& stoneId) const {
  // SlotOf with an empty id would find the first empty slot, so that id is ruled out first.
  return !stoneId.empty() && SlotOf(stoneId) >= 0;
}

int StoneInstallSlotData::GetUsedSlotCount() const {
  return static_cast<int>(std::count_if(currentInstalledStones.begin(), currentInstalledStones.end(),
                                        [](const std::string& id) { return !id.empty(); }));
}

bool StoneInstallSlotData::InstallStone(const std::string& stoneId) {
  const int position = GetNearestEmptySlotIndex();
  // A full set of slots gives false without an error in the log.
  return position >= 0 && InstallStone(position, stoneId);
}

bool StoneInstallSlotData::InstallStone(int position, const std::string& stoneId) {
  if (StoneSystem::Instance().VerifyStone(stoneId)) return Refuse("The user doesn't have the stone ignore!");
  if (!HasSlot(position)) return Refuse("The charactor has not enough slots to install the stone");
  if (IsStoneInstalled(stoneId)) return Refuse("The stone is already installed!");

  // The slot need not be empty: a stone already in it is replaced without a call to
  // UninstallStone.
  currentInstalledStones[position] = stoneId;
  // Saved before the refresh and the redraw, so whatever they read is the new state.
  SaveSlotStatus();
  UI_Notify::Refresh();
  AudioController::Instance().PlayOneShot(AudioDefine::Events::UI_StoneEquip_);
  StoneScreens::RedrawAfterInstall();
  NoteInstallForTutorial();
  return true;
}

bool StoneInstallSlotData::UninstallStone(const std::string& stoneId) {
  // The slot number picks the overload below. A stone that is not installed gives false and logs
  // nothing.
  return IsStoneInstalled(stoneId) && UninstallStone(SlotOf(stoneId));
}

bool StoneInstallSlotData::UninstallStone(int position) {
  if (!HasSlot(position)) return Refuse("The charactor has not enough slots to uninstall the stone");
  // Cleared, not erased, so the other stones keep their slots: removing slot 1 of "a", "b", "c"
  // leaves "a", an empty slot and "c". A slot that was already empty also counts as a success.
  currentInstalledStones[position].clear();
  SaveSlotStatus();
  AudioController::Instance().PlayOneShot(AudioDefine::Events::UI_StoneUnequip_);
  StoneScreens::RedrawAfterUninstall();
  return true;
}

}  // namespace lf
