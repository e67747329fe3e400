// The mission lines as they are designed: content/design/AchievementSetting.json.
#pragma once

#include "data/QueryableData.h"
#include "economy/prizes/Prize.h"
#include "progression/achievements/AchievementType.h"

namespace lf {

class ContentNode;

// One step of a line.
struct AchievementChild {
  int checkProgressAmount = 0;  // counted from the start of the line, not from the step before
  std::vector<CurrencyUsageData> currencyPrize;
  std::vector<ChestPrize> chestPrize;

  static void Describe(Type<AchievementChild>& t);

  bool IsMoreThanFive() const { return currencyPrize.size() + chestPrize.size() > 5; }
};

// One line. Its name is its id, and a key in the save.
class AchievementGroup : public QueryableData {
 public:
  bool isShowProgressBar = true;
  AchievementType achievementType = AchievementType::MainChapterEnvironmentClear;
  std::vector<AchievementChild> childs;

  static void Describe(Type<AchievementGroup>& t);
  void OnRead(const ContentNode& node) const;

  std::string GetID() const override { return name; }
  std::string GetDesTerm() const { return "Achievement/" + name; }
};

class AchievementSetting : public Asset {
 public:
  using AchievementType = lf::AchievementType;
  using Groups = std::vector<std::shared_ptr<AchievementGroup>>;

  // Each in display order.
  Groups achievements;
  Groups dailyAchievements;
  Groups weeklyAchievements;

  static void Describe(Type<AchievementSetting>& t);
  static const AchievementSetting& Instance();
};

}  // namespace lf
