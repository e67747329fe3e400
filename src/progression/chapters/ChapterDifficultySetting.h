// The table of difficulties. A chapter names one row, which scales its monsters and its pay.
#pragma once

#include "data/QueryableData.h"

namespace lf {

class ChapterDifficultyDetail : public QueryableData {
 public:
  std::string id;
  // A monster's attack and HP at level 0, and what each level adds.
  float atkBase = 0.f;
  float atkAdditive = 0.f;
  float hpBase = 0.f;
  float hpAdditive = 0.f;
  int difficultyLevel = 0;  // the grade by which stations pick their offers
  // What a wave with ratios of 1 pays in all.
  int giveCoinUnit = 0;
  float giveSkillPowerUnit = 0.f;

  static void Describe(Type<ChapterDifficultyDetail>& t);
  std::string GetID() const override { return id; }
};

class ChapterDifficultySetting : public QueryableData {
 public:
  using ChapterDifficultyDetail = lf::ChapterDifficultyDetail;

  std::vector<std::shared_ptr<ChapterDifficultyDetail>> data;

  static void Describe(Type<ChapterDifficultySetting>& t);
  static ChapterDifficultySetting& Instance();

  using QueryableData::GetData;
  Rows GetData() const override { return RowsOf(data); }
};

}  // namespace lf
