// A stored number that picks a row of design data (a floor, a level) and lies beyond the rows that the design has, as
// after an edited save or a design that has lost rows since, is read at the last row, and what reads it still works.
#include <functional>

#include "economy/chests/CrownCollectSystem.h"
#include "economy/promotions/PromotePageManager.h"
#include "engine/core/Clock.h"
#include "persistence/GameDataManager.h"
#include "persistence/PrefsMapper.h"
#include "persistence/PrefsProvider.h"
#include "progression/chapters/ChapterDataBase.h"
#include "progression/chapters/ChapterManager.h"
#include "progression/characters/CharacterManager.h"
#include "progression/events/EventChapterSystemManager.h"
#include "progression/events/Tower_EventChapter.h"
#include "progression/generator/GeneratorSetting.h"
#include "progression/generator/GeneratorSystem.h"
#include "support/SaveTest.h"

namespace lf {
namespace {

class StoredRowsTest : public SaveTest {
 protected:
  StoredRowsTest() {
    Clock::SetZone("UTC");
    Clock::Fix(DateTime(2027, 1, 9, 10, 0, 0, DateTimeKind::Utc));
    EventChapterSystemManager::Instance().Init();
  }

  static Tower_EventChapter& Tower(const std::string& id) {
    return dynamic_cast<Tower_EventChapter&>(*ChapterManager::Instance().GetEventChapter(id));
  }
};

struct Case {
  const char* what;
  std::string key;
  int stored;
  int expected;
  // What the pages read of the record, which must work and give the number as read.
  std::function<int()> read;
};

TEST_F(StoredRowsTest, NumbersBeyondTheirDesignAreReadAtItsLastRowAndWhatReadsThemWorks) {
  const Case cases[] = {
      {"the endless tower at floor 41 of 30", "__entity.TowerChapterRecord.EVEndlessTower.levelIndex", 40, 29,
       [] {
         Tower_EventChapter& tower = Tower("EVEndlessTower");
         EXPECT_EQ(tower.GetLocalizedName(), "Midnight Spire Lv. 30");
         EXPECT_EQ(tower.GetChapterData()->GetID(), "Spire30");
         return tower.GetCurrentLevelIndex();
       }},
      {"the crown trial at floor 8 of 3", "__entity.TowerChapterRecord.EVCrownTrial.levelIndex", 7, 2,
       [] {
         Tower_EventChapter& tower = Tower("EVCrownTrial");
         EXPECT_FALSE(tower.GetLocalizedIndexText().empty());
         EXPECT_NE(tower.GetChapterData(), nullptr);
         tower.MoveToNextLevel();
         return tower.GetCurrentLevelIndex();
       }},
      {"a hero far above the top level", "__entity.CharacterRecordData.C00.level", 100000,
       CharacterManager::Characters().QueryByID<CharacterData>("C00")->LevelCount(),
       [] {
         EXPECT_FALSE(GameDataManager::IsCharacterCanLevelUp("C00"));
         EXPECT_FALSE(GameDataManager::CharacterLevelUp("C00"));
         return GameDataManager::GetCharacterRecord("C00").level;
       }},
      {"a crown of stars more than full", "__entity.CrownCollectSystem.__single.CurrentStar", 100000,
       CrownCollectSystem::maxStar,
       [] {
         CrownCollectSystem crown;
         PrefsMapper::Load(crown);
         EXPECT_TRUE(crown.IsAvaliableCollect());
         return crown.CurrentStar;
       }},
      {"the generator above its top level", "__entity.GeneratorSystem.__single.level", 100000,
       GeneratorSetting::Instance().MaxLevel(),
       [] {
         GeneratorSystem generator;
         PrefsMapper::Load(generator);
         EXPECT_TRUE(generator.IsLevelMax());
         return generator.CurrentLevel();
       }},
      // Below the first row too: the day's place in the list of store items to offer is a look-up into that list.
      {"the day's offers at a place before their list", "__entity.PromotePageManager.__single.buyablePromotedToday", -3,
       0,
       [] {
         PromotePageManager promotions;
         PrefsMapper::Load(promotions);
         PrefsMapper::Save(promotions);
         return PrefsProvider::GetInt("__entity.PromotePageManager.__single.buyablePromotedToday", -1);
       }},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.what);
    PrefsProvider::SetInt(row.key, row.stored);
    EXPECT_EQ(row.read(), row.expected);
    EXPECT_TRUE(WasLogged(row.key + " holds " + std::to_string(row.stored)));
  }
}

}  // namespace
}  // namespace lf
