// PrizeManager's draws that depend on the player's stones. A stone that is won is granted on the spot.
#pragma once

#include "economy/prizes/Prize.h"
#include "progression/stones/StoneDetail.h"

namespace lf::StonePrizes {

using Results = std::vector<PrizeResult>;

// New stones, at level 1. One that the player has already gives nothing.
Results DefaultStone();
Results WholeNewStone();
// A beginner always gets a new stone from these two. Later the first may give universal pieces, the second nothing.
Results RandomStone(Vec2 pieces);
Results GachaStone(float rate);

// Stones at the first level of a rank. One that has come that far already is paid out in shards.
Results StoneAtRank(const std::string& stoneId, StoneRank rank);
Results RandomStoneAtRank(StoneRank rank);
Results GachaStoneAtRank(StoneRank rank);

Results ShardsOfOneStone(Vec2 range);
Results SeparateShards(Vec2 range);
// The higher the ranks of the player's stones, the finer the crystals.
Results Crystals(Vec2 range);

}  // namespace lf::StonePrizes
