/*
 * Describes the difficulty table and its rows for reading, and gives access to the loaded table by
 * asking the assets on each call.
 */
#include "progression/chapters/ChapterDifficultySetting.h"

#include "engine/assets/Assets.h"
#include "engine/reflect/Type.h"

namespace lf {
namespace {
const RegisterTypes<ChapterDifficultySetting, ChapterDifficultyDetail> registered;
}

void ChapterDifficultyDetail::Describe(Type<ChapterDifficultyDetail>& t) {
  using Row = ChapterDifficultyDetail;
  t.Field("id", &Row::id)
      .Field("atkBase", &Row::atkBase)
      .Field("atkAdditive", &Row::atkAdditive)
      .Field("hpBase", &Row::hpBase)
      .Field("hpAdditive", &Row::hpAdditive)
      .Field("difficultyLevel", &Row::difficultyLevel)
      .Field("giveCoinUnit", &Row::giveCoinUnit)
      .Field("giveSkillPowerUnit", &Row::giveSkillPowerUnit);
}

void ChapterDifficultySetting::Describe(Type<ChapterDifficultySetting>& t) {
  t.Field("data", &ChapterDifficultySetting::data);
}

// The reference is not const, so writing through it changes the loaded table itself and not a copy
// of it.
ChapterDifficultySetting& ChapterDifficultySetting::Instance() {
  return *Assets::Load<ChapterDifficultySetting>("design/ChapterDifficultySetting");
}

}  // namespace lf
