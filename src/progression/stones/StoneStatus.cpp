/*
 * Keeps one stone's level in step with its design tables and carries out level-ups. Bind ties the
 * saved record to its design and has to run before the rank and level methods, which read
 * rankDesign and stoneDetail without a null check. Level changes made here go through MoveToLevel,
 * which clamps the level and binds again so that the row pointers match it. A paid level-up
 * verifies, charges, moves and saves, and only then tells missions, sound, notifications and
 * analytics.
 */
#include "progression/stones/StoneStatus.h"

#include <algorithm>

#include "app/audio/AudioController.h"
#include "app/audio/AudioDefine.h"
#include "data/FormulaParameterData.h"
#include "data/GlobalGameSetting.h"
#include "economy/currency/CurrencyManager.h"
#include "persistence/PrefsMapper.h"
#include "progression/achievements/AchievementSystem.h"
#include "progression/characters/PlayerParametersManager.h"
#include "progression/stones/StoneSystem.h"
#include "services/analytics/AnalyticsManager.h"
#include "view/kit/UI_Notify.h"

namespace lf {
namespace {

// The two missions add up differently: each call adds 1 to StoneLevelUp, while BlessingLevel is
// sent as a whole level worked out from the player's points.
void ReportLevelUpToMissions() {
  const int points = PlayerParametersManager::Instance().GetDefaultMeditationPoint();
  const int blessingLevel =
      Assets::Load<FormulaParameterData>("design/FormulaParameterData")->GetMeditationItemLevelFormula(points);
  AchievementSystem& missions = AchievementSystem::Instance();
  missions.UpdateAchievement(AchievementType::StoneLevelUp, 1, AchievementProgressUpdateType::Addtive);
  missions.UpdateAchievement(AchievementType::BlessingLevel, blessingLevel,
                             AchievementProgressUpdateType::OverrideIfGreater);
}

}  // namespace

// Only these four fields go into the save. The design pointers and rows are left out because Bind
// finds them again from the level.
void StoneStatus::Describe(Type<StoneStatus>& t) {
  t.EntityId("id", &StoneStatus::id)
      .Stored("currentLevel", &StoneStatus::currentLevel)
      .NeverNegative()
      .Stored("currentStatus", &StoneStatus::currentStatus)
      .Stored("hasSeen", &StoneStatus::hasSeen);
}

// Set currentLevel first, since the rows are picked by it. They are raw pointers into stoneDetail,
// so the shared pointer held here must outlive them.
void StoneStatus::Bind(std::shared_ptr<StoneDetail> detail) {
  stoneDetail = std::move(detail);
  rankDesign = StoneSystem::GetRankDesign(stoneDetail->RankDesign);
  SetStoneLevel(stoneDetail->GetStoneLevel(currentLevel), stoneDetail->GetStoneLevel(currentLevel + 1));
}

void StoneStatus::SetStoneLevel(const StoneLevel* current, const StoneLevel* next) {
  currentStoneLevel = current;
  nextStoneLevel = next;
}

void StoneStatus::MoveToLevel(int level) {
  currentLevel = std::clamp(level, 0, MaxLevel());
  Bind(stoneDetail);
}

// The empty row is static so that the getters can return references into it after the call ends.
const StoneStatus::StoneLevel& StoneStatus::RowOrEmpty(const StoneLevel* row) {
  static const StoneLevel empty;
  return row ? *row : empty;
}

// The highest starLevel of the current rank plus one: stars 0 to 4 give 5.
int StoneStatus::MaxStar() const {
  int topStar = 0;
  for (const auto& entry : rankDesign->stoneRankDesigns) {
    if (entry.rankLevel == CurrentRank()) topStar = std::max(topStar, entry.starLevel);
  }
  return topStar + 1;
}

int StoneStatus::IsRequireRankUp() const {
  // Keeps NextRank and NextStar from throwing. With 10 entries in the rank table, level 9 has no
  // next entry and counts as a plain level-up.
  if (currentLevel + 1 >= std::ssize(rankDesign->stoneRankDesigns)) return kPlainLevelUp;
  if (NextRank() > CurrentRank()) return kRankUp;
  return NextStar() > CurrentStar() ? kStarUp : kPlainLevelUp;
}

std::string StoneStatus::DisplayLevel() const {
  return std::to_string(rankDesign->GetDisplayLevelCurrent(currentLevel));
}

std::string StoneStatus::DisplayLevelFormated() const {
  return fmt::format("{}<size=50%>/{}</size>", DisplayLevel(), rankDesign->GetDisplayLevelMax(currentLevel));
}

// CurrentRank gives white as 1 but the title look-up counts it as 0, hence the minus one. Rank 0
// becomes -1, which the look-up rejects.
std::string StoneStatus::DisplayRankTitle() const { return StoneSystem::GetRankTitle(CurrentRank() - 1); }

const StoneDataGroup::GradientColor& StoneStatus::DisplayRank() const {
  return StoneSystem::GetStoneRankColor().at(CurrentRank());
}

const StoneDataGroup::GradientColor& StoneStatus::DisplayNextRank() const {
  return StoneSystem::GetStoneRankColor().at(NextRank());
}

std::vector<std::string> StoneStatus::GetCurrentRankEffectDescription() const {
  return StoneSystem::GetRankEffectDescription(RowOrEmpty(currentStoneLevel));
}

std::vector<std::string> StoneStatus::GetNextRankEffectDescription() const {
  return StoneSystem::GetRankEffectDescription(RowOrEmpty(nextStoneLevel));
}

int StoneStatus::FreeUnlockTimes() { return GlobalGameSetting::Instance().freeUnlockTime; }

int StoneStatus::CanEquip() const {
  const StoneSystem& stones = StoneSystem::Instance();
  // Asked first, so a stone that already sits in a slot gets this answer whatever its upgrade
  // status.
  if (stones.IsStoneInstalled(id)) return kEquipAlreadyDone;
  if (currentStatus != StoneStstus::Normal) return kEquipBlockedByUpgrade;
  return stones.GetNearestAvaliableSlot() < 0 ? kEquipNoFreeSlot : kEquipPossible;
}

bool StoneStatus::IsLevelUpAvaliable() const {
  return UserHaveStone() && currentStoneLevel && !IsMaxLevel() &&
         CurrencyManager::Instance().VerifyCurrencyEnough(UnlockRequireLevel());
}

StoneLevelUpVerifyStatus StoneStatus::VerifyLevelUpgrade() const {
  using enum StoneLevelUpVerifyStatus;
  // The hook set by StoneSystem::Init finds stones that are Upgrading, so the next check is left
  // with those at UpgradeComplete. Without a hook, as on a preview copy, the next check reports
  // both.
  if (OnCheckIsAnyStoneInLevelUpgrade && OnCheckIsAnyStoneInLevelUpgrade()) return AlreadyHasStoneInLevelUp;
  if (StoneSystem::Instance().GetUpdatingStone()) return LastLevelUpIsNotComplete;
  const bool isAffordable = currentStoneLevel && CurrencyManager::Instance().VerifyCurrencyEnough(UnlockRequireLevel());
  return isAffordable ? Passed : NotEnougnCurrency;
}

StoneLevelUpVerifyStatus StoneStatus::StartLevelUpgrade(bool& isRankUp, bool& isStarUp) {
  isRankUp = isStarUp = false;
  const StoneLevelUpVerifyStatus status = VerifyLevelUpgrade();
  if (status != StoneLevelUpVerifyStatus::Passed) {
    Log::Error("Some Error occur while the Level Upgrade!");
    return status;
  }

  // Taken before the move, because both are worked out from currentLevel.
  const int oldRank = CurrentRank();
  const int oldStar = CurrentStar();
  // The price is in the row of the level being left. After MoveToLevel the same call would give
  // the price of the following level.
  CurrencyManager::Instance().BatchConsumeCurrency(UnlockRequireLevel(), "StoneLevelUp");
  MoveToLevel(currentLevel + 1);
  SaveTheStone();
  isRankUp = CurrentRank() != oldRank;
  // Any change of star counts, so a step from rank 1 star 4 to rank 2 star 0 sets both flags.
  isStarUp = CurrentStar() != oldStar;

  ReportLevelUpToMissions();
  AudioController::Instance().PlayOneShot(isRankUp || isStarUp ? AudioDefine::Events::UI_StoneEnchant
                                                               : AudioDefine::Events::UI_StoneUpgrade);
  // The collection missions count stones by rank alone, so a level-up within a rank cannot change
  // them.
  if (isRankUp) StoneSystem::RefreshAchievements();
  UI_Notify::Refresh();
  AnalyticsManager::Instance().LogCustomEvent(
      AnalysicDefine::Event::StoneLevelUp,
      {{AnalysicDefine::EventParameters::StoneId, id}, {AnalysicDefine::EventParameters::Level, currentLevel}});
  return status;
}

StoneLevelUpVerifyStatus StoneStatus::StartLevelUpgrade() {
  bool isRankUp, isStarUp;
  return StartLevelUpgrade(isRankUp, isStarUp);
}

// Sets the level outright, up or down, within 0 and the top level. It neither verifies nor
// charges, and reports nothing to missions or analytics.
StoneLevelUpVerifyStatus StoneStatus::LevelUpgradeWithoutResource(int targetLevel) {
  MoveToLevel(targetLevel);
  SaveTheStone();
  UI_Notify::Refresh();
  return StoneLevelUpVerifyStatus::Passed;
}

void StoneStatus::SetStoneSeen() {
  // The exchange returns the old flag, so only the first call writes to the save.
  if (!std::exchange(hasSeen, true)) SaveTheStone();
}

void StoneStatus::SaveTheStone() const {
  // A preview copy can carry a real stone's id, and saving it would overwrite the player's own
  // record.
  if (!isFakeStone) PrefsMapper::Save(*this);
}

}  // namespace lf
