/*
 * Draws stones, shards and crystals according to what the player owns. The public draws choose a
 * stone and hand it to one of two grants: GrantNew unlocks a stone the player lacks, while
 * GrantAtRank unlocks it at a rank's level, raises it or pays shards instead. Both change the
 * stone at once, whereas shards, pieces and crystals are only returned as currency results. An
 * empty choice travels as a null stone, which both grants turn into an empty result.
 */
#include "economy/prizes/StonePrizes.h"

#include "economy/currency/CurrencyManager.h"
#include "engine/core/Random.h"
#include "foundation/helpers/RandomHelpers.h"
#include "progression/stones/StoneSystem.h"

namespace lf::StonePrizes {
namespace {

using Stone = std::shared_ptr<StoneStatus>;

constexpr const char* kFirstStoneId = "S09";
// Up to this many owned stones, a draw is sure to bring a new one.
constexpr size_t kBeginnerStones = 3;
// With 0, 1 or 2 stones owned, GachaStoneAtRank picks among the stones the player lacks; from 3 on
// it picks among all.
constexpr size_t kRankedBeginnerStones = 2;

// The level a stone is brought to, and the shards paid when it is there already.
struct RankPrize {
  int level;
  int shards;
};
constexpr RankPrize kRankPrizes[] = {{1, 10}, {11, 50}, {31, 300}, {61, 600}, {101, 3000}};  // by StoneRank

// CrystalWeights fills its weights in this order, and the index drawn from them is used here, so
// the two must change together.
constexpr CurrencyType kCrystalKinds[] = {CurrencyType::CrystalGreen, CurrencyType::CrystalBlue,
                                          CurrencyType::CrystalPurple};

const StoneList& AllStones() { return StoneSystem::Instance().runtimeStoneStatus; }
StoneList OwnedStones() { return StoneSystem::Instance().GetAllOwnedStones(); }

// Works on a copy, because AllStones refers to the stone system's own list and erasing there would
// remove stones from the game.
StoneList MissingStones() {
  StoneList stones = AllStones();
  std::erase_if(stones, [](const Stone& stone) { return stone->UserHaveStone(); });
  return stones;
}

// Null from an empty list.
Stone Pick(const StoneList& stones) {
  return stones.empty() ? nullptr : stones[Random::Range(0, static_cast<int>(stones.size()))];
}

Stone Named(const std::string& stoneId) {
  Stone stone = StoneSystem::Instance().GetStoneById(stoneId);
  if (!stone) Log::Error("The prize stone {} is not in the stone table", stoneId);
  return stone;
}

float Draw(Vec2 range) { return Random::Range(range.x, range.y); }

// An ordinary level-up that the house pays for, so that missions and analytics hear of it.
Results GrantNew(const Stone& stone) {
  if (!stone || stone->UserHaveStone()) return {};
  // The unlock price is credited first, since StartLevelUpgrade checks whether the upgrade may go
  // ahead and its answer decides if there is a prize.
  CurrencyManager::Instance().BatchAddCurrency(stone->UnlockRequireLevel(), "");
  if (stone->StartLevelUpgrade() != StoneLevelUpVerifyStatus::Passed) return {};
  return {PrizeResult(stone)};
}

PrizeResult RaiseOwned(const Stone& stone, int level) {
  using namespace RewardViewInfoDefine;
  PrizeResult result(stone);
  result.rewardViewType = RewardViewType::Stone_Override;
  // Both levels are written down before the upgrade below; afterwards currentLevel would no longer
  // tell the reward page where the stone started.
  result.rewardViewInfo = {{_ViewInfoState::_State, _ViewInfoState::_Stone_Override},
                           {_Stone_Override::_StoneDetailedId, stone->stoneDetail->id},
                           {_Stone_Override::_OriginStoneLevel, std::to_string(stone->currentLevel)},
                           {_Stone_Override::_OverrideStoneLevel, std::to_string(level)}};
  stone->LevelUpgradeWithoutResource(level);
  return result;
}

// The result is of type Currency, so the shards reach the player only when the caller adds them.
// The stone's id and level are there for the reward page alone.
PrizeResult BreakDown(const StoneDetail& stone, RankPrize prize) {
  using namespace RewardViewInfoDefine;
  PrizeResult result(stone.currency, prize.shards);
  result.rewardViewType = RewardViewType::Stone_BreakDown;
  result.rewardViewInfo = {{_ViewInfoState::_State, _ViewInfoState::_Stone_BreakDown},
                           {_Stone_BreakDown::_StoneDetailedId, stone.id},
                           {_Stone_BreakDown::_StoneLevel, std::to_string(prize.level)}};
  return result;
}

Results GrantAtRank(const Stone& stone, StoneRank rank) {
  if (!stone) return {};
  // Guards the index into kRankPrizes, which has one entry for each rank from White to Gold.
  if (rank < StoneRank::White || rank > StoneRank::Gold) {
    Log::Error("There is no stone prize of rank {}", rank);
    return {};
  }
  const RankPrize prize = kRankPrizes[static_cast<int>(rank)];
  // With the entry {11, 50}, an owned stone at level 5 is raised to 11, while one at level 15
  // stays as it is and pays 50 shards. Testing the level first keeps a stone from being lowered.
  if (stone->currentLevel >= prize.level) return {BreakDown(*stone->stoneDetail, prize)};
  if (stone->UserHaveStone()) return {RaiseOwned(stone, prize.level)};
  stone->LevelUpgradeWithoutResource(prize.level);
  return {PrizeResult(stone)};
}

// `draw` only names the prize in the log; callers must still handle the empty list.
StoneList OwnedStonesFor(PrizeType draw) {
  StoneList owned = OwnedStones();
  if (owned.empty()) Log::Error("User doesn't have any stone ignore draw {}", draw);
  return owned;
}

// One weight for each of kCrystalKinds.
std::vector<int> CrystalWeights(const StoneList& owned) {
  std::vector<int> weights(std::size(kCrystalKinds));
  for (const Stone& stone : owned) {
    // CurrentRank counts one higher than StoneRank.
    const auto rank = static_cast<StoneRank>(stone->CurrentRank() - 1);
    // Two stones below Purple and one at Purple give the weights 2, 1, 0: green is twice as likely
    // as blue, and purple cannot come up.
    ++weights[rank < StoneRank::Purple ? 0 : rank == StoneRank::Purple ? 1 : 2];
  }
  Log::Info("Green : {}\nBlue: {}\nPurple: {}\nSum: {}", weights[0], weights[1], weights[2], owned.size());
  return weights;
}

}  // namespace

Results DefaultStone() { return GrantNew(Named(kFirstStoneId)); }

Results WholeNewStone() { return GrantNew(Pick(MissingStones())); }

Results RandomStone(Vec2 pieces) {
  // With no stones the fixed first stone comes, with 1 to 3 a random one the player lacks. From 4
  // on any stone may be picked, and an owned one pays universal pieces.
  const size_t ownedCount = OwnedStones().size();
  if (ownedCount == 0) return DefaultStone();
  if (ownedCount <= kBeginnerStones) return WholeNewStone();
  const Stone stone = Pick(AllStones());
  if (stone->UserHaveStone()) return {PrizeResult(CurrencyType::UniversalPiece, TruncateToInt(Draw(pieces)))};
  return GrantNew(stone);
}

Results GachaStone(float rate) {
  const bool isLucky = Random::Value() < rate;
  const size_t ownedCount = OwnedStones().size();
  if (ownedCount == 0) return DefaultStone();
  // With 4 or more stones, `rate` alone decides between a new stone and nothing.
  return ownedCount <= kBeginnerStones || isLucky ? WholeNewStone() : Results();
}

Results StoneAtRank(const std::string& stoneId, StoneRank rank) { return GrantAtRank(Named(stoneId), rank); }

Results RandomStoneAtRank(StoneRank rank) { return GrantAtRank(Pick(AllStones()), rank); }

Results GachaStoneAtRank(StoneRank rank) {
  return GrantAtRank(Pick(OwnedStones().size() <= kRankedBeginnerStones ? MissingStones() : AllStones()), rank);
}

Results ShardsOfOneStone(Vec2 range) {
  const Stone stone = Pick(OwnedStonesFor(PrizeType::RandomOwnedStoneShard));
  // Pick gives null when the player owns no stones, which has been logged by then.
  if (!stone) return {};
  return {PrizeResult(stone->stoneDetail->currency, TruncateToInt(Draw(range)))};
}

Results SeparateShards(Vec2 range) {
  const StoneList owned = OwnedStonesFor(PrizeType::RandomOwnedStoneShardSeperate);
  if (owned.empty()) return {};
  Results shards;
  // Each shard picks its stone anew and becomes a result of 1, so 3 shards give three results,
  // possibly for the same stone. A count of 0 gives none.
  for (int left = RoundToInt(Draw(range)); left > 0; --left) shards.emplace_back(Pick(owned)->stoneDetail->currency, 1);
  return shards;
}

Results Crystals(Vec2 range) {
  const StoneList owned = OwnedStones();
  // Without owned stones all weights would be 0, leaving nothing to draw by, so the whole amount
  // is paid in green as a single result.
  if (owned.empty()) return {PrizeResult(CurrencyType::CrystalGreen, TruncateToInt(Draw(range)))};
  const std::vector<int> weights = CrystalWeights(owned);
  Results crystals;
  for (int left = RoundToInt(Draw(range)); left > 0; --left) {
    crystals.emplace_back(kCrystalKinds[QVRandomExtensions::RandomIndexByWeight(weights)], 1);
  }
  return crystals;
}

}  // namespace lf::StonePrizes
