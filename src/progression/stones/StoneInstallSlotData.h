// The slots that hold the stones which go into a run. The current character says how many there are.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace lf {

class StoneStatus;
template <class T>
class Type;

class StoneInstallSlotData {
 public:
  std::string currentInstalledStonesJson;
  std::vector<std::string> currentInstalledStones;  // a stone id a slot; empty for an empty slot

  static void Describe(Type<StoneInstallSlotData>& t);

  static int CurrentUnlockStoneSlots();
  // Reads the stored ids into the current character's slots. Those that do not fit stay stored until the next save.
  void SetupInstalledStones();
  void SaveSlotStatus();

  // Null for an empty slot.
  std::shared_ptr<StoneStatus> GetInstalledStone(int position) const;
  bool IsStoneInstalled(const std::string& stoneId) const;
  int GetUsedSlotCount() const;
  // -1 when all are taken.
  int GetNearestEmptySlotIndex() const { return SlotOf({}); }

  // A refusal changes nothing.
  bool InstallStone(const std::string& stoneId);
  bool InstallStone(int position, const std::string& stoneId);
  bool UninstallStone(const std::string& stoneId);
  bool UninstallStone(int position);

 private:
  bool HasSlot(int position) const;
  int SlotOf(const std::string& stoneId) const;
};

}  // namespace lf
