// The short way to write a stone's level rows: what it gives at level 1 and in each rank, over a ladder of prices that
// all stones share. See content/design/StoneDataGroup.json.
#pragma once

#include <utility>

#include "progression/stones/StoneDetail.h"

namespace lf {

class StoneLadder : public Asset {
 public:
  std::shared_ptr<StoneRankDesign> ranks;
  std::vector<std::vector<CurrencyUsageData>> prices;  // by level; their number is the number of rows
  std::vector<std::pair<int, int>> shards;             // a level, and the stone's own shards that leaving it costs

  static void Describe(Type<StoneLadder>& t);
};

struct StoneGrowth {
  struct LevelBonus {
    EffectInfo effect;     // at level 1
    float perLevel = 1.f;  // added to the effect's level; the sum is rounded down

    static void Describe(Type<LevelBonus>& t);
  };

  struct RankBonus {
    EffectInfo effect;
    std::vector<int> byRank;  // the effect's level from white to gold; 0 leaves it out
    std::string des;          // once one bonus has a term, those without are not described

    static void Describe(Type<RankBonus>& t);
  };

  std::shared_ptr<StoneLadder> ladder;
  std::vector<LevelBonus> level;
  std::vector<RankBonus> rank;

  static void Describe(Type<StoneGrowth>& t);

  std::vector<StoneDetail::StoneLevel> BuildRows(CurrencyType shardKind) const;

 private:
  void AddEffects(StoneDetail::StoneLevel& row, int stoneLevel) const;
};

}  // namespace lf
