/*
 * Expands a StoneGrowth into the full level rows of a stone. BuildRows makes one row for each
 * entry in the shared price ladder and calls AddEffects for the owned levels, then adds the
 * stone's own shards to the prices.
 */
#include "progression/stones/StoneGrowth.h"

#include "engine/reflect/Type.h"

namespace lf {
namespace {
const RegisterTypes<StoneLadder> registered;
}

void StoneLadder::Describe(Type<StoneLadder>& t) {
  t.Field("ranks", &StoneLadder::ranks).Field("prices", &StoneLadder::prices).Field("shards", &StoneLadder::shards);
}

void StoneGrowth::LevelBonus::Describe(Type<LevelBonus>& t) {
  t.Field("effect", &LevelBonus::effect).Field("perLevel", &LevelBonus::perLevel);
}

void StoneGrowth::RankBonus::Describe(Type<RankBonus>& t) {
  t.Field("effect", &RankBonus::effect).Field("byRank", &RankBonus::byRank).Field("des", &RankBonus::des);
}

void StoneGrowth::Describe(Type<StoneGrowth>& t) {
  t.Field("ladder", &StoneGrowth::ladder).Field("level", &StoneGrowth::level).Field("rank", &StoneGrowth::rank);
}

std::vector<StoneDetail::StoneLevel> StoneGrowth::BuildRows(CurrencyType shardKind) const {
  std::vector<StoneDetail::StoneLevel> rows(ladder->prices.size());
  for (int stoneLevel = 0; stoneLevel < std::ssize(rows); ++stoneLevel) {
    rows[stoneLevel].meditaionPoint = stoneLevel;
    rows[stoneLevel].unlockRequire = ladder->prices[stoneLevel];
    // Level 0 is a stone not owned: it gives no effects, and its rank level of 0 would make the
    // rank index below -1.
    if (stoneLevel > 0) AddEffects(rows[stoneLevel], stoneLevel);
  }
  // Shards are appended to the ladder's prices, not put in their place. A level beyond the price
  // list throws.
  for (const auto& [stoneLevel, amount] : ladder->shards)
    rows.at(stoneLevel).unlockRequire.push_back({shardKind, amount});
  return rows;
}

void StoneGrowth::AddEffects(StoneDetail::StoneLevel& row, int stoneLevel) const {
  for (const LevelBonus& bonus : level) {
    // An effect of level 3 with 0.5 per level gets FloorToInt(0.5 * 3) = 1 more at stone level 4,
    // so 4 in all.
    row.levelEffects.emplace_back(bonus.effect).level += FloorToInt(bonus.perLevel * (stoneLevel - 1));
  }
  const int rankIndex = ladder->ranks->GetRankDetail(stoneLevel).rankLevel - 1;
  for (const RankBonus& bonus : rank) {
    // The checked access throws if `byRank` is too short for this rank, which also covers the
    // plain index on the next line.
    if (bonus.byRank.at(rankIndex) == 0) continue;
    row.rankEffects.emplace_back(bonus.effect).level = bonus.byRank[rankIndex];
    if (!bonus.des.empty()) row.rankEffectDes.push_back(bonus.des);
  }
}

}  // namespace lf
