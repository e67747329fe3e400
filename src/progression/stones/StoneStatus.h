// The player's record of one stone. Level 0 is a stone that is not owned.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "progression/stones/StoneDetail.h"

namespace lf {

LF_ENUM(StoneLevelUpVerifyStatus, Passed = 0, UnknownReason, NotEnougnCurrency, AlreadyHasStoneInLevelUp,
        UserDoesNotHasTheStone, LastLevelUpIsNotComplete);

class StoneStatus {
 public:
  // Only older saves hold the last two. Either blocks all level-ups.
  LF_NESTED_ENUM(StoneStstus, Normal = 0, Upgrading, UpgradeComplete);

  // The answers of CanEquip.
  static constexpr int kEquipPossible = 1;
  static constexpr int kEquipAlreadyDone = 2;
  static constexpr int kEquipBlockedByUpgrade = -1;
  static constexpr int kEquipNoFreeSlot = -3;

  // The answers of IsRequireRankUp.
  static constexpr int kPlainLevelUp = 0;
  static constexpr int kStarUp = 1;
  static constexpr int kRankUp = 2;

  using Effects = std::vector<EffectInfo>;
  using StoneLevel = StoneDetail::StoneLevel;

  std::string id;
  int currentLevel = 0;
  StoneStstus currentStatus = StoneStstus::Normal;
  bool hasSeen = false;
  bool isFakeStone = false;  // a preview copy, which is never saved
  std::function<bool()> OnCheckIsAnyStoneInLevelUpgrade;
  std::shared_ptr<StoneRankDesign> rankDesign;
  std::shared_ptr<StoneDetail> stoneDetail;
  // Rows of stoneDetail; null past its last level.
  const StoneLevel* currentStoneLevel = nullptr;
  const StoneLevel* nextStoneLevel = nullptr;

  static void Describe(Type<StoneStatus>& t);

  // Gives the record its design: the detail, its rank table and the rows of the current level.
  void Bind(std::shared_ptr<StoneDetail> detail);
  void SetStoneLevel(const StoneLevel* current, const StoneLevel* next);

  bool UserHaveStone() const { return currentLevel > 0; }
  int MaxLevel() const { return stoneDetail->MaxLevel(); }
  bool IsMaxLevel() const { return currentLevel >= MaxLevel(); }
  std::string TitleTerm() const { return stoneDetail ? stoneDetail->TitleTerm() : ""; }
  std::string DesTerm() const { return stoneDetail ? stoneDetail->DesTerm() : ""; }

  // Rank levels: 0 when not owned, then 1 (white) to 5 (gold). The "next" forms throw at the end of the rank table.
  int CurrentRank() const { return rankDesign->GetRankDetail(currentLevel).rankLevel; }
  int CurrentStar() const { return rankDesign->GetRankDetail(currentLevel).starLevel; }
  int NextRank() const { return rankDesign->GetRankDetail(currentLevel + 1).rankLevel; }
  int NextStar() const { return rankDesign->GetRankDetail(currentLevel + 1).starLevel; }
  int MaxStar() const;
  int IsRequireRankUp() const;

  std::string DisplayLevel() const;
  std::string DisplayLevelFormated() const;
  // Throws for a stone that is not owned.
  std::string DisplayRankTitle() const;
  const StoneDataGroup::GradientColor& DisplayRank() const;
  const StoneDataGroup::GradientColor& DisplayNextRank() const;

  // Where a row is missing, these give an empty list or 0.
  const std::vector<CurrencyUsageData>& UnlockRequireLevel() const {
    return RowOrEmpty(currentStoneLevel).unlockRequire;
  }
  int GetCurrentLevelMeditationPoint() const { return RowOrEmpty(currentStoneLevel).meditaionPoint; }
  int GetNextLevelMeditationPoint() const { return RowOrEmpty(nextStoneLevel).meditaionPoint; }
  const Effects& GetCurrentLevelEffects() const { return RowOrEmpty(currentStoneLevel).levelEffects; }
  const Effects& GetCurrentRankEffects() const { return RowOrEmpty(currentStoneLevel).rankEffects; }
  const Effects& GetNextLevelEffects() const { return RowOrEmpty(nextStoneLevel).levelEffects; }
  const Effects& GetNextRankEffects() const { return RowOrEmpty(nextStoneLevel).rankEffects; }
  std::pair<Effects, Effects> GetAllCurrentEffects() const {
    return {GetCurrentLevelEffects(), GetCurrentRankEffects()};
  }
  std::pair<Effects, Effects> GetUpgradeEffects() const { return {GetNextLevelEffects(), GetNextRankEffects()}; }
  std::vector<std::string> GetCurrentRankEffectDescription() const;
  std::vector<std::string> GetNextRankEffectDescription() const;

  static int FreeUnlockTimes();
  int GetNearestRankRequirement() const { return stoneDetail->GetNearestRankRequirement(currentLevel); }
  int CanEquip() const;

  // Owned, below the last level, and affordable.
  bool IsLevelUpAvaliable() const;
  // Checks neither ownership nor the last level: from level 0 a level-up obtains the stone.
  StoneLevelUpVerifyStatus VerifyLevelUpgrade() const;
  StoneLevelUpVerifyStatus StartLevelUpgrade(bool& isRankUp, bool& isStarUp);
  StoneLevelUpVerifyStatus StartLevelUpgrade();
  StoneLevelUpVerifyStatus LevelUpgradeWithoutResource(int targetLevel);

  void SetStoneSeen();
  void SaveTheStone() const;

 private:
  static const StoneLevel& RowOrEmpty(const StoneLevel* row);
  void MoveToLevel(int level);
};

using StoneList = std::vector<std::shared_ptr<StoneStatus>>;

}  // namespace lf
