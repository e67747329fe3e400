/*
 * Loads the player's record of each stone in the design, then answers questions about ownership,
 * upgrades and slots from that list. Init fills the list and the slots once, and has to run before
 * the player queries can find anything. The static design look-ups need only the assets. Most of
 * the queries are a predicate passed to Matching, First or Any, and slot contents are stored as
 * ids that GetStoneById turns into the shared records. RefreshAchievements recounts the owned
 * stones by rank for the missions.
 */
#include "progression/stones/StoneSystem.h"

#include <algorithm>
#include <stdexcept>

#include "effects/EffectManager.h"
#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/text/Localization.h"
#include "persistence/PrefsMapper.h"
#include "progression/achievements/AchievementSystem.h"

namespace lf {
namespace {

const RegisterTypes<StoneSystem> registered;

using Progress = StoneStatus::StoneStstus;

// Each counts the stones of that rank or a higher one.
constexpr std::pair<AchievementType, StoneRank> kCollectionMissions[] = {
    {AchievementType::StoneCollect_White, StoneRank::White},
    {AchievementType::StoneCollect_Green, StoneRank::Green},
    {AchievementType::StoneCollect_Blue, StoneRank::Blue},
    {AchievementType::StoneCollect_Purple, StoneRank::Purple},
};

// Empty slots never match.
template <class Predicate>
StoneList Matching(const StoneList& stones, Predicate predicate) {
  StoneList found;
  for (const auto& stone : stones) {
    // std::invoke lets callers pass either a lambda or a member function such as
    // &StoneStatus::UserHaveStone.
    if (stone && std::invoke(predicate, *stone)) found.push_back(stone);
  }
  return found;
}

// Gives the earliest match in list order, or null when there is none.
template <class Predicate>
std::shared_ptr<StoneStatus> First(const StoneList& stones, Predicate predicate) {
  for (const auto& stone : stones) {
    if (stone && std::invoke(predicate, *stone)) return stone;
  }
  return nullptr;
}

template <class Predicate>
bool Any(const StoneList& stones, Predicate predicate) {
  return First(stones, predicate) != nullptr;
}

}  // namespace

// Later calls return at once, so the list is not filled twice. isInit is set last, which keeps
// RefreshAchievements quiet until both stones and slots are loaded.
void StoneSystem::Init() {
  if (isInit) return;
  for (const auto& detail : Data()) {
    auto stone = std::make_shared<StoneStatus>(PrefsMapper::Load<StoneStatus>(detail->id));
    // A damaged save may hold a level that the stone does not have.
    if (stone->currentLevel > detail->MaxLevel()) {
      Log::Warning("[StoneSystem] The save holds {} at level {}, above its top level, which it is given instead",
                   detail->id, stone->currentLevel);
      // Has to come before Bind, which picks the rows by this level. With a top level of 30, a
      // saved 45 becomes 30. The corrected value reaches the save only when the stone is next
      // saved.
      stone->currentLevel = detail->MaxLevel();
    }
    stone->Bind(detail);
    stone->OnCheckIsAnyStoneInLevelUpgrade = [] { return Instance().IsAnyStoneInUpdate(); };
    runtimeStoneStatus.push_back(std::move(stone));
  }
  // The stored ids must be loaded before SetupInstalledStones can put them into slots.
  PrefsMapper::Load(runtimeStoneInstallSlotData);
  runtimeStoneInstallSlotData.SetupInstalledStones();
  isInit = true;
}

const StoneDataGroup& StoneSystem::Datas() { return *Assets::Load<StoneDataGroup>("design/StoneDataGroup"); }

std::shared_ptr<StoneDetail> StoneSystem::GetStoneDetailById(const std::string& id) {
  return Datas().TryQueryByID<StoneDetail>(id);
}

// The enum value is the index into the table, so the two must keep the same order. A value outside
// the table throws.
std::shared_ptr<StoneRankDesign> StoneSystem::GetRankDesign(StoneRankDesignType type) {
  return Datas().stoneRankDesigns.at(static_cast<int>(type));
}

const StoneRankDesign::StoneRankDesignDetail& StoneSystem::GetRankDetail(int level, int index) {
  return Datas().stoneRankDesigns.at(index)->GetRankDetail(level);
}

std::vector<const StoneDetail::StoneLevel*> StoneSystem::GetStoneRanks(const StoneDetail& detail) {
  const auto ranks = GetRankDesign(detail.RankDesign);
  std::vector<const StoneDetail::StoneLevel*> rows;
  // Starting from 0 leaves out level 0, whose rank is 0. If levels 0 to 3 have ranks 0, 1, 1, 2,
  // the rows of levels 1 and 3 are taken.
  int previousRank = 0;
  for (int level = 0; level < detail.MaxLevel(); ++level) {
    const int rank = ranks->GetRankDetail(level).rankLevel;
    if (std::exchange(previousRank, rank) != rank) rows.push_back(detail.GetStoneLevel(level));
  }
  return rows;
}

int StoneSystem::GetLevelUpRequireIAPCurrency(int level) {
  const std::vector<int>& prices = Datas().levelUpBoostRequireIAP;
  // Levels beyond the list pay its last price: with 3 prices, level 7 uses index 2. An empty list
  // gives index -1, and at() throws.
  return prices.at(std::min(level, static_cast<int>(prices.size()) - 1));
}

const std::vector<std::string>& StoneSystem::GetInstallStoneSlotUnlockCondition() {
  return Datas().installSlotUnlockCondition;
}

// A row with its own terms gives one line a term, each filled from the whole rankEffects list.
// Without terms the effects get their default texts.
std::vector<std::string> StoneSystem::GetRankEffectDescription(const StoneDetail::StoneLevel& row) {
  if (row.rankEffectDes.empty()) return EffectManager::GetDefaultEffectsDescriptions(row.rankEffects);
  std::vector<std::string> lines;
  for (const std::string& term : row.rankEffectDes) {
    lines.push_back(
        EffectManager::GetCustomEffectsDescription(Localization::Translate("Stone/" + term), row.rankEffects));
  }
  return lines;
}

std::string StoneSystem::GetErrorMessage(StoneLevelUpVerifyStatus status) {
  // The enumerator's name is part of the key, so renaming one also needs a new term in the texts.
  return Localization::Translate("Stone/StoneLevelUpVerifyStatus_" + EnumName(status));
}

std::string StoneSystem::GetRankTitle(StoneRank rank) {
  // Also catches numbers that the int overload casts unchecked, such as -1 for a stone that is not
  // owned.
  if (rank < StoneRank::White || rank > StoneRank::Gold) {
    throw std::runtime_error("Can't find matched Rank : " + EnumName(rank));
  }
  // White is 0 and the terms count from 1, so it reads "Stone/Rank01_Title".
  return Localization::Translate(fmt::format("Stone/Rank{:02}_Title", static_cast<int>(rank) + 1));
}

std::string StoneSystem::GetRankStringColor(int rank) {
  // The colour list starts with an entry for rank 0, not owned, so white, given as 0, is at index
  // 1.
  const Color color = GetStoneRankColor().at(rank + 1).Vertex1;
  // Turns a channel of 0 to 1 into 0 to 255, so 1.0 prints as FF. A larger channel would print
  // more than two digits.
  const auto byte = [](float channel) { return RoundToInt(channel * 255.f); };
  return fmt::format("#{:02X}{:02X}{:02X}", byte(color.r), byte(color.g), byte(color.b));
}

std::shared_ptr<StoneStatus> StoneSystem::GenerateFakeStoneStatus(const std::string& stoneDetailedID, int stoneLevel) {
  const auto detail = GetStoneDetailById(stoneDetailedID);
  if (!detail) throw std::runtime_error("There is no stone " + stoneDetailedID);
  auto stone = GetFakeStoneStatus(detail, stoneLevel);
  // With the real id, the copy's CanEquip answers for the player's stone of that id.
  stone->id = stoneDetailedID;
  return stone;
}

// The level is used as given, without a clamp, and must be set before Bind. The copy gets no
// OnCheckIsAnyStoneInLevelUpgrade hook.
std::shared_ptr<StoneStatus> StoneSystem::GetFakeStoneStatus(std::shared_ptr<StoneDetail> stoneDetail, int level) {
  auto stone = std::make_shared<StoneStatus>();
  stone->isFakeStone = true;
  stone->currentLevel = level;
  stone->Bind(std::move(stoneDetail));
  return stone;
}

std::shared_ptr<StoneStatus> StoneSystem::GetStoneById(const std::string& stoneId) const {
  return First(runtimeStoneStatus, [&](const StoneStatus& stone) { return stone.id == stoneId; });
}

StoneList StoneSystem::GetAllOwnedStones() const { return Matching(runtimeStoneStatus, &StoneStatus::UserHaveStone); }

// An id that matches no stone also gives true.
bool StoneSystem::VerifyStone(const std::string& stoneId) const {
  const auto stone = GetStoneById(stoneId);
  return !stone || !stone->UserHaveStone();
}

// Only an owned stone can pass, because IsLevelUpAvaliable asks for ownership first.
bool StoneSystem::CanStoneUnlock(const std::string& stoneId) const {
  const auto stone = GetStoneById(stoneId);
  return stone && stone->IsLevelUpAvaliable();
}

bool StoneSystem::IsAnyStoneCanLevelUp() const { return Any(runtimeStoneStatus, &StoneStatus::IsLevelUpAvaliable); }

bool StoneSystem::IsAnyInstalledStoneCanLevelUp() const {
  return Any(GetCurrentInstallStonesDetial(), &StoneStatus::IsLevelUpAvaliable);
}

bool StoneSystem::IsAnyNewStone() const {
  return Any(runtimeStoneStatus, [](const StoneStatus& stone) { return stone.UserHaveStone() && !stone.hasSeen; });
}

bool StoneSystem::IsAnyStoneInUpdate() const {
  return Any(runtimeStoneStatus, [](const StoneStatus& stone) { return stone.currentStatus == Progress::Upgrading; });
}

bool StoneSystem::IsAnyStoneInUpdateComplete() const {
  return Any(runtimeStoneStatus,
             [](const StoneStatus& stone) { return stone.currentStatus == Progress::UpgradeComplete; });
}

// Covers both Upgrading and UpgradeComplete, where the two queries above take one each.
std::shared_ptr<StoneStatus> StoneSystem::GetUpdatingStone() const {
  return First(runtimeStoneStatus, [](const StoneStatus& stone) { return stone.currentStatus != Progress::Normal; });
}

// Looks at all stones, owned or not. If several share the currency, the first in table order
// answers.
int StoneSystem::GetStoneNextRankRequire(CurrencyType type) const {
  const StoneList stones =
      Matching(runtimeStoneStatus, [type](const StoneStatus& stone) { return stone.stoneDetail->currency == type; });
  if (stones.size() > 1) {
    Log::Error("Find more than one stoneDetail.currency match the require type, please check the setting file.");
  }
  return stones.empty() ? -1 : stones.front()->GetNearestRankRequirement();
}

StoneList StoneSystem::GetCurrentInstallStonesDetial() const {
  StoneList stones;
  // An id without a stone adds null instead of being skipped, so an index here is still the slot's
  // position.
  for (const std::string& id : runtimeStoneInstallSlotData.currentInstalledStones) stones.push_back(GetStoneById(id));
  return stones;
}

bool StoneSystem::IsInstallAvaliable() const {
  // Comparing counts is enough as long as the slots hold different, owned stones: 3 owned and 2 in
  // use leaves one to install, 2 and 2 leaves none.
  return GetNearestAvaliableSlot() >= 0 &&
         std::ssize(GetAllOwnedStones()) > runtimeStoneInstallSlotData.GetUsedSlotCount();
}

void StoneSystem::RefreshAchievements() {
  // One that could not start has no stones to count, and would take the player's collection missions back to none.
  if (!Instance().isInit) return;
  const StoneList owned = Instance().GetAllOwnedStones();
  for (const auto& [mission, leastRank] : kCollectionMissions) {
    int count = 0;
    // CurrentRank has white as 1 and StoneRank has it as 0, so "greater" here means that rank or
    // higher. A green stone, rank 2, counts for white (0) and green (1) but not for blue (2).
    for (const auto& stone : owned) count += stone->CurrentRank() > static_cast<int>(leastRank);
    // The full count replaces the old progress, so repeating the call does not add up.
    AchievementSystem::Instance().UpdateAchievement(mission, count, AchievementProgressUpdateType::OverrideForce);
  }
}

}  // namespace lf
