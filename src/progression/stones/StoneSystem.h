// The registry of all stones, owned or not, and the owner of the slots that they are installed in.
#pragma once

#include "foundation/SceneSingleton.h"
#include "progression/stones/StoneInstallSlotData.h"
#include "progression/stones/StoneStatus.h"

namespace lf {

class StoneSystem : public SceneSingleton<StoneSystem> {
 public:
  using StoneStatus = lf::StoneStatus;
  using StoneInstallSlotData = lf::StoneInstallSlotData;
  using StoneRank = lf::StoneRank;
  using StoneRankDesignType = lf::StoneRankDesignType;
  using StoneLevelUpVerifyStatus = lf::StoneLevelUpVerifyStatus;

  StoneList runtimeStoneStatus;  // in the order of the stone table
  StoneInstallSlotData runtimeStoneInstallSlotData;
  bool isInit = false;

  void Init();

  // The design. Look-ups by id give null when there is no such stone.
  static const StoneDataGroup& Datas();
  static std::vector<std::shared_ptr<StoneDetail>> Data() { return Datas().GetData<StoneDetail>(); }
  static std::shared_ptr<StoneDetail> GetStoneDetailById(const std::string& id);
  static std::shared_ptr<StoneRankDesign> GetRankDesign(StoneRankDesignType type);
  static const StoneRankDesign::StoneRankDesignDetail& GetRankDetail(int level, int index);
  static const std::vector<StoneDataGroup::GradientColor>& GetStoneRankColor() { return Datas().rankTabColors; }
  // The row of the first level of each rank.
  static std::vector<const StoneDetail::StoneLevel*> GetStoneRanks(const StoneDetail& detail);
  static int GetLevelUpRequireIAPCurrency(int level);
  static const std::vector<std::string>& GetInstallStoneSlotUnlockCondition();

  // Texts. A rank given as a number counts from white = 0.
  static std::vector<std::string> GetRankEffectDescription(const StoneDetail::StoneLevel& row);
  static std::string GetErrorMessage(StoneLevelUpVerifyStatus status);
  static std::string GetRankTitle(StoneRank rank);
  static std::string GetRankTitle(int rank) { return GetRankTitle(static_cast<StoneRank>(rank)); }
  static std::string GetRankStringColor(StoneRank rank) { return GetRankStringColor(static_cast<int>(rank)); }
  static std::string GetRankStringColor(int rank);

  // Preview copies, to show a stone at another level. The second has no id.
  static std::shared_ptr<StoneStatus> GenerateFakeStoneStatus(const std::string& stoneDetailedID, int stoneLevel);
  static std::shared_ptr<StoneStatus> GetFakeStoneStatus(std::shared_ptr<StoneDetail> stoneDetail, int level);

  // The player's stones.
  std::shared_ptr<StoneStatus> GetStoneById(const std::string& stoneId) const;
  StoneList GetAllOwnedStones() const;
  // True when the player does NOT own it.
  bool VerifyStone(const std::string& stoneId) const;
  bool CanStoneUnlock(const std::string& stoneId) const;
  bool IsAnyStoneCanLevelUp() const;
  bool IsAnyInstalledStoneCanLevelUp() const;
  bool IsAnyNewStone() const;
  bool IsAnyStoneInUpdate() const;
  bool IsAnyStoneInUpdateComplete() const;
  std::shared_ptr<StoneStatus> GetUpdatingStone() const;
  // How many of these shards their stone asks for next, or -1.
  int GetStoneNextRankRequire(CurrencyType type) const;

  // One element a slot, null for an empty one.
  StoneList GetCurrentInstallStonesDetial() const;
  int GetNearestAvaliableSlot() const { return runtimeStoneInstallSlotData.GetNearestEmptySlotIndex(); }
  // There is a free slot, and a stone to put in it.
  bool IsInstallAvaliable() const;
  bool IsStoneInstalled(const std::string& stoneId) const {
    return runtimeStoneInstallSlotData.IsStoneInstalled(stoneId);
  }

  // Reports the size of the collection, rank by rank.
  static void RefreshAchievements();
};

}  // namespace lf
