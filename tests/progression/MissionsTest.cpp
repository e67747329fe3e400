// Missions, chapter prizes, the hero road and the generator, in the running game and on its real tables.
#include <set>

#include "economy/chests/ChestSetting.h"
#include "economy/currency/CurrencyManager.h"
#include "economy/passes/BattlePassSystem.h"
#include "engine/core/Clock.h"
#include "engine/text/Localization.h"
#include "foundation/time/GlobalTimer.h"
#include "progression/achievements/Achievement.h"
#include "progression/achievements/AchievementSystem.h"
#include "progression/chapters/ChapterDataBase.h"
#include "progression/chapters/ChapterManager.h"
#include "progression/generator/GeneratorSetting.h"
#include "progression/generator/GeneratorSystem.h"
#include "progression/road/ChapterPrizeSystem.h"
#include "progression/road/HeroRoadSystem.h"
#include "stage/NodeStage.h"
#include "support/GameTest.h"

namespace lf {
namespace {

using Set = AchievementSystem::AchievementResetType;
using Update = AchievementProgressUpdateType;

class MissionsTest : public GameTest {
 protected:
  static AchievementSystem& Missions() { return AchievementSystem::Instance(); }
  static GeneratorSystem& Generator() { return GeneratorSystem::Instance(); }
  static int Held(CurrencyType kind) { return CurrencyManager::Instance().GetCurrency(kind)->amount; }

