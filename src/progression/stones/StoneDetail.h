// The stones as they are designed: what each level gives and costs, and which rank and star it belongs to.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/QueryableData.h"
#include "economy/currency/CurrencyUsageData.h"
#include "effects/EffectInfo.h"
#include "engine/core/Math.h"
#include "engine/render/Material.h"

namespace lf {

class FigureData;
class Sprite;

// A rank level is one more than this: rank level 0 is a stone that is not owned.
LF_ENUM(StoneRank, White = 0, Green, Blue, Purple, Gold);
LF_ENUM(StoneRankDesignType, Default = 0);

class StoneRankDesign : public Asset {
 public:
  struct StoneRankDesignDetail {
    int rankLevel = 0;
    int starLevel = 0;  // from 0 in each rank

    static void Describe(Type<StoneRankDesignDetail>& t);
  };

  std::vector<StoneRankDesignDetail> stoneRankDesigns;  // by stone level

  static void Describe(Type<StoneRankDesign>& t);

  // These throw for a level outside the table.
  const StoneRankDesignDetail& GetRankDetail(int level) const { return stoneRankDesigns.at(level); }
  // The player sees levels counted from 1 in each rank, out of those up to the end of the current star.
  int GetDisplayLevelCurrent(int level) const;
  int GetDisplayLevelMax(int level) const;

  // An aid for designers: appends `level` entries for each star of a rank.
  void Generate(int rank, int maxStar, int level);
};

class StoneDetail : public QueryableData {
 public:
  struct StoneLevel {
    int meditaionPoint = 0;
    std::vector<EffectInfo> levelEffects;
    std::vector<std::string> rankEffectDes;  // terms below "Stone/"; none means the effects' own descriptions
    std::vector<EffectInfo> rankEffects;
    std::vector<CurrencyUsageData> unlockRequire;  // the price of the next level

    static void Describe(Type<StoneLevel>& t);
  };

  struct StoneLevelEffect {
    int meditationPoint = 0;

    static void Describe(Type<StoneLevelEffect>& t);
  };

  std::string id;
  CurrencyType currency = CurrencyType::Stone01;  // its shards
  StoneRankDesignType RankDesign = StoneRankDesignType::Default;
  std::string stoneViewId;
  Ref<FigureData> animationData;  // has the clips "Idel" and "Get"
  Material animationMaterial;
  std::shared_ptr<Sprite> Icon;
  std::shared_ptr<Sprite> BigIcon;
  std::vector<StoneLevel> levelDatas;  // from level 0; content may give a "growth" instead (StoneGrowth.h)

  static void Describe(Type<StoneDetail>& t);
  std::string GetID() const override { return id; }
  using QueryableData::GetData;
  Rows GetData() const override { return {}; }

  std::string TitleTerm() const { return "Stone/" + id + "_Title"; }
  std::string DesTerm() const { return "Stone/" + id + "_Des"; }
  int MaxLevel() const { return static_cast<int>(levelDatas.size()) - 1; }
  // Null outside the table.
  const StoneLevel* GetStoneLevel(int level) const;
  // The shards that the next price with any in it asks for, or -1.
  int GetNearestRankRequirement(int level) const;
};

class StoneDataGroup : public DataGroup {
 public:
  struct GradientColor {
    Color Vertex1;
    Color Vertex2;
    Color LevelBG;

    static void Describe(Type<GradientColor>& t);
  };

  std::vector<StoneDetail::StoneLevelEffect> stoneLevelEffectsQuery;
  std::vector<GradientColor> rankTabColors;                        // by rank level
  std::vector<std::shared_ptr<StoneRankDesign>> stoneRankDesigns;  // by StoneRankDesignType
  std::vector<int> levelUpBoostRequireIAP;                         // by level
  std::vector<std::string> installSlotUnlockCondition;

  static void Describe(Type<StoneDataGroup>& t);
};

}  // namespace lf
