#include "progression/achievements/AchievementSetting.h"

#include "engine/assets/Assets.h"
#include "engine/reflect/Type.h"

namespace lf {
namespace {
const RegisterTypes<AchievementGroup, AchievementSetting> registered;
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

void AchievementSetting::Describe(Type<AchievementSetting>& t) {
  t.Field("achievements", &AchievementSetting::achievements)
      .Field("dailyAchievements", &AchievementSetting::dailyAchievements)
      .Field("weeklyAchievements", &AchievementSetting::weeklyAchievements);
}

const AchievementSetting& AchievementSetting::Instance() {
  return *Assets::Load<AchievementSetting>("design/AchievementSetting");
}

}  // namespace lf
