/*
 * Loads the designed mission lines as one asset and checks each line as it is read. A line without
 * steps, a step with too many prizes or a target out of range is reported to the content node it
 * came from.
 */
#include "progression/achievements/AchievementSetting.h"

#include "engine/assets/Assets.h"
#include "engine/reflect/Type.h"

namespace lf {
namespace {
const RegisterTypes<AchievementGroup, AchievementSetting> registered;
// The board also reads each target as an area, at 100 times its value.
constexpr int kMaxTarget = 21'000'000;
}  // namespace

void AchievementChild::Describe(Type<AchievementChild>& t) {
  t.Field("checkProgressAmount", &AchievementChild::checkProgressAmount)
      .Field("currencyPrize", &AchievementChild::currencyPrize)
      .Field("chestPrize", &AchievementChild::chestPrize);
}

void AchievementGroup::Describe(Type<AchievementGroup>& t) {
  t.Field("isShowProgressBar", &AchievementGroup::isShowProgressBar)
      .Field("achievementType", &AchievementGroup::achievementType)
      .Field("childs", &AchievementGroup::childs);
}

void AchievementGroup::OnRead(const ContentNode& node) const {
  if (childs.empty()) node.Fail("a line needs a step");
  for (const AchievementChild& step : childs) {
    // Currencies and chests count together: three of each make six and fail.
    if (step.IsMoreThanFive()) node.Fail("a step has at most five prizes");
    // Both ends are allowed. The upper one keeps the board's area within a 32-bit int: 21,000,000
    // times 100 is 2,100,000,000, while 22,000,000 times 100 would pass 2,147,483,647.
    if (step.checkProgressAmount < 1 || step.checkProgressAmount > kMaxTarget) {
      node.Fail(Format("a target runs from 1 to {}", kMaxTarget));
    }
  }
}

void AchievementSetting::Describe(Type<AchievementSetting>& t) {
  t.Field("achievements", &AchievementSetting::achievements)
      .Field("dailyAchievements", &AchievementSetting::dailyAchievements)
      .Field("weeklyAchievements", &AchievementSetting::weeklyAchievements);
}

const AchievementSetting& AchievementSetting::Instance() {
  return *Assets::Load<AchievementSetting>("design/AchievementSetting");
}

}  // namespace lf
