/*
 * Loads the generator's table of levels and looks up rows by level. OnRead rejects a table that
 * the lookups and the progress calculation could not work with, so the accessors carry no checks
 * of their own.
 */
#include "progression/generator/GeneratorSetting.h"

#include <algorithm>

#include "engine/assets/Assets.h"
#include "engine/assets/ContentNode.h"
#include "engine/reflect/Type.h"

namespace lf {
namespace {
const RegisterTypes<GeneratorSetting> registered;
}  // namespace

void GeneratorSetting::RewardData::Describe(Type<RewardData>& t) {
  t.Field("currency", &RewardData::currency)
      .Field("upgrade", &RewardData::upgrade)
      .Field("MaxDuration", &RewardData::MaxDuration);
}

void GeneratorSetting::Describe(Type<GeneratorSetting>& t) {
  t.Field("rewardDatas", &GeneratorSetting::rewardDatas).Field("adRatio", &GeneratorSetting::adRatio);
}

void GeneratorSetting::OnRead(const ContentNode& node) const {
  // Row needs at least one entry: with none, MaxLevel would be -1 and the clamp would have its
  // bounds reversed.
  if (rewardDatas.empty()) node.Fail("the generator needs a level");
  for (const RewardData& level : rewardDatas) {
    // CurrentProgress in GeneratorSystem divides by this duration, so 0 must not get through.
    if (level.MaxDuration <= 0) node.Fail("every MaxDuration must be above 0");
  }
}

const GeneratorSetting& GeneratorSetting::Instance() {
  return *Assets::Load<GeneratorSetting>("design/GeneratorSetting");
}

const GeneratorSetting::RewardData& GeneratorSetting::Row(int level) const {
  // With three rows, level 5 gives row 2 and level -1 gives row 0.
  return rewardDatas[std::clamp(level, 0, MaxLevel())];
}

}  // namespace lf