  // Gives null for a line that is not in the list, so a caller must expect the line to be there
  // before using the result.
  static std::shared_ptr<Achievement> Find(const AchievementSystem::Lines& lines, const std::string& id) {
    const auto found = std::ranges::find(lines, id, &Achievement::Id);
    return found == lines.end() ? nullptr : *found;
  }
  // The update only changes progress; the check after it is what lets completed steps take effect,
  // so a claim should follow both.
  static void Report(AchievementType type, int value, Update update = Update::Addtive) {
    Missions().UpdateAchievement(type, value, update);
    Missions().CheckAchievement();
  }
  static void Claim(const std::string& id, Set set) { Missions().GetAchievementReward(id, set, Vec3(0.f)); }
  // Moves the start of production back by the given share of the longest duration, in whole
  // seconds. 1 makes the generator full, and a negative share puts the start in the future.
  static void FillGenerator(float share) {
    Generator().ResetProgress(GlobalTimer::CurrentTimeStamp() - int(share * float(Generator().CurrentMaxDuration())));
  }
};

TEST_F(MissionsTest, AStepPaysOnceAndItsProgressCarriesOverAndIsSaved) {
  Boot(3);
  const auto line = Find(Missions().GetAchievements(), "A_KillMonster");
  const AchievementChild& first = *line->achievementChild();
  // One short of the goal, so the claim that follows must pay nothing.
  Report(AchievementType::MonsterKill, first.checkProgressAmount - 1);
  Claim(line->Id, Set::Achievement);
  EXPECT_EQ(Held(CurrencyType::Coin), 0);

  Report(AchievementType::MonsterKill, 3);
  // Progress is now the goal + 2, which is more than 1, so this update must leave it alone.
  Report(AchievementType::MonsterKill, 1, Update::OverrideIfGreater);
  Claim(line->Id, Set::Achievement);
  // The line has moved on to its next step, which is not complete yet, so the second claim pays
  // nothing.
  Claim(line->Id, Set::Achievement);
  EXPECT_EQ(Held(CurrencyType::Coin), first.currencyPrize[0].amount);

  // Goal - 1 + 3 = goal + 2. Claiming subtracts nothing, so the same number must be there after
  // the restart, now counting towards the second step.
  const int progress = first.checkProgressAmount + 2;
  Restart();
  Boot();
  const auto loaded = Find(Missions().GetAchievements(), "A_KillMonster");
  EXPECT_EQ(loaded->groupProgress, 1);
  EXPECT_EQ(loaded->progressValue, progress);
  EXPECT_FALSE(loaded->IsWaiting());
}

TEST_F(MissionsTest, OnlyCompletedDailyLinesStartOverAndEachIsListedOnce) {
  Boot(3);
  Report(AchievementType::StoneLevelUp, 1);
  Report(AchievementType::ClaimGeneratorCollect, 1);
  Report(AchievementType::ChestOpen_Any, 1);
  // Two of the three reports completed their line. The chest line has made progress but is not
  // complete, so it does not count.
  EXPECT_EQ(Find(Missions().GetDailyAchievements(), "D_CompleteDailyMission")->progressValue, 2);
  Claim("D_StoneLevelUp", Set::Daily);
  EXPECT_FALSE(Find(Missions().GetDailyAchievements(), "D_StoneLevelUp"));
  EXPECT_EQ(Missions().GetAlreadyDailyAchievements().size(), 1u);

  Clock::Skip(TimeSpan::FromDays(1));
  // The skip only moves the clock; this call is what starts the lines of the new day.
  Missions().StartAchievements();
  const AchievementSystem::Lines& active = Missions().GetDailyAchievements();
  EXPECT_TRUE(Missions().GetAlreadyDailyAchievements().empty());
  // The claimed line has to return from the other list, and no line may be added twice.
  ASSERT_EQ(active.size(), AchievementSetting::Instance().dailyAchievements.size());
  EXPECT_EQ(Find(active, "D_StoneLevelUp")->progressValue, 0);
  // This line was not complete, so it keeps its progress of 1 into the next day. The generator
  // line was complete but never claimed, and it starts over all the same.
  EXPECT_EQ(Find(active, "D_ChestOpenAny")->progressValue, 1);
  EXPECT_TRUE(Find(active, "D_ClaimGenerator")->IsWaiting());
}

TEST_F(MissionsTest, AChapterPrizeNeedsItsStageAndIsGivenOnce) {
  Boot(3);
  ChapterPrizeSystem& prizes = ChapterPrizeSystem::Instance();
  // A reference to the live list, so the later checks see the chests opened in between.
  const std::vector<std::string>& opened = ChestSystem::Instance().chestSystemStatus.alreadyOpenedChestId;
  prizes.GetChapterPrizeStatus("CH01_03")->Reward("CH01_03_S5", {});
  EXPECT_TRUE(opened.empty());
  // The refused claim used nothing up: the prize of CH00_03 is still waiting.
  EXPECT_TRUE(prizes.IsAnyChapterPrizeAvaliable());

  for (int i = 0; i < 2; ++i) prizes.GetChapterPrizeStatus("CH00_03")->Reward("CH00_03_S4", {});
  // The id is made from the chapter and the stage, and the second round of the loop adds no second
  // entry.
  EXPECT_EQ(opened, std::vector<std::string>{"ChapterPrize_CH00_03_CH00_03_S4"});
  // A prize whose stage has not been reached, such as the one in CH01_03, does not count as
  // available.
  EXPECT_FALSE(prizes.IsAnyChapterPrizeAvaliable());
}

TEST_F(MissionsTest, ARoadPrizeIsGivenOnceAlsoOverARestart) {
  Boot(3);
  HeroRoadSystem::Instance().Reward("CH00_01", Vec3(0.f));
  Restart();
  Boot();
  bool isComplete = false;
  // The prize was given before the restart, so the coins stay at 200, yet completion is still
  // reported, and within the call itself.
  HeroRoadSystem::Instance().Reward("CH00_01", Vec3(0.f), {Owner::Forever(), [&] { isComplete = true; }});
  EXPECT_TRUE(isComplete);
  EXPECT_EQ(Held(CurrencyType::Coin), 200);

  HeroRoadSystem::Instance().Reward("CH00_02", Vec3(0.f));
  EXPECT_TRUE(HeroRoadSystem::Instance().IsAnyRewardAvailable());
  HeroRoadSystem::Instance().Reward("CH00_03", Vec3(0.f));
  EXPECT_FALSE(HeroRoadSystem::Instance().IsAnyRewardAvailable());
}

TEST_F(MissionsTest, TheGeneratorRoundsDownAfterEachFactor) {
  Boot(3);
  // Production that starts in the future must count as not ready rather than give a negative
  // prize.
  FillGenerator(-1.f);
  EXPECT_FALSE(Generator().IsGeneratorReadyForClaim());
  FillGenerator(0.0625f);
  EXPECT_EQ(Generator().CurrentNormalizedPrize(), (std::vector<CurrencyUsageData>{{CurrencyType::StarDust, 7}}));
  FillGenerator(0.375f);
  BattlePassSystem::Instance().specialPass = true;
  Generator().Collect(true, {});
  // The prize is cut to a whole number after each factor, and the next factor works on the cut
  // number. Cutting only once at the end could give a different total.
  EXPECT_EQ(Held(CurrencyType::StarDust), 73);  // 45, 49, 73
  EXPECT_EQ(Generator().PassedTime(), 0);
}

TEST_F(MissionsTest, AGeneratorAtItsLastLevelKeepsThePriceOfAnUpgrade) {
  Boot(3);
  // Without gears the upgrade is refused, and LevelUp says so by returning false.
  EXPECT_FALSE(Generator().LevelUp());
  CurrencyManager::Instance().AddCurrency(CurrencyType::Gear, 100'000, "Test");
  while (Generator().IsLevelUpAvailable()) Generator().LevelUp();
  // The loop also ends when the gears run out, so this makes sure that it ended at the last level.
  EXPECT_EQ(Generator().CurrentLevel(), GeneratorSetting::Instance().MaxLevel());

  FillGenerator(1.f);
  // Worked out before the dialog opens: the gears held plus the gear entry, the second, of this
  // level's prize.
  const int gears = Held(CurrencyType::Gear) + Generator().GetCurrentLevelPrize()[1].amount;
  Tap("BtnGenerator");
  ASSERT_TRUE(Reaches("CollectorDialog"));
  EXPECT_TRUE(Shows("Lv.Max"));
  Tap("BtnCollect");
  Tap("LeaveBtn");
  RunSeconds(2.f);
  // An exact match shows that the prize was paid once and that no gears were taken for an upgrade.
  EXPECT_EQ(Held(CurrencyType::Gear), gears);
}

TEST_F(MissionsTest, ThePromptOfAFullGeneratorLastsUntilItIsClosedAndComesOnce) {
  Boot(3);
  FillGenerator(1.f);
  const RoutineHandle prompt = Generator().StartRoutine(Generator().ShowPrompt());
  RunSeconds(2.f);
  // Two seconds without a tap must not end the routine.
  EXPECT_TRUE(prompt.IsRunning());
  Tap("Close");
  RunSeconds(1.f);
  EXPECT_TRUE(prompt.IsDone());
  // The generator is still full, but the prompt has been shown, so a second routine ends as soon
  // as it starts.
  EXPECT_TRUE(Generator().StartRoutine(Generator().ShowPrompt()).IsDone());
}

TEST_F(MissionsTest, ATimeShowsItsFirstUnitsThatAreNotZero) {
  // 93784 seconds are 86400 + 7200 + 180 + 4. In 86700 the hours are zero, so they are skipped
  // without using up one of the two units. The blank belongs to days, hours and minutes, so a text
  // that stops before the seconds ends with one.
  const std::tuple<int, int, const char*> cases[] = {
      {93784, 2, "1d 2h "}, {93784, 4, "1d 2h 3m 4s"}, {184, 2, "3m 4s"}, {86700, 2, "1d 5m "}};
  for (const auto& [seconds, units, text] : cases) {
    EXPECT_EQ(GeneratorSystem::GetFormattedTime(TimeSpan::FromSeconds(seconds), units), text);
  }
  // Japanese sets no blank between units.
  Localization::SetLanguage(Language::Japanese);
  EXPECT_EQ(GeneratorSystem::GetFormattedTime(TimeSpan::FromSeconds(668), 2), "11分8秒");
}

TEST_F(MissionsTest, EveryLineAndPrizeOfTheTablesCanBeShown) {
  Boot(3);
  std::set<std::string> names;
  const AchievementSetting& setting = AchievementSetting::Instance();
  for (const auto& groups : {setting.achievements, setting.dailyAchievements}) {
    for (const auto& group : groups) {
      // The set is shared by both tables, so a daily line may not have the name of an achievement
      // either.
      EXPECT_TRUE(names.insert(group->name).second) << group->name;
      EXPECT_NE(Localization::Translate(group->GetDesTerm()), "") << group->name;
      for (const AchievementChild& step : group->childs) {
        EXPECT_TRUE(LeadingPrize(step.currencyPrize, step.chestPrize).GetViewIcon()) << group->name;
      }
    }
  }
  for (const auto& chapter : ChapterManager::Instance().GetAllMainChapter()) {
    const MixedPrize road = HeroRoadSystem::GetPrizeByChapterId(chapter->GetID());
    // A road prize needs an icon and must hold something: a chest, or an amount whose lower bound
    // is above zero.
    EXPECT_TRUE(road.GetViewIcon() && (road.IsChest() || road.normalPrize.range.x > 0)) << chapter->GetID();
    for (const auto* item : ChapterPrizeSystem::Instance().GetAvaliableChapterPrizeItem(chapter->GetID())) {
      EXPECT_TRUE(ChestSetting::Instance().IsChestSettingExsit(item->chestPrize.at(0).chestSettingId));
      // Kept in a local variable so that the search result and the end it is compared with belong
      // to the same list.
      const auto nodes = chapter->GetChapterData()->GetStageNodes();
      const auto node = std::ranges::find(nodes, item->stageId, &NodeStage::id);
      // The end is checked first, since the node may be used only if the prize's stage really is
      // in this chapter.
      EXPECT_TRUE(node != nodes.end() && !(*node)->GetProgressTitleText().empty()) << item->stageId;
    }
  }
}

}  // namespace
}  // namespace lf
