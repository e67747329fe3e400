/*
 * Describes the stone designs to the loader and answers questions about their level tables.
 * StoneRankDesign turns a stone level into the number shown within its rank, while StoneDetail
 * looks up level rows and shard prices. A stone's rows come either straight from content or from a
 * StoneGrowth that is expanded while the stone is read; the lookups work the same on both.
 */
#include "progression/stones/StoneDetail.h"

#include <algorithm>
#include <stdexcept>

#include "engine/animation/Figure.h"
#include "engine/reflect/Type.h"
#include "engine/render/Sprite.h"
#include "progression/stones/StoneGrowth.h"

namespace lf {
namespace {
const RegisterTypes<StoneRankDesign, StoneDetail, StoneDataGroup> registered;
}

void StoneRankDesign::StoneRankDesignDetail::Describe(Type<StoneRankDesignDetail>& t) {
  t.Field("rankLevel", &StoneRankDesignDetail::rankLevel).Field("starLevel", &StoneRankDesignDetail::starLevel);
}

void StoneRankDesign::Describe(Type<StoneRankDesign>& t) {
  t.Field("stoneRankDesigns", &StoneRankDesign::stoneRankDesigns);
}

int StoneRankDesign::GetDisplayLevelCurrent(int level) const {
  // GetRankDetail checks the range, so the loop below can index the table directly.
  const int rankLevel = GetRankDetail(level).rankLevel;
  int first = level;
  while (first > 0 && stoneRankDesigns[first - 1].rankLevel == rankLevel) --first;
  // With rank levels 0, 1, 1, 1, 2, stone level 3 walks back to first = 1 and shows as 3 - 1 + 1 =
  // 3.
  return level - first + 1;
}

// Counts over the whole table, so later stars of the rank are left out until they are reached. If
// a rank has two levels at star 0 and two at star 1, the maximum is 2 during star 0 and 4 during
// star 1.
int StoneRankDesign::GetDisplayLevelMax(int level) const {
  const StoneRankDesignDetail current = GetRankDetail(level);
  return static_cast<int>(std::count_if(stoneRankDesigns.begin(), stoneRankDesigns.end(), [&](const auto& entry) {
    return entry.rankLevel == current.rankLevel && entry.starLevel <= current.starLevel;
  }));
}

void StoneRankDesign::Generate(int rank, int maxStar, int level) {
  // Level 0 needs a row of its own with rank level 0, so an empty table gets it before any rank is
  // appended.
  if (stoneRankDesigns.empty()) stoneRankDesigns.emplace_back();
  for (int added = 0; added < (maxStar + 1) * level; ++added) stoneRankDesigns.push_back({rank, rank});
}

void StoneDetail::StoneLevel::Describe(Type<StoneLevel>& t) {
  t.Field("meditaionPoint", &StoneLevel::meditaionPoint)
      .Field("levelEffects", &StoneLevel::levelEffects)
      .Field("rankEffectDes", &StoneLevel::rankEffectDes)
      .Field("rankEffects", &StoneLevel::rankEffects)
      .Field("unlockRequire", &StoneLevel::unlockRequire);
}

void StoneDetail::StoneLevelEffect::Describe(Type<StoneLevelEffect>& t) {
  t.Field("meditationPoint", &StoneLevelEffect::meditationPoint);
}

void StoneDetail::Describe(Type<StoneDetail>& t) {
  using Picture = std::shared_ptr<Sprite>;
  // "picture" is a shorthand that puts one sprite in both icons, and "growth" one that fills
  // `levelDatas`.
  t.Field("id", &StoneDetail::id)
      .Field("currency", &StoneDetail::currency)
      .Field("RankDesign", &StoneDetail::RankDesign)
      .Field("stoneViewId", &StoneDetail::stoneViewId)
      .Field("animationData", &StoneDetail::animationData)
      .Field("animationMaterial", &StoneDetail::animationMaterial)
      .Preset<Picture>("picture", [](StoneDetail& stone, Picture picture) { stone.Icon = stone.BigIcon = picture; })
      .Field("Icon", &StoneDetail::Icon)
      .Field("BigIcon", &StoneDetail::BigIcon)
      .Field("levelDatas", &StoneDetail::levelDatas)
      .Preset<StoneGrowth>("growth", [](StoneDetail& stone, const StoneGrowth& growth) {
        // BuildRows follows both pointers without a check, so a missing one has to stop the load
        // here.
        if (!growth.ladder || !growth.ladder->ranks) throw std::runtime_error("A growth needs a ladder with ranks");
        // The currency is built into the prices of the rows, so it must be set before this runs;
        // changing it later would leave the old shard kind in them.
        stone.levelDatas = growth.BuildRows(stone.currency);
      });
}

const StoneDetail::StoneLevel* StoneDetail::GetStoneLevel(int level) const {
  // An empty table has a MaxLevel of -1, so each level gives null.
  return level >= 0 && level <= MaxLevel() ? &levelDatas[level] : nullptr;
}

// The search begins with the price at `level` itself. If shards are asked for at level 5 alone, 20
// of them, levels 0 to 5 give 20 and level 6 runs off the table to -1. A negative level gives -1
// at once.
int StoneDetail::GetNearestRankRequirement(int level) const {
  for (; const StoneLevel* row = GetStoneLevel(level); ++level) {
    for (const CurrencyUsageData& cost : row->unlockRequire) {
      if (cost.type == currency) return cost.amount;
    }
  }
  return -1;
}

void StoneDataGroup::GradientColor::Describe(Type<GradientColor>& t) {
  t.Field("Vertex1", &GradientColor::Vertex1)
      .Field("Vertex2", &GradientColor::Vertex2)
      .Field("LevelBG", &GradientColor::LevelBG);
}

void StoneDataGroup::Describe(Type<StoneDataGroup>& t) {
  t.Base<DataGroup>()
      .Field("stoneLevelEffectsQuery", &StoneDataGroup::stoneLevelEffectsQuery)
      .Field("rankTabColors", &StoneDataGroup::rankTabColors)
      .Field("stoneRankDesigns", &StoneDataGroup::stoneRankDesigns)
      .Field("levelUpBoostRequireIAP", &StoneDataGroup::levelUpBoostRequireIAP)
      .Field("installSlotUnlockCondition", &StoneDataGroup::installSlotUnlockCondition);
}

}  // namespace lf
